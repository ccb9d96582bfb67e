#!/usr/bin/env bash
# Installs npm packages that only the tests use into DIR/node_modules, each at
# the version named, when that version is not there yet.
# Usage: install-npm-packages.sh DIR PACKAGE@VERSION...
set -euo pipefail
dir=$1
shift
missing=()
for wanted in "$@"; do
  name=${wanted%@*}
  version=${wanted##*@}
  have=$(node -p "require('$dir/node_modules/$name/package.json').version" 2>/dev/null || true)
  [ "$have" = "$version" ] || missing+=("$wanted")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing the test tools from npm: ${missing[*]}"
mkdir -p "$dir"
npm install --prefix "$dir" --no-audit --no-fund --no-save --loglevel=error "${missing[@]}"
