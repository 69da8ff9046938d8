#!/usr/bin/env bash
# Builds the Debian package build-pkg/quinx_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh dpkg-dev
cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-pkg --target package
deb="$(ls -t build-pkg/quinx_*.deb | head -n 1)"
# F1 needs AIDE.CHM (AIDE_EN.CHM in English), or the pages it is compiled from for the game's own viewer.
contents="$(dpkg-deb -c "$deb")"
for f in AIDE.CHM aide/aide.hhp aide/sommaire.hhc aide/index.hhk aide/index.html \
    AIDE_EN.CHM aide_en/aide.hhp aide_en/sommaire.hhc aide_en/index.hhk aide_en/index.html aide_en/quinx.css; do
    grep -q "/usr/share/quinx/$f\$" <<<"$contents" || { echo "package.sh: $f missing from $deb" >&2; exit 1; }
done
# The English translation needs no file of its own: it is compiled into the program
# (:/i18n/quinx_en.qm, platform/CMakeLists.txt).
echo "$deb"
