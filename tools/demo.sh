#!/usr/bin/env bash
# Builds Jubilaire and shows it at work in a scratch directory: a real JUBL run with
# the holidays' rules, and the ASCII bulletin it wrote for today. Installs the
# Debian packages the build needs when they are missing, as tools/test.sh does.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# With pictures too, so that the build is configured as tools/test.sh's will be.
"$top/tools/install-packages.sh" building pictures
cd "$top"
cmake --preset default >/dev/null
cmake --build --preset default >/dev/null
bin="$top/build"

scratch=$(mktemp -d)
cd "$scratch"
printf '%s\r\n' 'BBS\MISC\JUBLDT.ANS' 'BBS\MISC\JUBLDT.ASC' 'BBS\MISC\JUBLDT.RIP' 'N' > JUBLDT.DAT
mkdir -p BBS/MISC
echo "Scratch directory: $scratch"

echo "== JUBL --calendar=rules, today =="
"$bin/generator/JUBL" --calendar=rules || echo "(exit status $?)"
echo
echo "== Files written =="
ls -l BBS/MISC
echo "== BBS/MISC/JUBLDT.ASC =="
iconv -f CP437 -t UTF-8 BBS/MISC/JUBLDT.ASC
echo "(Without --calendar=rules the built-in calendar ends with 2020: JUBL would refuse today with Error 2.)"
