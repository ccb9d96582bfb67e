#!/usr/bin/env bash
# Makes the Windows release archive from a mingw build:
#   tools/windows-zip.sh [BUILD_DIR [OUT_DIR]]    (defaults build-mingw, BUILD_DIR)
# jubilaire-VERSION-win64.zip holds the three programs, the README and the Windows
# notes as text with CR LF line ends, and the manual pages as plain text. Needs
# zip and mandoc. Prints the archive's path.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-mingw}
out=${2:-$build}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "windows-zip: no project version in $build/CMakeCache.txt" >&2; exit 1; }
name=jubilaire-$version-win64
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/$name"

crlf() { sed 's/\r*$/\r/'; }
# Plain text: no overstrikes for bold and underline.
manual_text() { mandoc -T ascii -O width=78 "$1" | sed 's/.\x08//g' | crlf; }

cp "$build/generator/JUBL.EXE" "$build/config/JUBLCFG.EXE" "$build/tools/preview/JUBL-PREVIEW.EXE" "$stage/$name/"
crlf < README.md > "$stage/$name/README.TXT"
crlf < docs/windows.md > "$stage/$name/WINDOWS.TXT"
manual_text docs/JUBL.1 > "$stage/$name/JUBL.TXT"
manual_text docs/JUBLCFG.1 > "$stage/$name/JUBLCFG.TXT"
manual_text docs/jubl-preview.1 > "$stage/$name/JUBL-PREVIEW.TXT"

mkdir -p "$out"
archive=$(cd "$out" && pwd)/$name.zip
rm -f "$archive"
(cd "$stage" && TZ=UTC zip -qrX "$archive" "$name")
echo "$archive"
