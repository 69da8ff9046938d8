#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, skipping those present.
# Usage: tools/deps.sh [extra packages...]
set -euo pipefail

PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev
          qt6-translations-l10n qt6-l10n-tools libqt6sql6-sqlite
          libqt6svg6 fonts-dejavu-core fontconfig "$@")

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "Quinx: these packages are missing and I cannot install them without root: ${missing[*]}" >&2
  exit 1
fi
echo "Quinx: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
