#!/usr/bin/env bash
# Plays a whole game of Quinx by ear with the Orca screen reader (see tools/orca_play.py): starts
# Xvfb, a D-Bus session with the AT-SPI bus, a window manager, Orca writing what it speaks to a file,
# and the game on a fresh data folder; then plays from the keyboard only and checks what Orca said.
# Usage: tools/orca_play.sh [path/to/quinx]     (default ./build/quinx)
# Orca speaks its own words in English (its role names: "push button", "notification", "alert"),
# the game in French: the player listens for both.
# Keeps the speech log and Orca's debug file in $ORCA_PLAY_KEEP when set.
# Needs: xvfb xauth dbus-x11 at-spi2-core orca python3-pyatspi xdotool openbox (apt-get install
# them; not part of CI). No sound device is needed: Orca is started without a speech server, so it
# never waits for audio, and only writes what it would speak. It runs on a display, a D-Bus session
# and an accessibility bus of its own, beside any Orca the user runs (never replacing it), and
# everything started here is stopped by its process id at the end.
# ORCA_PLAY_LANG=en plays the game in English.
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
# Orca's own launcher refuses to start beside another Orca of the same user (or, with --replace,
# ends it): this one starts Orca's main loop directly, without a speech server.
cat > "$DATA/orca_quiet.py" <<'PY'
import sys
from orca import debug
if len(sys.argv) > 1:
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(sys.argv[1], "w")
from orca import orca, settings
manager = orca.getSettingsManager()
manager.activate(None, {"speechServerFactory": None, "enableSound": False})
sys.path.insert(0, manager.getPrefsDir())
settings.speechServerFactory = None
settings.speechFactoryModules = []
sys.exit(orca.main())
PY
export HOME=$DATA/home XDG_DATA_HOME=$DATA/data XDG_CACHE_HOME=$DATA/cache XDG_CONFIG_HOME=$DATA/config
export ORCA_PLAY_SPEECH=$DATA/speech.log QUINX QT_ACCESSIBILITY=1 ORCA_PLAY_LANG=${ORCA_PLAY_LANG:-fr}
export ORCA_PLAY_SCRIPT=${ORCA_PLAY_SCRIPT:-tools/orca_play.py}
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null & BUS=$!
  sleep 1
  openbox >/dev/null 2>&1 & WM=$!
  sleep 0.5
  LANG=C.UTF-8 LANGUAGE= LC_ALL= /usr/bin/python3 "$HOME/../orca_quiet.py" "$HOME/../orca-debug.log" >/dev/null 2>&1 & ORCA=$!
  # The game starts once Orca listens (its first words are in the log), however slow the machine.
  for i in $(seq 1 120); do grep -q "SPEECH OUTPUT" "$ORCA_PLAY_SPEECH" 2>/dev/null && break; sleep 0.5; done
  sleep 2
  LANG=fr_FR.UTF-8 LANGUAGE=fr LC_ALL= "$QUINX" --lang "$ORCA_PLAY_LANG" >"$HOME/../game.log" 2>&1 & GAME=$!
  /usr/bin/python3 "$ORCA_PLAY_SCRIPT" --speech "$ORCA_PLAY_SPEECH" --lang "$ORCA_PLAY_LANG"; RC=$?
  # Orca does not always end on TERM: what is still there a moment later is killed.
  kill $GAME $ORCA $WM $BUS 2>/dev/null
  sleep 1
  kill -9 $GAME $ORCA $WM $BUS 2>/dev/null
  wait 2>/dev/null
  exit $RC' 2> >(grep -v -e "fd limit" -e "^dbus-daemon" -e "SpiRegistry" -e "^Openbox" >&2)
RC=$?
if [ -n "${ORCA_PLAY_KEEP:-}" ]; then
  mkdir -p "$ORCA_PLAY_KEEP" && cp "$DATA/speech.log" "$DATA/orca-debug.log" "$DATA/game.log" "$ORCA_PLAY_KEEP/" 2>/dev/null
fi
exit $RC
