#!/usr/bin/env bash
# Formats every C++ file of the repository with its .clang-format.
# Usage: tools/format.sh            formats in place
#        tools/format.sh --check    lists the files that are not formatted, and fails if there are any
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh clang-format
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  bad=0
  for f in "${files[@]}"; do
    if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
      echo "$f"
      bad=1
    fi
  done
  exit $bad
fi
clang-format -i "${files[@]}"
