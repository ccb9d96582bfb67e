#!/usr/bin/env bash
# JUBL end to end: the real binary in an 80x25 tmux pane, its clock set by libfaketime.
set -u
JUBL=$(realpath "$1")
. "$(dirname "$0")/tmux_harness.sh"
need_tool tmux tmux
need_tool faketime faketime


ERROR1_LINE="Error 1 - JUBLDT.DAT is not set up to existing Directorys.  See ERRORS.DAT."
ERROR2_LINE="Error 2 - Jubilaire only makes bulletins up to the year 2020. See ERRORS.DAT."
HEADER_RULE="---------------------------------------------------------[ Jubilaire v2.0 ]--"


write_settings() { printf '%s\r\n' "$@" > "$dir/JUBLDT.DAT"; }

# run_jubl DATE: runs JUBL in $dir on that local date and time; sets $status.
run_jubl() {
  start_in_tmux "$case_name" "$dir" faketime "$1" "$JUBL"
  wait_for_end JUBL
}

expect_log() {
  local kind=$1 date=$2 lines=$3 entries=${4:-1}
  [ -f "$dir/ERRORS.DAT" ] || { fail "no ERRORS.DAT"; return; }
  expect_eq "$(wc -l < "$dir/ERRORS.DAT")" "$((lines * entries))" "ERRORS.DAT line count"
  expect_eq "$(head -n 1 "$dir/ERRORS.DAT")" "$HEADER_RULE"$'\r' "header rule"
  grep -q -E "^Error $kind - Created at [0-2][0-9]:[0-5][0-9]:[0-5][0-9] on this $date\.$(printf '\r')\$" "$dir/ERRORS.DAT" ||
    fail "no Error $kind line for $date"
}

# The failure line stands on row 18 from column 3, inside the box's borders.
expect_box_error() {
  local padded
  printf -v padded '%-77s' "$1"
  expect_eq "$(screen_row 18)" "│ $padded│" "row 18"
}

