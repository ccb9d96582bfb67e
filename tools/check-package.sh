#!/usr/bin/env bash
# Builds the Debian package and meets it as a sysop would: lintian finds no error,
# dpkg installs it, jubl and its manual page are found, the example units and
# crontab line are accepted, and dpkg removes it again. Installs into the system,
# so it is run as root (by .ci/run).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --workflow --preset package
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' build-package/CPackConfig.cmake)
deb=build-package/jubilaire_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: $deb was not made"; exit 1; }

lintian --fail-on error --display-info "$deb"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"; dpkg -r jubilaire >/dev/null 2>&1 || true' EXIT
dpkg -i "$deb"
# --version does nothing but print its line: the directory stays empty.
shown=$(cd "$scratch" && jubl --version) || { echo "FAIL: jubl --version exited with $?"; exit 1; }
[ "$(wc -l <<<"$shown")" = 1 ] && grep -q "Jubilaire $version" <<<"$shown" ||
  { echo "FAIL: jubl --version printed: $shown"; exit 1; }
[ -z "$(ls -A "$scratch")" ] || { echo "FAIL: jubl --version wrote $(ls -A "$scratch")"; exit 1; }
page=$(man -w jubl) && [ "$page" -ef /usr/share/man/man1/jubl.1.gz ] ||
  { echo "FAIL: man -w jubl found '${page:-}', not the package's page"; exit 1; }

examples=/usr/share/doc/jubilaire/examples
systemd-analyze verify "$examples/jubl.service" "$examples/jubl.timer"
crontab -n "$examples/jubl.crontab"

dpkg -r jubilaire
if command -v jubl >/dev/null || [ -e /usr/share/doc/jubilaire ]; then
  echo "FAIL: dpkg -r left $(command -v jubl) /usr/share/doc/jubilaire"
  exit 1
fi
echo "package checks passed: $deb"
