# Helpers for end-to-end tests: the real binary in a private tmux server, 80x25.
# Source it; it defines need_tool, tmux_do, new_case, start_in_tmux, wait_for_file,
# wait_for_title, wait_for_screen, screen_text, coloured_screen, wait_for_end,
# screen_row, expect_screen, find_pid, program_is, feed_program, press, and the
# checks fail, expect_eq and end_checks, which count failures by $case_name.
# Nothing waits a fixed time: each wait polls for what it needs.

E2E_SKIP=77
E2E_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_SCREENS=$E2E_HERE/screens

# A missing tool skips the test locally and fails it under CI.
need_tool() {
  local tool=$1 package=$2
  command -v "$tool" >/dev/null 2>&1 && return 0
  if [ "${CI:-}" = true ]; then
    echo "FAIL: $tool is missing (Debian package $package)"
    exit 1
  fi
  echo "SKIP: $tool is missing (install the Debian package $package)"
  exit "$E2E_SKIP"
}

# The server's socket lives in the scratch directory, so that it goes with it.
E2E_SCRATCH=$(mktemp -d)
E2E_SOCKET="$E2E_SCRATCH/tmux.socket"
E2E_CONF="$E2E_SCRATCH/tmux.conf"
# Panes run their commands in bash whoever runs the tests: the login shell of a
# test user may be dash, which reports no signal that ended a program, or nologin.
printf 'set -g status off\nset -g default-shell "%s"\n' "$(command -v bash)" > "$E2E_CONF"
tmux_do() { tmux -S "$E2E_SOCKET" -f "$E2E_CONF" "$@"; }

