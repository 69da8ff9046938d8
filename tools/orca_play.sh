#!/usr/bin/env bash
# Plays a whole game of Quinx by ear with the Orca screen reader (see tools/orca_play.py): starts
# Xvfb, a D-Bus session with the AT-SPI bus, a window manager, Orca writing what it speaks to a file,
# and the game on a fresh data folder; then plays from the keyboard only and checks what Orca said.
# Usage: tools/orca_play.sh [path/to/quinx]     (default ./build/quinx)
# Orca speaks its own words in English (its role names: "push button", "notification", "alert"),
# the game in French: the player listens for both.
# Keeps the speech log and Orca's debug file in $ORCA_PLAY_KEEP when set.
# Needs: xvfb xauth dbus-x11 at-spi2-core orca xdotool openbox (apt-get install them; not part of CI).
set -uo pipefail
cd "$(dirname "$0")/.."
QUINX=${1:-./build/quinx}
[ -x "$QUINX" ] || { echo "no game at $QUINX: build it first (cmake --build build --target quinx)" >&2; exit 2; }
for tool in orca xdotool openbox xvfb-run dbus-run-session; do
  command -v $tool >/dev/null || { echo "$tool is missing" >&2; exit 2; }
done

# A home of its own, removed at the end: the game's data and Orca's settings never touch the user's.
DATA=$(mktemp -d)
trap 'rm -rf "$DATA"' EXIT
mkdir -p "$DATA/home" "$DATA/data/orca" "$DATA/cache" "$DATA/config"
# Orca keeps what it speaks in its "speech" log; this sends that log to a file as well.
cat > "$DATA/data/orca/orca-customizations.py" <<'PY'
import logging, os
_speech = logging.FileHandler(os.environ["ORCA_PLAY_SPEECH"], encoding="utf-8")
_speech.setFormatter(logging.Formatter("%(message)s"))
logging.getLogger("speech").addHandler(_speech)
PY
export HOME=$DATA/home XDG_DATA_HOME=$DATA/data XDG_CACHE_HOME=$DATA/cache XDG_CONFIG_HOME=$DATA/config
export ORCA_PLAY_SPEECH=$DATA/speech.log QUINX QT_ACCESSIBILITY=1
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null & BUS=$!
  sleep 1
  openbox >/dev/null 2>&1 &
  sleep 0.5
  LANG=C.UTF-8 LANGUAGE= LC_ALL= orca --debug-file="$HOME/../orca-debug.log" >/dev/null 2>&1 & ORCA=$!
  sleep 4
  LANG=fr_FR.UTF-8 LANGUAGE=fr LC_ALL= "$QUINX" >/dev/null 2>&1 & GAME=$!
  /usr/bin/python3 tools/orca_play.py --speech "$ORCA_PLAY_SPEECH"; RC=$?
  kill $GAME $ORCA $BUS 2>/dev/null
  exit $RC' 2> >(grep -v -e "fd limit" -e "^dbus-daemon" -e "SpiRegistry" -e "^Openbox" >&2)
RC=$?
if [ -n "${ORCA_PLAY_KEEP:-}" ]; then
  mkdir -p "$ORCA_PLAY_KEEP" && cp "$DATA/speech.log" "$DATA/orca-debug.log" "$ORCA_PLAY_KEEP/" 2>/dev/null
fi
exit $RC
