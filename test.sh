#!/usr/bin/env bash
# Installs what is missing, builds the game (Debug) and runs the whole test suite headless: the loop
# a developer runs many times. The sanitizer build and the format check are separate scripts
# (tools/sanitize.sh, tools/format.sh --check), which CI runs after this one.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-tests
export QT_QPA_PLATFORM=offscreen
cd build-tests
ctest --output-on-failure -j2