# /proc/*/stat as "pid session name" lines.
process_table() {
  local stat line fields
  for stat in /proc/[0-9]*/stat; do
    read -r line 2>/dev/null < "$stat" || continue
    fields=(${line##*) })
    local name=${line#*(}
    echo "${line%% *} ${fields[3]} ${name%)*}"
  done
}

# A faketime killed with the server leaves its shared memory behind, named by its
# pid: the server's faketime runs are waited out, then every dead one's files go.
stop_tmux() {
  local panes pid session name file
  panes=" $(tmux_do list-panes -a -F '#{pane_pid}' 2>/dev/null | tr '\n' ' ') "
  local faketimes=()
  if [ "$panes" != "  " ]; then
    while read -r pid session name; do
      [ "$name" = faketime ] && [[ $panes == *" $session "* ]] && faketimes+=("$pid")
    done < <(process_table)
  fi
  tmux_do kill-server >/dev/null 2>&1
  for pid in "${faketimes[@]}"; do
    poll_until 5 gone "$pid"
  done
  for file in /dev/shm/faketime_shm_* /dev/shm/sem.faketime_sem_*; do
    [ -e "$file" ] && gone "${file##*_}" && rm -f "$file"
  done
  return 0
}
trap 'stop_tmux; rm -rf "$E2E_SCRATCH"' EXIT
# A test killed from outside, as ctest kills one that takes too long, runs no
# trap: a process outside its tree then ends its tmux server, and with it what
# the panes run, once the test's shell is gone.
setsid -f bash "$E2E_HERE/after_test.sh" "$$" "$E2E_SOCKET" "$E2E_SCRATCH" < /dev/null > /dev/null 2>&1

gone() { [ ! -e "/proc/$1" ]; }

# poll_until SECONDS COMMAND...: runs COMMAND every 20 ms until it succeeds, for at
# most SECONDS; fails when it never does.
poll_until() {
  local now=${EPOCHREALTIME//[!0-9]/}
  local deadline=$((now + $1 * 1000000))
  shift
  until "$@"; do
    now=${EPOCHREALTIME//[!0-9]/}
    [ "$now" -lt "$deadline" ] || return 1
    sleep 0.02
  done
}

# new_case NAME: starts the checks of one case in a fresh working directory, $dir.
new_case() {
  case_name=$1
  dir=$(mktemp -d "$E2E_SCRATCH/$1.XXXXXX")
  program_pid=
}

# start_in_tmux NAME DIR COMMAND...: runs COMMAND in DIR in a new session NAME of
# E2E_COLUMNS x E2E_ROWS (80x25 unless set); its standard error lands in DIR/.stderr
# and its exit status in DIR/.status when it ends, then the pane's title becomes
# "ended" (after everything COMMAND wrote has been shown), and the pane stays open.
start_in_tmux() {
  local name=$1 dir=$2
  shift 2
  local command
  printf -v command '%q ' "$@"
  LC_ALL=C.UTF-8 tmux_do -u new-session -d -s "$name" \
    -x "${E2E_COLUMNS:-80}" -y "${E2E_ROWS:-25}" \
    "cd $(printf %q "$dir") && LC_ALL=C.UTF-8 $command 2>.stderr; echo \$? > .status; printf '\\033]2;ended\\033\\\\'; exec sleep 600"
}

wait_for_file() {
  poll_until 10 test -s "$1" && return 0
  echo "timed out waiting for $1"
  return 1
}

has_title() { [ "$(tmux_do display-message -p -t "$1" '#{pane_title}')" = "$2" ]; }

# wait_for_title NAME TITLE: waits until the pane has been given TITLE; the output
# before the title has been shown by then.
wait_for_title() {
  poll_until 10 has_title "$1" "$2" && return 0
  echo "timed out waiting for the title $2 on $1"
  return 1
}

# screen_text NAME [capture-pane flags]: the pane's rows.
screen_text() {
  local name=$1
  shift
  tmux_do capture-pane -p -t "$name" "$@"
}

shows() { screen_text "$2" $1 > "$dir/.screen" && grep -qF -e "$3" "$dir/.screen"; }

# wait_for_screen [-e] NAME TEXT: waits until the pane shows TEXT (with its colour
# codes with -e), for at most 10 seconds, and keeps that screen for screen_row;
# shows the last screen when it times out.
wait_for_screen() {
  local colours=
  [ "$1" = -e ] && colours=-e && shift
  poll_until 10 shows "$colours" "$1" "$2" && return 0
  echo "timed out waiting for '$2' on $1; the screen was:"
  sed $'s/\e/^[/g' "$dir/.screen"
  return 1
}

# wait_for_end PROGRAM: waits for the case's program to end; sets $status and
# keeps the last screen for screen_row.
wait_for_end() {
  wait_for_title "$case_name" ended || fail "$1 did not end"
  status=$(cat "$dir/.status")
  screen_text "$case_name" > "$dir/.screen"
}

screen_row() { sed -n "${1}p" "$dir/.screen"; }

# How a script makes a screen comparable: it may redefine this to blank what varies.
normalise_screen() { cat; }

# coloured_screen NAME: the pane's rows with their colours as a PC screen shows
# them, so that a wrong colour fails a comparison too (visible_colours.awk).
coloured_screen() { screen_text "$1" -e | awk -f "$E2E_HERE/visible_colours.awk"; }

shows_screen() { coloured_screen "$1" | normalise_screen > "$dir/.screen" && cmp -s "$2" "$dir/.screen"; }

with_visible_escapes() { sed $'s/\e/^[/g' "$1"; }

# screen_becomes NAME FILE: waits until the pane shows the screen in FILE (at
# once when its program has ended), and shows the difference when it does not.
screen_becomes() {
  local wait=10
  has_title "$1" ended && wait=0
  poll_until "$wait" shows_screen "$1" "$2" && return 0
  diff -u --label "$(basename "$2")" --label screen <(with_visible_escapes "$2") <(with_visible_escapes "$dir/.screen")
  return 1
}

# expect_screen NAME GOLDEN: the pane comes to show the screen of
# screens/GOLDEN.txt, colours included. With UPDATE_GOLDENS=1
# the golden is written instead, from the screen once it has stood still.
expect_screen() {
  local name=$1 golden="$E2E_SCREENS/$2.txt"
  if [ "${UPDATE_GOLDENS:-}" = 1 ]; then
    coloured_screen "$name" | normalise_screen > "$golden"
    until sleep 0.5; shows_screen "$name" "$golden"; do
      cp "$dir/.screen" "$golden"
    done
    return
  fi
  screen_becomes "$name" "$golden" || fail "the screen is not $2.txt (above)"
}

# find_pid NAME PROGRAM: the process named PROGRAM in the pane of session NAME.
find_pid() {
  local session pid owner name
  session=$(tmux_do display-message -p -t "$1" '#{pane_pid}')
  while read -r pid owner name; do
    [ "$owner" = "$session" ] && [ "$name" = "${2:0:15}" ] && echo "$pid" && return
  done < <(process_table)
}

# A wait for input without a timeout as /proc/PID/syscall shows it: poll(..., -1),
# whose int timeout the C library may pass sign-extended or not, or
# ppoll(..., NULL, ...) where there is no poll. The fields are numbers: the
# call's, decimal, then its arguments in hex.
case $(uname -m) in
  aarch64) endless_poll() { (($1 == 73 && $4 == 0)); } ;;
  *) endless_poll() { (($1 == 7 && ($4 & 0xffffffff) == 0xffffffff)); } ;;
esac

# find_state: what the case's program (named $E2E_PROGRAM, in the session
# $case_name) does, in $program_state: "waiting" for input with nothing waiting
# (blocked in poll without a timeout), "stopped", "ended" or "busy"; and in
# $program_read the bytes it has read so far.
find_state() {
  program_state=busy
  [ -n "$program_pid" ] || program_pid=$(find_pid "$case_name" "$E2E_PROGRAM")
  [ -n "$program_pid" ] || return 0
  local proc="/proc/$program_pid" stat call key value
  if ! { read -r stat < "$proc/stat" && read -r -a call < "$proc/syscall"; } 2>/dev/null; then
    program_state=ended
  elif [[ ${stat##*) } == [ZX]* ]]; then
    program_state=ended
  elif [[ ${stat##*) } == [Tt]* ]]; then
    program_state=stopped
  elif [[ ${call[0]} =~ ^[0-9]+$ && ${call[3]:-} =~ ^0x[0-9a-f]+$ ]] && endless_poll "${call[@]}"; then
    program_state=waiting
  fi
  while read -r key value; do
    if [ "$key" = rchar: ]; then program_read=$value; fi
  done 2>/dev/null < "$proc/io"
}

# program_is STATE: whether the case's program is in that state now.
program_is() { find_state && [ "$program_state" = "$1" ]; }

# Whether the case's program has read more than $1 bytes and waits for input, or
# has stopped or ended.
program_waits() {
  find_state
  case $program_state in
    busy) return 1 ;;
    waiting) [ "$program_read" -gt "$1" ] ;;
  esac
}

# feed_program COMMAND...: runs COMMAND, which gives the case's program (named
# $E2E_PROGRAM, in the session $case_name) input, once the program waits for input;
# then waits until it has taken that input in and waits again, or has stopped or ended.
feed_program() {
  local timeout="timed out waiting for $E2E_PROGRAM to wait for input"
  poll_until 10 program_waits -1 || { fail "$timeout"; return 1; }
  local before=$program_read
  "$@"
  poll_until 10 program_waits "$before" || { fail "$timeout after $*"; return 1; }
}

# press KEY...: one key at a time, each once the program has read the one before,
# as an operator types; keys sent together would be typed ahead, and a field
# throws typed-ahead keys away.
press() {
  local key
  for key in "$@"; do
    feed_program tmux_do send-keys -t "$case_name" "$key" || return 1
  done
}

failures=0
fail() {
  echo "FAIL [$case_name]: $*"
  failures=$((failures + 1))
}
expect_eq() { [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"; }

# end_checks WHAT: exits with the verdict of every check made.
end_checks() {
  if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all $1 end-to-end checks passed"
}
