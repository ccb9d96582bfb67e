#!/usr/bin/env bash
# Makes the Windows release archive from a mingw build:
#   tools/windows-zip.sh [BUILD_DIR [OUT_DIR]]    (defaults build-mingw, BUILD_DIR)
# jubilaire-VERSION-win64.zip holds one folder, JUBL, to be unpacked into C:\BBS:
# the three programs, stripped; README.TXT, written for Windows; the Windows notes
# and the manual pages as plain text; LICENSE.TXT, with the licences of the
# runtime linked into the programs; PACKS, the sample holiday packs. Text files
# end their lines with CR LF. Builds the programs in build-mingw when they are not
# there. Prints the archive's path.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-mingw}
out=${2:-$build}

programs=("$build/generator/JUBL.EXE" "$build/config/JUBLCFG.EXE" "$build/preview/JUBL-PREVIEW.EXE")
# The licence texts of what the toolchain links in, as Debian ships them.
runtime_notices=(/usr/share/doc/mingw-w64-x86-64-dev/copyright /usr/share/doc/g++-mingw-w64-x86-64-posix/copyright)

needs() {
  local missing=()
  command -v x86_64-w64-mingw32-g++-posix > /dev/null || missing+=(g++-mingw-w64-x86-64-posix)
  command -v zip > /dev/null || missing+=(zip)
  command -v mandoc > /dev/null || missing+=(mandoc)
  [ ${#missing[@]} = 0 ] && return
  echo "windows-zip: first run tools/windows-ci.sh as root, or apt-get install ${missing[*]}" >&2
  exit 1
}

build_programs() {
  if [ "$build" != build-mingw ]; then
    echo "windows-zip: $build holds no Windows build; run cmake --preset mingw && cmake --build --preset mingw first" >&2
    exit 1
  fi
  cmake --preset mingw > /dev/null
  cmake --build --preset mingw --target JUBL JUBLCFG jubl-preview > /dev/null
}

needs
for program in "${programs[@]}"; do [ -f "$program" ] || build_programs; done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "windows-zip: no project version in $build/CMakeCache.txt" >&2; exit 1; }
strip=$(sed -n 's/^CMAKE_STRIP:FILEPATH=//p' "$build/CMakeCache.txt")
name=jubilaire-$version-win64
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
folder=$stage/JUBL
mkdir "$folder"

crlf() { sed 's/\r*$/\r/'; }
# Plain text: no overstrikes for bold and underline.
manual_text() { mandoc -T ascii -O width=78 "$1" | sed 's/.\x08//g' | crlf; }
# The Windows notes without Markdown's marks, and without their last part, on
# building the programs, which is for developers.
notes_text() {
  sed '/^### Building for Windows/,$d' docs/windows.md |
    awk '/^```/ { code = !code; next } { gsub(/`/, ""); gsub(/\*/, ""); sub(/^#+ /, ""); print (code ? "    " : "") $0 }' |
    crlf
}
license_text() {
  cat LICENSE
  printf '\n\nThe programs contain, linked in, the MinGW-w64 runtime and winpthreads, and the\n'
  printf 'GCC runtime libraries (libstdc++ and libgcc, under the GCC Runtime Library\n'
  printf 'Exception). Their copyright and licence texts follow, as Debian ships them.\n'
  for notice in "${runtime_notices[@]}"; do
    printf '\n\n==== %s ====\n\n' "$notice"
    cat "$notice"
  done
}

for program in "${programs[@]}"; do "$strip" -o "$folder/$(basename "$program")" "$program"; done
crlf < packaging/windows/README.TXT > "$folder/README.TXT"
notes_text > "$folder/WINDOWS.TXT"
manual_text docs/JUBL.1 > "$folder/JUBL.TXT"
manual_text docs/JUBLCFG.1 > "$folder/JUBLCFG.TXT"
manual_text docs/jubl-preview.1 > "$folder/JUBL-PREVIEW.TXT"
license_text | crlf > "$folder/LICENSE.TXT"
mkdir "$folder/PACKS"
for pack in packs/*.toml; do
  crlf < "$pack" > "$folder/PACKS/$(basename "$pack" | tr '[:lower:]' '[:upper:]')"
done

mkdir -p "$out"
archive=$(cd "$out" && pwd)/$name.zip
rm -f "$archive"
(cd "$stage" && TZ=UTC zip -qrX "$archive" JUBL)
echo "$archive"
