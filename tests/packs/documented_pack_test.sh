#!/usr/bin/env bash
# The pack that the README's "Your own holidays" shows in its ```toml block works as
# it stands, and JUBL(1) shows the same pack.
# Usage: documented_pack_test.sh JUBL-PREVIEW SOURCE-DIR
set -euo pipefail
preview=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

awk '/^## Your own holidays/ { section = 1 } section && /^```toml$/ { inside = 1; next }
     inside && /^```$/ { exit } inside { print }' "$source/README.md" > "$scratch/readme.toml"
awk '/^\.SH YOUR OWN HOLIDAYS/ { section = 1 } section && /^\.EX$/ { inside = 1; next }
     inside && /^\.EE$/ { exit } inside { print }' "$source/docs/JUBL.1" |
  sed -e 's/\\-/-/g' -e 's/\\e/\\/g' -e 's/^\\&//' > "$scratch/manual.toml"

[ -s "$scratch/readme.toml" ] || { echo "FAIL: no \`\`\`toml block under \"## Your own holidays\" in README.md"; exit 1; }
cmp -s "$scratch/readme.toml" "$scratch/manual.toml" ||
  { echo "FAIL: JUBL(1) shows another pack than the README:"; diff "$scratch/readme.toml" "$scratch/manual.toml"; exit 1; }
"$preview" --check "$scratch/readme.toml" > "$scratch/out" ||
  { echo "FAIL: the README's pack is refused"; exit 1; }
grep -q ': good$' "$scratch/out" || { echo "FAIL: --check did not call the README's pack good"; exit 1; }
echo "the documented pack is good: $(grep -c '^  ' "$scratch/out") holidays"
