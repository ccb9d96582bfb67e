#!/usr/bin/env bash
# Fails when the C++ lines changed since BASE (default: the commit before HEAD) are not
# as clang-format would write them; the untouched code is left as it stands.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-packages.sh format
base=${1:-HEAD~1}
if ! git rev-parse --verify --quiet "$base^{commit}" >/dev/null; then
  echo "format-check: no commit $base to compare with; nothing checked"
  exit 0
fi
changes=$(git clang-format --quiet --diff --extensions cpp,h "$base" -- || true)
if [ -n "$changes" ] && [ "$changes" != "no modified files to format" ]; then
  printf '%s\n' "$changes"
  echo "format-check: run 'git clang-format $base' to format the changed lines"
  exit 1
fi
echo "format-check: the changed lines are formatted"
