#!/usr/bin/env bash
# Rebuilds AIDE.CHM from the UTF-8 sources in src/.
# chmcmd (Debian package fp-utils) expects Windows-1252 sources: every source
# is converted with iconv into a temporary folder, its charset declaration is
# switched to windows-1252, and chmcmd compiles the project there.
# Pages must be named *.html, not *.htm: xchm (wxWidgets 3.2) derives the MIME
# type from the extension, and on a system where no application registers a
# handler for text/html it resolves ".htm" to application/xhtml+xml and shows
# the page as plain source text. ".html" always resolves to text/html.
set -euo pipefail

HERE="$(cd "$(dirname "$0")" && pwd)"
SRC="$HERE/src"
OUT="$HERE/AIDE.CHM"

if ! command -v chmcmd >/dev/null 2>&1; then
    echo "build_help.sh: chmcmd not found (install the Debian package fp-utils)" >&2
    exit 1
fi

if compgen -G "$SRC/*.htm" >/dev/null; then
    echo "build_help.sh: rename src/*.htm to *.html (xchm shows .htm pages as raw text)" >&2
    exit 1
fi

TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

for f in "$SRC"/*.html "$SRC"/*.css "$SRC"/*.hhc "$SRC"/*.hhk "$SRC"/*.hhp; do
    name="$(basename "$f")"
    sed 's/charset=utf-8/charset=windows-1252/I' "$f" \
        | iconv -f UTF-8 -t WINDOWS-1252 > "$TMP/$name"
    if grep -qi 'charset=utf-8' "$TMP/$name"; then
        echo "build_help.sh: $name still declares utf-8" >&2
        exit 1
    fi
done

(cd "$TMP" && chmcmd aide.hhp) > "$TMP/chmcmd.log" 2>&1 || {
    cat "$TMP/chmcmd.log" >&2
    echo "build_help.sh: chmcmd failed" >&2
    exit 1
}
cat "$TMP/chmcmd.log"
if grep -Eqi '(^|[^a-z])(error|erreur)' "$TMP/chmcmd.log"; then
    echo "build_help.sh: chmcmd reported errors" >&2
    exit 1
fi
if [ ! -s "$TMP/AIDE.CHM" ]; then
    echo "build_help.sh: AIDE.CHM was not produced" >&2
    exit 1
fi

cp "$TMP/AIDE.CHM" "$OUT"
echo "build_help.sh: wrote $OUT ($(stat -c %s "$OUT") bytes)"
