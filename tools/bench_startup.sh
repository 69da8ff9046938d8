#!/usr/bin/env bash
# Startup benchmark: time to the first mapped window and memory one second after the start, of
# the game against two references started alternately with it under Xvfb: a bare Qt window of the
# selection window's size, and the text floor, the same window holding one captioned push button
# (the first text drawn loads and shapes the fonts, which any window with text pays).
# Usage: tools/bench_startup.sh [runs]      (default 15 runs of each)
# The game speaks the language of LANG: LANG=fr_FR.UTF-8 or LANG=en_US.UTF-8 measures one or the other.
# Prints the medians and the game's ratios to both references. The game should stay within 1.10x
# the text floor in wall time and in CPU, and within +6 MiB of the bare window's memory. The CPU
# time used until the window is mapped is the steadier figure: on a busy machine the wall time
# varies much more than it does.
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
for ref in bare_window text_floor; do
  if [ ! -x "$BUILD/bench/$ref" ] || [ "tools/bench/$ref.cpp" -nt "$BUILD/bench/$ref" ]; then
    # shellcheck disable=SC2046
    c++ -O2 -std=c++17 -fPIC -o "$BUILD/bench/$ref" "tools/bench/$ref.cpp" $(pkg-config --cflags --libs Qt6Widgets)
  fi
done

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
  echo "text \$("$PWD/$BUILD/bench/mapwait" "$PWD/$BUILD/bench/text_floor")"
  # Each run is ended by a signal; a run ended normally leaves no lock behind, so none is left here.
  rm -f "$WORK/data/Quinx/QuinxMutex.lock"
  echo "game \$(XDG_DATA_HOME="$WORK/data" "$PWD/$BUILD/bench/mapwait" "$PWD/$BUILD/quinx")"
done
INNER
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" bash "$WORK/runs.sh" > "$WORK/results.txt" 2>/dev/null

median() { sort -n | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
# col KIND FIELD: the median of one field (2 time, 3 memory, 4 CPU) over the runs of one kind.
col() { awk -v k="$1" -v f="$2" '$1==k{print $f}' "$WORK/results.txt" | median; }
ratio() { echo "$1 $2" | awk '{printf "%.2f", $1/$2}'; }
bt=$(col bare 2); tt=$(col text 2); gt=$(col game 2)
bc=$(col bare 4); tc=$(col text 4); gc=$(col game 4)
bm=$(col bare 3); tm=$(col text 3); gm=$(col game 3)
echo "runs of each:                   $RUNS"
printf 'first window, bare Qt:          %6.1f ms   CPU %6.1f ms   memory %5.1f MiB\n' "$bt" "$bc" "$(echo "$bm" | awk '{print $1/1024}')"
printf 'first window, text floor:       %6.1f ms   CPU %6.1f ms   memory %5.1f MiB\n' "$tt" "$tc" "$(echo "$tm" | awk '{print $1/1024}')"
printf 'first window, game:             %6.1f ms   CPU %6.1f ms   memory %5.1f MiB\n' "$gt" "$gc" "$(echo "$gm" | awk '{print $1/1024}')"
printf 'game / text floor, wall time:   %s   (limit 1.10)\n' "$(ratio "$gt" "$tt")"
printf 'game / text floor, CPU:         %s   (limit 1.10)\n' "$(ratio "$gc" "$tc")"
printf 'game / bare window, wall time:  %s\n' "$(ratio "$gt" "$bt")"
printf 'game / bare window, CPU:        %s\n' "$(ratio "$gc" "$bc")"
printf 'memory, game - bare window:     %+.1f MiB   (limit +6.0)\n' "$(echo "$gm $bm" | awk '{print ($1-$2)/1024}')"
printf 'memory, game - text floor:      %+.1f MiB\n' "$(echo "$gm $tm" | awk '{print ($1-$2)/1024}')"
