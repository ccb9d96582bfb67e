#!/usr/bin/env bash
# Sets up and runs every test: installs the Debian packages the build and the tests
# need when they are missing, then runs the default workflow with no test skipped.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-packages.sh" \
  cmake ninja-build g++ libgtest-dev libgmock-dev \
  tmux faketime libfaketime libvterm-dev pkg-config libansilove-dev libpng-dev libtomlplusplus-dev \
  man-db groff-base mandoc binutils locales nodejs figlet toilet toilet-fonts zlib1g-dev
# The sample packs' dates are checked against date-holidays, a test tool only.
"$top/tools/install-npm-packages.sh" "$top/build-test-tools" date-holidays@3.39.2
# A test that finds its tool missing then fails instead of reporting itself skipped.
export CI=true
cd "$top"
cmake --workflow --preset default
