#!/usr/bin/env bash
# Sets up and runs every test: installs the Debian packages the build and the tests
# need when they are missing, then builds and runs the default preset's tests with
# none skipped. Only root can run the test labelled root: another user's run leaves
# it out and says so.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-packages.sh" building pictures tests
# The sample packs' dates are checked against date-holidays, a test tool only.
"$top/tools/install-npm-packages.sh" "$top/build-test-tools" date-holidays@3.39.2
# A test that finds its tool missing then fails instead of reporting itself skipped.
export CI=true
cd "$top"
left_out=()
if [ "$(id -u)" != 0 ]; then
  left_out=(--label-exclude '^root$')
  echo "test: the test that only root can run (label root) is left out; run as root, this runs it too"
fi
cmake --preset default
cmake --build --preset default
ctest --preset default "${left_out[@]}"
