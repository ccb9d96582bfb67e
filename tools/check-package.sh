#!/usr/bin/env bash
# Builds the Debian package and meets it as a sysop would: lintian finds no error,
# it depends on libansilove1, dpkg installs it, jubl and its manual page are found,
# jubl-preview draws a picture, the example units and crontab line are accepted,
# and dpkg removes it again. Installs into the system, so it is run as root (by
# .ci/run).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-packages.sh building pictures package
cmake --workflow --preset package
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' build-package/CPackConfig.cmake)
deb=build-package/jubilaire_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: $deb was not made"; exit 1; }

lintian --fail-on error --display-info "$deb"
# jubl-preview draws its pictures with the system's libansilove.
depends=$(dpkg-deb --field "$deb" Depends)
grep -q -E '(^|, )libansilove1( |,|$)' <<<"$depends" ||
  { echo "FAIL: the package does not depend on libansilove1: $depends"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"; dpkg -r jubilaire >/dev/null 2>&1 || true' EXIT
dpkg -i "$deb"
# --version does nothing but print its lines: the directory stays empty.
shown=$(cd "$scratch" && jubl --version) || { echo "FAIL: jubl --version exited with $?"; exit 1; }
[ "$(head -n 1 <<<"$shown")" = "JUBL (Jubilaire) $version" ] ||
  { echo "FAIL: jubl --version printed: $shown"; exit 1; }
[ -z "$(ls -A "$scratch")" ] || { echo "FAIL: jubl --version wrote $(ls -A "$scratch")"; exit 1; }
page=$(man -w jubl) && [ "$page" -ef /usr/share/man/man1/jubl.1.gz ] ||
  { echo "FAIL: man -w jubl found '${page:-}', not the package's page"; exit 1; }

(cd "$scratch" && jubl-preview --png=canada-day.png 07-01-2020 >/dev/null) &&
  [ "$(file --brief "$scratch/canada-day.png")" = "PNG image data, 640 x 400, 4-bit colormap, non-interlaced" ] ||
  { echo "FAIL: the installed jubl-preview drew no 640 x 400 picture"; exit 1; }

examples=/usr/share/doc/jubilaire/examples
systemd-analyze verify "$examples/jubl.service" "$examples/jubl.timer"
crontab -n "$examples/jubl.crontab"
# No board user here: the example is read as root's.
sed 's/\bbbs bbs\b/root root/' "$examples/jubl.logrotate" > "$scratch/jubl.logrotate"
logrotate --debug --state "$scratch/logrotate.state" "$scratch/jubl.logrotate" 2>&1 | grep -q 'rotating pattern: /srv/bbs/misc/jubl.log' ||
  { echo "FAIL: logrotate does not read the example"; exit 1; }

dpkg -r jubilaire
if command -v jubl >/dev/null || [ -e /usr/share/doc/jubilaire ]; then
  echo "FAIL: dpkg -r left $(command -v jubl) /usr/share/doc/jubilaire"
  exit 1
fi
echo "package checks passed: $deb"
