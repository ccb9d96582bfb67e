#!/usr/bin/env bash
# docs/pictures/ holds what tools/pictures.sh draws today, byte for byte: the
# pictures are drawn again into a scratch directory and compared.
# Usage: pictures_current.sh JUBL-PREVIEW
set -u
top=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$top/tools/pictures.sh" "$1" "$scratch" || { echo "FAIL: tools/pictures.sh failed"; exit 1; }
if ! diff -r "$top/docs/pictures" "$scratch"; then
  echo "FAIL: docs/pictures is not what tools/pictures.sh draws; run tools/pictures.sh and commit the pictures"
  exit 1
fi
echo "docs/pictures is current: $(ls "$scratch" | wc -l) pictures"
