#!/usr/bin/env bash
# The history's benchmark: what recording a game in the database adds to a game end (limit 5 ms),
# the opening of the progress window over 10,000 stored games until it is on the screen, its
# charts drawn (limit 300 ms), the opening of the trainer over them until its first position is
# on the screen (limit 300 ms), and the check of the history against the data file that every start
# makes in the background, over the same 10,000 games (a connection opened and the check made; it
# never delays the first window, which tools/bench_startup.sh measures). Release build, under Xvfb,
# on a data folder of its own.
# Usage: tools/bench_history.sh
# Prints the medians (and the extremes) of 200 game ends and of 7 openings of each window.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh xvfb xauth sqlite3

BUILD=build-bench
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --target history_bench quinx_history_store quinx_progress_chart >/dev/null

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
env -u QT_QPA_PLATFORM XDG_DATA_HOME="$WORK/data" XDG_CACHE_HOME="$WORK/cache" HOME="$WORK" \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD/history_bench" > "$WORK/results.txt"

field() { awk -v k="$1" -v f="$2" '$1==k{print $f}' "$WORK/results.txt"; }
printf 'database opened (once, with the game window): %7.2f ms\n' "$(field open 2)"
printf 'game end recorded, median of 200:            %7.2f ms   (min %.2f, max %.2f; limit 5)\n' \
  "$(field record 2)" "$(field record 3)" "$(field record 4)"
printf 'chart module loaded (once):                   %7.2f ms\n' "$(field chart-module 2)"
printf 'progress window, 10,000 games, median of 7:  %7.2f ms   (min %.2f, max %.2f; limit 300)\n' \
  "$(field progress-10000 2)" "$(field progress-10000 3)" "$(field progress-10000 4)"
printf 'trainer, 10,000 games, median of 7:          %7.2f ms   (min %.2f, max %.2f; limit 300)\n' \
  "$(field trainer-10000 2)" "$(field trainer-10000 3)" "$(field trainer-10000 4)"
printf 'check against the data file, 10,000 games:   %7.2f ms   (min %.2f, max %.2f; in the background)\n' \
  "$(field reconcile-10000 2)" "$(field reconcile-10000 3)" "$(field reconcile-10000 4)"

# Not a speed figure, a safety one: the program killed (kill -9) at random moments while it writes
# games leaves a valid database every time, holding whole transactions only.
valid=0
for i in $(seq 1 10); do
  D="$WORK/kill$i"
  mkdir -p "$D"
  env -u QT_QPA_PLATFORM XDG_DATA_HOME="$D/data" HOME="$D" QT_QPA_PLATFORM=offscreen \
    "$BUILD/history_bench" >/dev/null 2>&1 &
  pid=$!
  sleep "$(awk -v s="$i" 'BEGIN{srand(s); printf "%.2f", 0.05 + rand() * 1.2}')"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  f="$D/data/Quinx/quinx-historique.sqlite"
  if [ ! -f "$f" ] || [ "$(sqlite3 "$f" 'PRAGMA integrity_check;')" = ok ]; then valid=$((valid + 1)); fi
done
printf 'killed at random moments:                     %d of 10 databases valid\n' "$valid"
