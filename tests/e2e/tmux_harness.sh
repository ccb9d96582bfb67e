# Helpers for end-to-end tests: the real binary in a private tmux server, 80x25.
# Source it; it defines need_tool, new_case, start_in_tmux, wait_for_file, screen_text, wait_for_end,
# screen_row, stop_tmux, and the checks fail, expect_eq and end_checks, which count failures by $case_name.

E2E_SKIP=77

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

E2E_SOCKET="e2e-$$-$RANDOM"
E2E_SCRATCH=$(mktemp -d)
E2E_CONF="$E2E_SCRATCH/tmux.conf"
echo "set -g status off" > "$E2E_CONF"
stop_tmux() { tmux -L "$E2E_SOCKET" kill-server >/dev/null 2>&1 || true; }
trap 'stop_tmux; rm -rf "$E2E_SCRATCH"' EXIT

# new_case NAME: starts the checks of one case in a fresh working directory, $dir.
new_case() {
  case_name=$1
  dir=$(mktemp -d "$E2E_SCRATCH/$1.XXXXXX")
}

# start_in_tmux NAME DIR COMMAND...: runs COMMAND in DIR in a new session NAME of
# E2E_COLUMNS x E2E_ROWS (80x25 unless set); its standard error lands in DIR/.stderr
# and its exit status in DIR/.status when it ends, and the pane stays open.
start_in_tmux() {
  local name=$1 dir=$2
  shift 2
  local command
  printf -v command '%q ' "$@"
  LC_ALL=C.UTF-8 tmux -u -L "$E2E_SOCKET" -f "$E2E_CONF" new-session -d -s "$name" \
    -x "${E2E_COLUMNS:-80}" -y "${E2E_ROWS:-25}" \
    "cd $(printf %q "$dir") && LC_ALL=C.UTF-8 $command 2>.stderr; echo \$? > .status; exec sleep 600"
}

wait_for_file() {
  local file=$1
  for _ in $(seq 1 100); do
    [ -s "$file" ] && return 0
    sleep 0.1
  done
  echo "timed out waiting for $file"
  return 1
}

# screen_text NAME [capture-pane flags]: the pane's 25 rows.
screen_text() {
  local name=$1
  shift
  tmux -L "$E2E_SOCKET" capture-pane -p -t "$name" "$@"
}

# wait_for_end PROGRAM: waits for the case's program to end; sets $status and
# keeps the last screen for screen_row.
wait_for_end() {
  wait_for_file "$dir/.status" || fail "$1 did not end"
  status=$(cat "$dir/.status")
  screen_text "$case_name" > "$dir/.screen"
}

screen_row() { sed -n "${1}p" "$dir/.screen"; }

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
