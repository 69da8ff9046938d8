#!/usr/bin/env bash
# Builds the Debian package build-pkg/quinx_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh dpkg-dev
cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-pkg --target package
ls build-pkg/quinx_*.deb
