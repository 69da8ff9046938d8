#!/usr/bin/env bash
# Rebuilds the help documents from their UTF-8 sources: AIDE.CHM (French) from src/ and
# AIDE_EN.CHM (English) from src_en/. With arguments, only the documents named (fr, en).
# Both share one style sheet, src/quinx.css.
# chmcmd (Debian package fp-utils) expects Windows-1252 sources: every source
# is converted with iconv into a temporary folder, its charset declaration is
# switched to windows-1252, and chmcmd compiles the project there.
# Pages must be named *.html, not *.htm: xchm (wxWidgets 3.2) derives the MIME
# type from the extension, and on a system where no application registers a
# handler for text/html it resolves ".htm" to application/xhtml+xml and shows
# the page as plain source text. ".html" always resolves to text/html.
set -euo pipefail

HERE="$(cd "$(dirname "$0")" && pwd)"

if ! command -v chmcmd >/dev/null 2>&1; then
    echo "build_help.sh: chmcmd not found (install the Debian package fp-utils)" >&2
    exit 1
fi

# build <source folder> <document>
build() {
    local src="$HERE/$1" doc="$2"
    local out="$HERE/$doc"

    if compgen -G "$src/*.htm" >/dev/null; then
        echo "build_help.sh: rename $1/*.htm to *.html (xchm shows .htm pages as raw text)" >&2
        exit 1
    fi
    if ! grep -qx "Compiled file=$doc" "$src/aide.hhp"; then
        echo "build_help.sh: $1/aide.hhp does not compile $doc" >&2
        exit 1
    fi

    local tmp
    tmp="$(mktemp -d)"
    # shellcheck disable=SC2064
    trap "rm -rf '$tmp'" EXIT

    local f name
    for f in "$src"/*.html "$HERE"/src/*.css "$src"/*.hhc "$src"/*.hhk "$src"/*.hhp; do
        name="$(basename "$f")"
        sed 's/charset=utf-8/charset=windows-1252/I' "$f" \
            | iconv -f UTF-8 -t WINDOWS-1252 > "$tmp/$name"
        if grep -qi 'charset=utf-8' "$tmp/$name"; then
            echo "build_help.sh: $1/$name still declares utf-8" >&2
            exit 1
        fi
    done

    (cd "$tmp" && chmcmd aide.hhp) > "$tmp/chmcmd.log" 2>&1 || {
        cat "$tmp/chmcmd.log" >&2
        echo "build_help.sh: chmcmd failed for $doc" >&2
        exit 1
    }
    cat "$tmp/chmcmd.log"
    if grep -Eqi '(^|[^a-z])(error|erreur)' "$tmp/chmcmd.log"; then
        echo "build_help.sh: chmcmd reported errors for $doc" >&2
        exit 1
    fi
    if [ ! -s "$tmp/$doc" ]; then
        echo "build_help.sh: $doc was not produced" >&2
        exit 1
    fi

    cp "$tmp/$doc" "$out"
    rm -rf "$tmp"
    trap - EXIT
    echo "build_help.sh: wrote $out ($(stat -c %s "$out") bytes)"
}

langs=("$@")
[ ${#langs[@]} -gt 0 ] || langs=(fr en)
for lang in "${langs[@]}"; do
    case "$lang" in
        fr) build src AIDE.CHM ;;
        en) build src_en AIDE_EN.CHM ;;
        *) echo "build_help.sh: unknown document '$lang' (fr or en)" >&2; exit 1 ;;
    esac
done
