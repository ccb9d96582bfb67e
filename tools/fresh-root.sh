#!/usr/bin/env bash
# One fresh machine for tools/fresh-machine.sh, which starts this as the first
# process of a PID and mount namespace of its own: unpacks the pristine root
# TARBALL into ROOT, gives it /proc, /dev, /dev/pts and a 1777 /dev/shm, this
# machine's name servers and CA certificates, and two users, sysop with
# passwordless sudo and guest without. Then, each user in a clone of BUNDLE, the
# README's first commands exactly as written:
#   guest  the first, which must exit 1 and print the apt-get line for what it lacks;
#   sysop  both, which must pass;
#   guest  the first again, which must pass now that nothing is missing.
# No process of theirs may outlive a command. What the commands print goes to
# ROOT.log; its end is shown when a step fails.
# Usage: tools/fresh-root.sh TARBALL ROOT BUNDLE
set -euo pipefail
tarball=$1 root=$2 bundle=$3
log=$root.log
top=$(cd "$(dirname "$0")/.." && pwd)

[ $$ = 1 ] || { echo "fresh-root: start me through tools/fresh-machine.sh" >&2; exit 1; }

mkdir "$root"
tar -C "$root" -xf "$tarball"
name=$(. "$root/etc/os-release" && echo "$PRETTY_NAME")
say() { echo "fresh-machine: $name: $*"; }

mounted=()
mount_at() {
  local where=$root$1
  shift
  mount "$@" "$where"
  mounted=("$where" "${mounted[@]}")
}
others_running() {
  local process
  for process in "$root"/proc/[0-9]*; do [ "${process##*/}" = 1 ] || return 0; done
  return 1
}
# Everything else in the namespace first, gone for at most ten seconds, then the
# mounts, newest first.
cleanup() {
  local status=$? where deadline=$((SECONDS + 10))
  kill -KILL -1 2> /dev/null || true
  while others_running && [ $SECONDS -lt $deadline ]; do sleep 0.2; done
  for where in "${mounted[@]}"; do umount "$where" 2> /dev/null || umount -l "$where"; done
  exit "$status"
}
trap cleanup EXIT

# Devices of its own: nothing the root does reaches the machine's /dev.
make_devices() {
  local node
  mount_at /proc -t proc proc
  mount_at /dev -t tmpfs -o mode=755,nosuid dev
  for node in null zero full random urandom tty; do
    touch "$root/dev/$node"
    mount_at "/dev/$node" --bind "/dev/$node"
  done
  mkdir "$root/dev/pts" "$root/dev/shm"
  mount_at /dev/pts -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts
  mount_at /dev/shm -t tmpfs -o mode=1777,nosuid,nodev shm
  ln -s pts/ptmx "$root/dev/ptmx"
  ln -s /proc/self/fd "$root/dev/fd"
  ln -s /proc/self/fd/0 "$root/dev/stdin"
  ln -s /proc/self/fd/1 "$root/dev/stdout"
  ln -s /proc/self/fd/2 "$root/dev/stderr"
}

# What this machine needs to reach the registries: its name servers, its own CA
# certificates (which ca-certificates, once installed, adds to the system's) and
# the file NODE_EXTRA_CA_CERTS names.
carry_in() {
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
  if [ -d /usr/local/share/ca-certificates ]; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp -R /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
  fi
  if [ -n "${NODE_EXTRA_CA_CERTS:-}" ] && [ -f "$NODE_EXTRA_CA_CERTS" ] && [ ! -e "$root$NODE_EXTRA_CA_CERTS" ]; then
    mkdir -p "$root$(dirname "$NODE_EXTRA_CA_CERTS")"
    cp -L "$NODE_EXTRA_CA_CERTS" "$root$NODE_EXTRA_CA_CERTS"
  fi
  cp "$bundle" "$root/tmp/jubilaire.bundle"
  chmod 644 "$root/tmp/jubilaire.bundle"
}

add_users() {
  chroot "$root" useradd --create-home --shell /bin/bash sysop
  chroot "$root" useradd --create-home --shell /bin/bash guest
  echo 'sysop ALL=(ALL) NOPASSWD: ALL' > "$root/etc/sudoers.d/sysop"
  chmod 440 "$root/etc/sudoers.d/sysop"
}

# as USER COMMAND: COMMAND in USER's clone, in a login's environment of its own.
as() {
  local user=$1 environment
  environment=(HOME="/home/$user" USER="$user" LOGNAME="$user" SHELL=/bin/bash PATH=/usr/local/bin:/usr/bin:/bin)
  [ -n "${TERM:-}" ] && environment+=(TERM="$TERM")
  [ -n "${NODE_EXTRA_CA_CERTS:-}" ] && environment+=(NODE_EXTRA_CA_CERTS="$NODE_EXTRA_CA_CERTS")
  chroot "$root" setpriv --reuid="$user" --regid="$user" --init-groups \
    env -i "${environment[@]}" bash -c 'cd && { [ -d jubilaire ] || git clone -q /tmp/jubilaire.bundle jubilaire; } && cd jubilaire && eval "$1"' \
    as "$2" >> "$log" 2>&1
}

# left_running USER: the processes of USER still there, a few seconds after a command.
left_running() {
  local uid stat deadline=$((SECONDS + 5)) left
  uid=$(chroot "$root" id -u "$1")
  while :; do
    left=()
    for stat in "$root"/proc/[0-9]*; do
      [ "$(stat -c %u "$stat" 2> /dev/null)" = "$uid" ] && left+=("$(tr '\0' ' ' < "$stat/cmdline" 2> /dev/null)")
    done
    [ ${#left[@]} = 0 ] || [ $SECONDS -ge $deadline ] || { sleep 0.5; continue; }
    printf '%s\n' "${left[@]}"
    return
  done
}

failed() {
  say "FAILED: $*; the end of $log:"
  tail -n 60 "$log" | sed 's/^/    /'
  exit 1
}

# run USER EXPECTED LABEL COMMAND: COMMAND as USER ends with status EXPECTED and
# leaves nothing running.
run() {
  local user=$1 expected=$2 label=$3 command=$4 start=$SECONDS status=0 left
  echo "== $user: $command" >> "$log"
  as "$user" "$command" || status=$?
  [ "$status" = "$expected" ] || failed "$label: $command exited with $status, not $expected"
  left=$(left_running "$user")
  [ -z "$left" ] || failed "$label: $command left running: $left"
  say "$label: $command ($((SECONDS - start)) s)"
}

# The README's first commands, from its block under "First commands".
readme_commands() {
  sed -n '/^## First commands/,/^## /p' "$top/README.md" | sed -n '/^```sh$/,/^```$/p' |
    sed '1d;$d; s/ *#.*//'
}

start=$SECONDS
make_devices
carry_in
add_users
say "unpacked and set up ($((SECONDS - start)) s)"

mapfile -t commands < <(readme_commands)
[ ${#commands[@]} = 2 ] || failed "the README's first commands are not two: ${commands[*]}"
build_packages=$(grep -E '^(building|pictures):' "$top/tools/debian-packages.txt" | cut -d: -f2 | xargs)

run guest 1 "without sudo, on the pristine root" "${commands[0]}"
grep -qxF "  apt-get install --no-install-recommends $build_packages" "$log" ||
  failed "without sudo, ${commands[0]} did not print the apt-get line for $build_packages"
run sysop 0 "with sudo" "${commands[0]}"
run sysop 0 "with sudo" "${commands[1]}"
say "$(grep -E '^[0-9]+% tests passed' "$log" | tail -1)"
run guest 0 "without sudo, with the packages there" "${commands[0]}"
say "passed"
