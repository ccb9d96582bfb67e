#!/usr/bin/env bash
# JUBL's causes end to end: escaped, one line each, whole however many runs
# write at once, and a file size limit named as such.
# Usage: jubl_causes_e2e.sh JUBL
set -u
JUBL=$(realpath "$1")
. "$(dirname "$0")/tmux_harness.sh"
need_tool prlimit util-linux

# A board whose pack is bad: its unknown key holds an ESC and a clear-screen.
make_board() {
  printf '%s\r\n' 'day.ans' 'day.asc' 'day.rip' 'Y' > "$dir/JUBLDT.DAT"
  printf '"a\\u001b[2Jb" = 1\n' > "$dir/bad.toml"
}
cause="JUBL: bad.toml:1:1: the pack: unknown key 'a\\033[2Jb'"

new_case escaped-cause
make_board
(cd "$dir" && "$JUBL" --quiet --holidays=bad.toml > /dev/null 2> "$dir/.stderr")
expect_eq "$?" 1 "exit status"
expect_eq "$(cat "$dir/.stderr")" "$cause" "standard error"

# Two hundred runs at once into one pipe: every line is one run's cause, whole.
new_case concurrent-causes
make_board
runs=200
(
  cd "$dir" || exit 1
  for _ in $(seq "$runs"); do "$JUBL" --quiet --holidays=bad.toml > /dev/null & done
  wait
) 2>&1 | cat > "$dir/.stderr"
expect_eq "$(grep -cxF -e "$cause" "$dir/.stderr")" "$runs" "whole cause lines"
expect_eq "$(wc -l < "$dir/.stderr")" "$runs" "lines"

# No room for a byte of the log's entry: the cause says so, and the log that the
# failed entry made is gone.
new_case file-size-limit-log
make_board
# Standard error is a pipe, which the limit does not reach.
(cd "$dir" && prlimit --fsize=1 "$JUBL" --quiet --holidays=bad.toml 2>&1 > /dev/null) | cat > "$dir/.stderr"
expect_eq "${PIPESTATUS[0]}" 3 "exit status"
expect_eq "$(cat "$dir/.stderr")" "$cause"$'\n'"JUBL: the failure could not be logged: ERRORS.DAT: File too large" \
  "standard error"
[ -e "$dir/ERRORS.DAT" ] && fail "an empty ERRORS.DAT left behind"

end_checks "JUBL cause"
