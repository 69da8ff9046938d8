#!/usr/bin/env bash
# Plays a whole game of Quinx through the accessibility bus alone (see tools/a11y_play.py): starts
# Xvfb, a D-Bus session with the AT-SPI bus, a window manager and the game on a fresh data folder,
# then runs the player script and prints its log.
# Usage: tools/a11y_play.sh [path/to/quinx] [-- script options]     (default ./build-tests/quinx)
# Needs: xvfb xauth dbus at-spi2-core python3-pyatspi openbox (apt-get install them; not part of CI).
set -uo pipefail
cd "$(dirname "$0")/.."
QUINX=./build-tests/quinx
if [ $# -gt 0 ] && [ "$1" != "--" ]; then QUINX=$1; shift; fi
[ "${1:-}" = "--" ] && shift
[ -x "$QUINX" ] || { echo "no game at $QUINX: build it first (cmake --build build-tests --target quinx)" >&2; exit 2; }
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "at-spi2-core is missing" >&2; exit 2; }

# A home of its own, removed at the end: the game's data, the solver's cache and whatever the
# desktop pieces keep never touch the user's own folders.
DATA=$(mktemp -d)
trap 'rm -rf "$DATA"' EXIT
mkdir -p "$DATA/home" "$DATA/data" "$DATA/cache"
export HOME=$DATA/home XDG_DATA_HOME=$DATA/data XDG_CACHE_HOME=$DATA/cache QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QUINX
export A11Y_ARGS="$*"
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- sh -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null & BUS=$!
  sleep 1
  command -v openbox >/dev/null && { openbox >/dev/null 2>&1 & }
  sleep 0.5
  "$QUINX" --lang fr 2>/dev/null & GAME=$!  # the script reads the French names
  /usr/bin/python3 tools/a11y_play.py $A11Y_ARGS; RC=$?
  kill $GAME $BUS 2>/dev/null
  exit $RC' 2> >(grep -v -e "fd limit" -e "^dbus-daemon" -e "SpiRegistry" -e "^Openbox" >&2) \
  | grep --line-buffered -v "SpiRegistry daemon"
