#!/usr/bin/env bash
# Draws docs/pictures/: the ANSI bulletin of each built-in holiday, on its first day
# in 2020, as a caller's PC screen shows it, by jubl-preview --png, and of the first
# holiday of 2020 that each sample pack in packs/ adds. The files are named after the
# holidays, the packs' as pack-PACK-HOLIDAY.png; and every holiday of docs/fonts/fonts.toml,
# one per kind of font, drawn in the project's own small fonts, as font-HOLIDAY.png.
# Usage: pictures.sh [JUBL-PREVIEW [DIR]]
#   (by default the default preset's jubl-preview, and docs/pictures)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
preview=${1:-$top/build/preview/jubl-preview}
dir=${2:-$top/docs/pictures}
year=2020

# "Season's Greetings" -> seasons-greetings, "Nyårsdagen" -> nyarsdagen, whatever
# the caller's locale: iconv spells out letters only in a UTF-8 one.
file_name() { LC_ALL=C.UTF-8 iconv -f UTF-8 -t ASCII//TRANSLIT <<<"$1" | tr '[:upper:]' '[:lower:]' | tr -d "'" | tr -c 'a-z0-9\n' '-' | tr -s -; }

mkdir -p "$dir"
rm -f "$dir"/*.png
declare -A drawn=()
while read -r date holiday; do
  [ -n "${drawn[$holiday]:-}" ] && continue
  drawn[$holiday]=1
  "$preview" --png="$dir/$(file_name "$holiday").png" "$date" >/dev/null
done < <("$preview" --list "$year")

for pack in "$top"/packs/*.toml; do
  [ -e "$pack" ] || continue
  read -r date holiday < <(comm -13 <("$preview" --calendar=rules --list "$year" | sort) \
    <("$preview" --holidays="$pack" --list "$year" | sort) | head -n 1 | sed -e 's/  (hides .*//' -e 's/ \[[A-Z0-9 -]*\]$//')
  name=$(basename "$pack" .toml)
  "$preview" --holidays="$pack" --png="$dir/pack-$name-$(file_name "$holiday").png" "$date" >/dev/null
done

fonts=$top/docs/fonts/fonts.toml
while read -r date holiday; do
  "$preview" --holidays="$fonts" --png="$dir/font-$(file_name "$holiday").png" "$date" >/dev/null
done < <(comm -13 <("$preview" --calendar=rules --list "$year" | sort) \
  <("$preview" --holidays="$fonts" --list "$year" | sort) | sed 's/  (hides .*//')
