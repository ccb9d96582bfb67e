#!/usr/bin/env bash
# The README's first two commands on fresh machines: pristine Debian 12 and 13
# roots (mmdebstrap, minbase, from this machine's own apt sources), with only git
# and sudo added, each run by tools/fresh-root.sh in a mount and PID namespace of
# its own, so that whatever it mounted or started ends with it. The roots are
# kept as tarballs in /var/cache/jubilaire-fresh and made again when a week old.
# The two run side by side; each step's time is printed as it ends. Run as root.
# Usage: tools/fresh-machine.sh [CODENAME...]    (bookworm and trixie unless given)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cache=/var/cache/jubilaire-fresh
releases=("$@")
[ ${#releases[@]} -gt 0 ] || releases=(bookworm trixie)

[ "$(id -u)" = 0 ] || { echo "fresh-machine: run as root (it makes and enters Debian roots)" >&2; exit 1; }
"$top/tools/install-packages.sh" fresh

scratch=$(mktemp -d /var/tmp/jubl-fresh.XXXXXX)
runs=()
# Each root's run is a process group of its own (set -m), ended whole.
set -m
cleanup() {
  local pid
  for pid in "${runs[@]}"; do kill -TERM -- "-$pid" 2> /dev/null || true; done
  wait
  # Nothing is mounted here outside the namespaces; a mount left all the same stays.
  rm -rf --one-file-system "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# apt_lines CODENAME: the machine's own Debian sources, as "deb" lines for CODENAME:
# the suites of this machine's release (its updates and security suites too) under
# the other name.
apt_lines() {
  local own
  own=$(. /etc/os-release && echo "$VERSION_CODENAME")
  apt-get indextargets --format '$(SITE) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' | sort -u |
    awk -v own="$own" -v wanted="$1" '
      index($2, own) == 1 && ($2 == own || substr($2, length(own) + 1, 1) == "-") {
        suite = wanted substr($2, length(own) + 1)
        key = $1 " " suite
        if (!(key in components)) order[++n] = key
        components[key] = components[key] " " $3
      }
      END { for (i = 1; i <= n; i++) print "deb " order[i] components[order[i]] }'
}

# make_root CODENAME: the cached pristine root, made again when missing or a week old.
make_root() {
  local tarball=$cache/$1.tar start=$SECONDS lines
  if [ -s "$tarball" ] && [ -z "$(find "$tarball" -mmin +$((7 * 24 * 60)))" ]; then
    echo "fresh-machine: $1: the cached root, made $(date -r "$tarball" '+%Y-%m-%d %H:%M')"
    return
  fi
  mapfile -t lines < <(apt_lines "$1")
  [ ${#lines[@]} -gt 0 ] || { echo "fresh-machine: this machine's apt sources name no Debian suite" >&2; return 1; }
  mkdir -p "$cache"
  mmdebstrap --quiet --mode=root --variant=minbase --include=git,sudo --format=tar \
    "$1" "$tarball.part" "${lines[@]}" > "$scratch/$1.mmdebstrap.log" 2>&1 ||
    { cat "$scratch/$1.mmdebstrap.log"; rm -f "$tarball.part"; return 1; }
  mv "$tarball.part" "$tarball"
  echo "fresh-machine: $1: a pristine root made ($((SECONDS - start)) s)"
}

git -C "$top" bundle create "$scratch/jubilaire.bundle" HEAD 2> /dev/null

start=$SECONDS
for release in "${releases[@]}"; do
  (make_root "$release" && exec unshare --mount --pid --fork --kill-child --propagation private \
    "$top/tools/fresh-root.sh" "$cache/$release.tar" "$scratch/$release" "$scratch/jubilaire.bundle") < /dev/null &
  runs+=($!)
done
# name_of CODENAME: "Debian 12 (bookworm)", from the cached root.
name_of() {
  tar -xOf "$cache/$1.tar" ./usr/lib/os-release 2> /dev/null | sed -n 's/^VERSION="\(.*\)"$/Debian \1/p' | grep . ||
    echo "$1"
}

passed=()
failed=()
for i in "${!releases[@]}"; do
  if wait "${runs[$i]}"; then passed+=("$(name_of "${releases[$i]}")"); else failed+=("$(name_of "${releases[$i]}")"); fi
done
runs=()

took="($((SECONDS - start)) s in all)"
if [ ${#failed[@]} -gt 0 ]; then
  echo "fresh-machine: FAILED on ${failed[*]}; passed on ${passed[*]:-none} $took"
  exit 1
fi
printf -v on '%s, ' "${passed[@]}"
echo "fresh-machine: passed on ${on%, }: tools/demo.sh and tools/test.sh as a user with sudo;" \
  "tools/demo.sh as a user without, the apt-get line on the pristine root and a pass after $took"