new_case holiday
write_settings 'c:ANSI.ANS' 'ascii.asc' 'bbs\RIP.RIP' 'Y'
mkdir "$dir/BBS"
run_jubl '2020-07-01 10:00:00'
expect_eq "$status" 0 "exit status"
expect_eq "$(screen_row 2)" "│                            Jubilaire Version 2.0                             │" "row 2"
expect_eq "$(screen_row 10)" "│ ■ Making ASCII.ASC as the ASCII file.                                        │" "row 10"
expect_eq "$(screen_row 11)" "│ ■ Making C:ANSI.ANS as the ANSI file.                                        │" "row 11"
expect_eq "$(screen_row 14)" "│ ■ Finished.                                                                  │" "row 14"
for f in ANSI.ANS ascii.asc BBS/RIP.RIP; do  # bbs\ found as BBS
  [ -s "$dir/$f" ] || fail "$f not written"
  [ "$(tail -c 2 "$dir/$f" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "$f does not end in CR LF"
done
head -c 11 "$dir/ANSI.ANS" | cmp -s - <(printf '\e[40m\e[2J\r\n') || fail "ANSI file lacks its clear-screen line"
[ -e "$dir/ERRORS.DAT" ] && fail "ERRORS.DAT written on a good run"

new_case plain-day
write_settings 'day.ans' 'day.asc' 'day.rip' 'n'
run_jubl '2020-03-03 10:00:00'
expect_eq "$status" 0 "exit status"
expect_eq "$(cat "$dir/day.asc")" "There is no holiday for today, 03-03-2020."$'\r' "ASCII file"
expect_eq "$(cat "$dir/day.ans")" $'\e[0;36m'"There is no holiday for today, 03-03-2020."$'\r' "ANSI file"
expect_eq "$(cat "$dir/day.rip")" "!|=00000001|c03|Y02000600|@0127There is no holiday for today, 03-03-2020.|#|#|#"$'\r' "RIP file"
expect_eq "$(screen_row 14)" "│ ■ Finished.                                                                  │" "row 14"

new_case missing-settings
run_jubl '2020-03-03 10:00:00'
expect_eq "$status" 1 "exit status"
expect_eq "$(screen_row 18)" "  $ERROR1_LINE" "row 18"
expect_eq "$(grep -c . "$dir/.screen")" 1 "lines on screen"
expect_log 1 03-03-2020 7

new_case missing-directory
write_settings 'NOWHERE\day.ans' 'day.asc' 'day.rip' 'Y'
printf 'old\r\n' > "$dir/day.rip"
run_jubl '2020-03-03 10:00:00'
expect_eq "$status" 1 "exit status"
expect_box_error "$ERROR1_LINE"
[ -s "$dir/day.asc" ] || fail "the ASCII file written before the failure is missing"
expect_eq "$(cat "$dir/day.rip")" $'old\r' "RIP file after the failure"
expect_eq "$(screen_row 14)" "│                                                                              │" "row 14"
expect_log 1 03-03-2020 7

new_case full-disk
full_target=/dev/full
mkdir "$dir/small"
if mount -t tmpfs -o size=4k tmpfs "$dir/small" 2>/dev/null; then
  printf 'old\r\n' > "$dir/small/day.ans"
  head -c 1M /dev/zero > "$dir/small/filler" 2>/dev/null
  full_target='small\day.ans'
fi
write_settings "$full_target" 'day.asc' 'day.rip' 'Y'
run_jubl '2020-07-01 10:00:00'
expect_eq "$status" 1 "exit status"
expect_box_error "$ERROR1_LINE"
[ -e "$dir/day.rip" ] && fail "RIP file written after the failure"
[ -e "$dir/small/day.ans" ] && ! grep -q old "$dir/small/day.ans" && fail "the old file on the full disk was damaged"
expect_log 1 07-01-2020 7
mountpoint -q "$dir/small" && umount "$dir/small"

new_case read-only-file
write_settings 'day.ans' 'day.asc' 'day.rip' 'Y'
printf 'kept\r\n' > "$dir/day.ans"
chmod 444 "$dir/day.ans"
run_jubl '2020-03-03 10:00:00'
expect_eq "$status" 1 "exit status"
expect_box_error "$ERROR1_LINE"
expect_eq "$(cat "$dir/day.ans")" $'kept\r' "read-only ANSI file"
[ -e "$dir/day.rip" ] && fail "RIP file written after the failure"
expect_log 1 03-03-2020 7

new_case errors-dat-directory
mkdir "$dir/ERRORS.DAT"
run_jubl '2020-03-03 10:00:00'
expect_eq "$status" 3 "exit status"
grep -q 'ERRORS.DAT' "$dir/.stderr" || fail "standard error does not name ERRORS.DAT"

# On a terminal the report must outlast the final screen, not be painted over.
new_case errors-dat-directory-on-terminal
mkdir "$dir/ERRORS.DAT"
start_in_tmux "$case_name" "$dir" bash -c 'exec 2>/dev/tty; exec faketime "$0" "$1"' '2020-03-03 10:00:00' "$JUBL"
wait_for_end JUBL
expect_eq "$status" 3 "exit status"
expect_eq "$(screen_row 18)" "  $ERROR1_LINE" "row 18"
expect_eq "$(screen_row 19)" "JUBL: JUBLDT.DAT: No such file or directory" "row 19"
expect_eq "$(screen_row 20)" "JUBL: the failure could not be logged: ERRORS.DAT: Is a directory" "row 20"

new_case year-2021
write_settings 'day.ans' 'day.asc' 'day.rip' 'Y'
run_jubl '2021-01-01 00:00:05'
expect_eq "$status" 2 "exit status"
expect_box_error "$ERROR2_LINE"
expect_eq "$(screen_row 13)" "│ ■ Please wait...                                                             │" "row 13"
ls "$dir"/day.* >/dev/null 2>&1 && fail "a bulletin file was written in 2021"
expect_log 2 01-01-2021 5

new_case two-failures
for run in 1 2; do
  rm -f "$dir/.status"
  case_name="two-failures-$run"
  run_jubl '2020-03-03 10:00:00'
done
expect_log 1 03-03-2020 7 2

end_checks JUBL
