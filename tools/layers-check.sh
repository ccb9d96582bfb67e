#!/usr/bin/env bash
# Fails when a source includes a header of a room above its own, as
# docs/architecture.md draws them: a room includes only rooms of a lower level,
# and a room's tests also their own room and the tests of lower rooms.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A level=(
  [text]=0 [product]=0
  [cli]=1 [files]=1 [lettering]=1 [console]=1 [calendar]=1
  [bulletins]=2
  [holidays]=3
  [generator]=4 [config]=4
  [preview]=5
)
# The tests of every room, and what several of them share.
folders=("${!level[@]}" $(ls -d tests/*/ | sed 's|/$||'))

# Which folder holds each header; includes name headers without their folder.
declare -A home=()
for folder in "${folders[@]}"; do
  for header in "$folder"/*.h; do
    [ -e "$header" ] || continue
    name=${header##*/}
    if [ -n "${home[$name]:-}" ] && [ "${home[$name]}" != "$folder" ]; then
      echo "layers-check: $name is in both ${home[$name]}/ and $folder/" >&2
      exit 1
    fi
    home[$name]=$folder
  done
done

# A room's level, or its tests'; none for what the tests share. The Windows
# tests drive the programs whole.
levelOf() {
  case $1 in
    tests/support) echo "" ;;
    tests/win32) echo 9 ;;
    tests/*) echo "${level[${1#tests/}]:-}" ;;
    *) echo "${level[$1]}" ;;
  esac
}

failures=0
for folder in "${folders[@]}"; do
  mine=$(levelOf "$folder")
  [ -n "$mine" ] || continue
  for source in "$folder"/*.h "$folder"/*.cpp; do
    [ -e "$source" ] || continue
    while read -r name; do
      theirs=${home[$name]:-}
      [ -n "$theirs" ] && [ "$theirs" != "$folder" ] || continue
      # A room's tests use their own room, and any test what the tests share.
      [ "$folder" = "tests/$theirs" ] && continue
      [ "$theirs" = tests/support ] && [[ $folder == tests/* ]] && continue
      other=$(levelOf "$theirs")
      if [ -z "$other" ] || [ "$other" -ge "$mine" ]; then
        echo "layers-check: $source includes $name from $theirs/, which is not below it" >&2
        failures=$((failures + 1))
      fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$source")
  done
done
[ "$failures" = 0 ] || exit 1
echo "layers-check: every include points down"
