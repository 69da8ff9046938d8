#!/usr/bin/env bash
# Installs what is missing, builds the game and runs the whole test suite headless, then once more
# built with AddressSanitizer and UndefinedBehaviorSanitizer (tools/sanitize.sh).
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-tests
export QT_QPA_PLATFORM=offscreen
(cd build-tests && ctest --output-on-failure -j2)
tools/sanitize.sh
