#!/usr/bin/env bash
# Startup benchmark: time to the first mapped window and memory one second after the start, of
# the game against a bare Qt window of the same size, started alternately under Xvfb.
# Usage: tools/bench_startup.sh [runs]      (default 15 runs of each)
# Prints the medians and the ratios; the game should stay within 1.3x the bare window's time and
# within 10 MiB of its memory. The CPU time used until the window is mapped is printed too: on a
# busy machine the wall time varies much more than it does.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${1:-15}
tools/deps.sh xvfb xauth libx11-dev pkg-config

BUILD=build-bench
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --target quinx quinx_sound >/dev/null
mkdir -p "$BUILD/bench"
if [ ! -x "$BUILD/bench/mapwait" ] || [ tools/bench/mapwait.c -nt "$BUILD/bench/mapwait" ]; then
  cc -O2 -o "$BUILD/bench/mapwait" tools/bench/mapwait.c -lX11
fi
if [ ! -x "$BUILD/bench/bare_window" ] || [ tools/bench/bare_window.cpp -nt "$BUILD/bench/bare_window" ]; then
  # shellcheck disable=SC2046
  c++ -O2 -std=c++17 -fPIC -o "$BUILD/bench/bare_window" tools/bench/bare_window.cpp \
    $(pkg-config --cflags --libs Qt6Widgets)
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# The game reads a roster of eight players, as a player who has used it for a while would.
mkdir -p "$WORK/data/Quinx"
{
  for n in 1 2 3 4 5 6 7 8; do
    printf 'Joueur%-3s' "$n"
    printf '\x10\x27\x00\x00\x32\x00\xc8\x00\x64\x00\x03\x00'
    printf '\0%.0s' $(seq 1 11)
    if [ "$n" = 1 ]; then printf '\x08\x00'; elif [ "$n" -ge 4 ] && [ "$n" -le 5 ]; then printf '\x01\x00'; else printf '\0\0'; fi
  done
  printf '\0%.0s' $(seq 1 34)
} > "$WORK/data/Quinx/quinx.qxz"

cat > "$WORK/runs.sh" <<INNER
set -eu
for i in \$(seq 1 $RUNS); do
  echo "bare \$("$PWD/$BUILD/bench/mapwait" "$PWD/$BUILD/bench/bare_window")"
  # Each run is ended by a signal; a run ended normally leaves no lock behind, so none is left here.
  rm -f "$WORK/data/Quinx/QuinxMutex.lock"
  echo "game \$(XDG_DATA_HOME="$WORK/data" "$PWD/$BUILD/bench/mapwait" "$PWD/$BUILD/quinx")"
done
INNER
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" bash "$WORK/runs.sh" > "$WORK/results.txt" 2>/dev/null

median() { sort -n | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
bt=$(awk '$1=="bare"{print $2}' "$WORK/results.txt" | median)
gt=$(awk '$1=="game"{print $2}' "$WORK/results.txt" | median)
bm=$(awk '$1=="bare"{print $3}' "$WORK/results.txt" | median)
gm=$(awk '$1=="game"{print $3}' "$WORK/results.txt" | median)
bc=$(awk '$1=="bare"{print $4}' "$WORK/results.txt" | median)
gc=$(awk '$1=="game"{print $4}' "$WORK/results.txt" | median)
echo "runs of each:              $RUNS"
printf 'first window, bare Qt:     %.1f ms\n' "$bt"
printf 'first window, game:        %.1f ms\n' "$gt"
printf 'time ratio game/bare:      %.2f   (limit 1.30)\n' "$(echo "$gt $bt" | awk '{print $1/$2}')"
printf 'CPU used by then, bare Qt: %.1f ms\n' "$bc"
printf 'CPU used by then, game:    %.1f ms\n' "$gc"
printf 'CPU ratio game/bare:       %.2f   (less sensitive to other work on the machine)\n' \
  "$(echo "$gc $bc" | awk '{print $1/$2}')"
printf 'memory at 1 s, bare Qt:    %.1f MiB\n' "$(echo "$bm" | awk '{print $1/1024}')"
printf 'memory at 1 s, game:       %.1f MiB\n' "$(echo "$gm" | awk '{print $1/1024}')"
printf 'memory difference:         %+.1f MiB   (limit +10.0)\n' "$(echo "$gm $bm" | awk '{print ($1-$2)/1024}')"
