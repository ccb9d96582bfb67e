#!/usr/bin/env bash
# Draws docs/pictures/: the ANSI bulletin of each holiday, on its first day in 2020,
# as a caller's PC screen shows it, by jubl-preview --png. The files are named
# after the holidays.
# Usage: pictures.sh [JUBL-PREVIEW [DIR]]
#   (by default the default preset's jubl-preview, and docs/pictures)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
preview=${1:-$top/build/tools/preview/jubl-preview}
dir=${2:-$top/docs/pictures}
year=2020

# "Season's Greetings" -> seasons-greetings
file_name() { tr '[:upper:]' '[:lower:]' <<<"$1" | tr -d "'" | tr -c 'a-z0-9\n' '-'; }

mkdir -p "$dir"
rm -f "$dir"/*.png
declare -A drawn=()
while read -r date holiday; do
  [ -n "${drawn[$holiday]:-}" ] && continue
  drawn[$holiday]=1
  "$preview" --png="$dir/$(file_name "$holiday").png" "$date" >/dev/null
done < <("$preview" --list "$year")
