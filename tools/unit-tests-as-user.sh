#!/usr/bin/env bash
# Runs every unit test binary of a build once as an unprivileged user, so that
# nothing passes only because CI is root: copies of the binaries in a scratch
# directory of that user's, run by runuser, which is also their TMPDIR: whatever a
# test leaves behind there fails the run. Run as root, after the build.
# Usage: tools/unit-tests-as-user.sh [BUILD_DIR] (default: build)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
user=jubl-tests

[ "$(id -u)" = 0 ] || { echo "unit-tests-as-user: run as root (it runs the tests as $user)"; exit 1; }
id "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
binaries=("$build"/tests/*/*_tests)
[ -x "${binaries[0]}" ] || { echo "unit-tests-as-user: no test binaries in $build/tests; build first"; exit 1; }
cp "${binaries[@]}" "$scratch/"
chown -R "$user": "$scratch"

failed=0
for binary in "$scratch"/*_tests; do
  echo "== $(basename "$binary") as $user"
  runuser -u "$user" -- env -C "$scratch" HOME="$scratch" TMPDIR="$scratch" "$binary" --gtest_brief=1 || failed=1
done
left=$(find "$scratch" -mindepth 1 -not -name '*_tests')
if [ -n "$left" ]; then
  echo "unit-tests-as-user: the tests left behind:"
  echo "$left"
  failed=1
fi
exit "$failed"
