#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Quinx: no graphical display found (DISPLAY is not set); start it from a desktop session." >&2
  exit 1
fi
tools/deps.sh xchm xdg-utils
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target quinx quinx_files
exec build/quinx "$@"
