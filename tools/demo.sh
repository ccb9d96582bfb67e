#!/usr/bin/env bash
# Builds Jubilaire and shows it at work in a scratch directory: the real JUBL run,
# then the bulletins of a 2020 holiday, the last year its calendar knows.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cmake --preset default >/dev/null
cmake --build --preset default >/dev/null
bin="$top/build"

scratch=$(mktemp -d)
cd "$scratch"
printf '%s\r\n' 'BBS\MISC\JUBLDT.ANS' 'BBS\MISC\JUBLDT.ASC' 'BBS\MISC\JUBLDT.RIP' 'N' > JUBLDT.DAT
mkdir -p BBS/MISC
echo "Scratch directory: $scratch"

echo "== JUBL today: its calendar ends with 2020, so it refuses and logs Error 2 =="
"$bin/generator/JUBL" || echo "(exit status $?)"
echo "== ERRORS.DAT =="
cat ERRORS.DAT
echo "== jubl-preview: the bulletins JUBL writes on Canada Day 2020 =="
"$bin/tools/preview/jubl-preview" 07-01-2020 BBS/MISC
echo
echo "== Files written =="
ls -l BBS/MISC
echo "== BBS/MISC/JUBLDT.ASC =="
iconv -f CP437 -t UTF-8 BBS/MISC/JUBLDT.ASC
