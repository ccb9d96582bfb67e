#!/usr/bin/env bash
# Installs the Debian packages of the given jobs (as tools/debian-packages.txt
# names them) that are missing: as root, or through sudo when it asks for no
# password; otherwise names the apt-get line to run and exits 1.
# Usage: install-packages.sh JOB...
set -euo pipefail
list=$(dirname "$0")/debian-packages.txt

wanted=()
for job in "$@"; do
  line=$(grep "^$job:" "$list") || { echo "install-packages: no job $job in $list" >&2; exit 64; }
  read -r -a packages <<< "${line#*:}"
  wanted+=("${packages[@]}")
done

# A package counts as there when it is installed or an installed package provides it.
there=" $(dpkg-query -W -f='${db:Status-Abbrev}|${Package}, ${Provides}\n' |
  sed -n 's/^ii *|//p' | sed 's/ *([^)]*)//g; s/, */ /g' | tr '\n' ' ') "
missing=()
for package in "${wanted[@]}"; do
  [[ $there == *" $package "* ]] || [[ " ${missing[*]} " == *" $package "* ]] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" = 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo)
else
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them as root with:" >&2
  echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
echo "Installing the missing Debian packages: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y --no-install-recommends "${missing[@]}"
