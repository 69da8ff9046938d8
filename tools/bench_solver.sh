#!/usr/bin/env bash
# Solver benchmark: builds the Release quinx-solver and prints the medians of several builds of the
# whole table (wall time on two workers, peak memory), the time of the first read of it from a cache
# file (as the game reads it once per run: the median of seven fresh processes, each reading once),
# the time of one piece of advice, and the expected final score of an empty sheet.
# Usage: tools/bench_solver.sh [runs]      (default 5)
# Targets: the table in under 3 s on two cores, first read from the cache in under 100 ms, each piece of
# advice under 1 ms, under 64 MiB while computing.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${1:-5}
tools/deps.sh

BUILD=build-bench
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --target quinx-solver >/dev/null

median() { sort -n | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
times=() mems=()
for _ in $(seq 1 "$RUNS"); do
  out=$("$BUILD/quinx-solver" --threads 2)
  times+=("$(awk '/^table built in:/ {print $4}' <<<"$out")")
  mems+=("$(awk '/^peak memory:/ {print $3}' <<<"$out")")
  expected=$(awk '/^expected:/ {print $2}' <<<"$out")
done
timing=$("$BUILD/quinx-solver" --threads 2 --timing)
echo "runs:                          $RUNS"
echo "cores:                         $(nproc)"
printf 'table built in (median):       %s s\n' "$(printf '%s\n' "${times[@]}" | median)"
printf 'peak memory (median):          %s MiB\n' "$(printf '%s\n' "${mems[@]}" | median)"
grep -E '^(table read from cache in|one piece of advice in):' <<<"$timing"
echo "expected: $expected"
