#!/usr/bin/env bash
# Builds and runs every test (the default workflow, end-to-end tests included) once
# as an unprivileged user, so that nothing passes only because CI is root: a copy
# of the source tree in a scratch directory of that user's, built and tested there
# by runuser, with a TMPDIR of its own: whatever a test leaves behind there fails
# the run. The test that only root can run (label root) is left out: tools/test.sh
# ran it as root. Run as root.
# Usage: tools/tests-as-user.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
user=jubl-tests

[ "$(id -u)" = 0 ] || { echo "tests-as-user: run as root (it runs the tests as $user)"; exit 1; }
id "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/source" "$scratch/home" "$scratch/tmp"
tar -C "$top" --exclude=./.git --exclude='./build*' -c . | tar -C "$scratch/source" -x --no-same-owner
# The npm test tools that tools/test.sh installed come along.
if [ -d "$top/build-test-tools" ]; then
  cp -R "$top/build-test-tools" "$scratch/source/"
fi
chown -R "$user": "$scratch"

failed=0
as_user() {
  runuser -u "$user" -- env -C "$scratch/source" HOME="$scratch/home" TMPDIR="$scratch/tmp" CI=true "$@"
}
as_user cmake --preset default && as_user cmake --build --preset default &&
  as_user ctest --preset default --label-exclude '^root$' || failed=1
left=$(find "$scratch/tmp" -mindepth 1)
if [ -n "$left" ]; then
  echo "tests-as-user: the tests left behind:"
  echo "$left"
  failed=1
fi
exit "$failed"
