#!/usr/bin/env bash
# JUBL end to end: the real binary in an 80x25 tmux pane, its clock set by libfaketime.
set -u
JUBL=$(realpath "$1")
. "$(dirname "$0")/tmux_harness.sh"
need_tool tmux tmux
need_tool faketime faketime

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

new_case holiday
write_settings 'c:ANSI.ANS' 'ascii.asc' 'bbs\RIP.RIP' 'Y'
mkdir "$dir/BBS"
run_jubl '2020-07-01 10:00:00'
expect_eq "$status" 0 "exit status"
expect_screen "$case_name" jubl-holiday
for f in ANSI.ANS ascii.asc BBS/RIP.RIP; do  # bbs\ found as BBS
  [ -s "$dir/$f" ] || fail "$f not written"
  [ "$(tail -c 2 "$dir/$f" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "$f does not end in CR LF"
done
head -c 14 "$dir/ANSI.ANS" | cmp -s - <(printf '\e[40m\e[2J\e[H\r\n') || fail "ANSI file lacks its clear-screen line"
[ -e "$dir/ERRORS.DAT" ] && fail "ERRORS.DAT written on a good run"

new_case plain-day
write_settings 'day.ans' 'day.asc' 'day.rip' 'n'
run_jubl '2020-03-03 10:00:00'
expect_eq "$status" 0 "exit status"
expect_eq "$(cat "$dir/day.asc")" "There is no holiday for today, 03-03-2020."$'\r' "ASCII file"
expect_eq "$(cat "$dir/day.ans")" $'\e[0;36m'"There is no holiday for today, 03-03-2020."$'\r' "ANSI file"
expect_eq "$(cat "$dir/day.rip")" "!|=00000001|c03|Y02000600|@0127There is no holiday for today, 03-03-2020.|#|#|#"$'\r' "RIP file"
expect_screen "$case_name" jubl-finished

new_case missing-settings
run_jubl '2020-03-03 10:00:00'
expect_eq "$status" 1 "exit status"
expect_screen "$case_name" jubl-missing-settings
expect_log 1 03-03-2020 7

new_case missing-directory
write_settings 'NOWHERE\day.ans' 'day.asc' 'day.rip' 'Y'
printf 'old\r\n' > "$dir/day.rip"
run_jubl '2020-03-03 10:00:00'
expect_eq "$status" 1 "exit status"
[ -s "$dir/day.asc" ] || fail "the ASCII file written before the failure is missing"
expect_eq "$(cat "$dir/day.rip")" $'old\r' "RIP file after the failure"
expect_screen "$case_name" jubl-missing-directory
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
# Which disk is full depends on the rights of the run.
normalise_screen() { sed -E '11s/Making .+ as the ANSI file\..*│$/Making the full disk as the ANSI file./'; }
expect_screen "$case_name" jubl-full-disk
normalise_screen() { cat; }
[ -e "$dir/day.rip" ] && fail "RIP file written after the failure"
[ -e "$dir/small/day.ans" ] && ! grep -q old "$dir/small/day.ans" && fail "the old file on the full disk was damaged"
expect_log 1 07-01-2020 7
mountpoint -q "$dir/small" && umount "$dir/small"

# A file size limit fails the write as a full disk does, instead of killing JUBL;
# the ANSI file (546 bytes on Canada Day 2020), rewritten in place for its second
# name, is put back as it was.
new_case file-size-limit
write_settings 'day.ans' 'day.asc' 'day.rip' 'Y'
printf 'old\r\n' > "$dir/day.ans"
ln "$dir/day.ans" "$dir/second"
start_in_tmux "$case_name" "$dir" prlimit --fsize=530 faketime '2020-07-01 10:00:00' "$JUBL"
wait_for_end JUBL
expect_eq "$status" 1 "exit status"
expect_eq "$(cat "$dir/.stderr")" 'JUBL: day.ans: File too large' "standard error"
expect_eq "$(cat "$dir/day.ans")" $'old\r' "ANSI file after the failure"
[ -e "$dir/day.rip" ] && fail "RIP file written after the failure"
expect_log 1 07-01-2020 7

# Settings that another user could have aimed are refused, with the mend.
new_case settings-others-may-write
write_settings 'day.ans' 'day.asc' 'day.rip' 'Y'
chmod 664 "$dir/JUBLDT.DAT"
run_jubl '2020-03-03 10:00:00'
expect_eq "$status" 1 "exit status"
expect_eq "$(cat "$dir/.stderr")" \
  "JUBL: JUBLDT.DAT: others than its owner may write it; make it the owner's alone with chmod go-w" "standard error"
[ -e "$dir/day.asc" ] && fail "a bulletin written from refused settings"
expect_log 1 03-03-2020 7

# Run by root, JUBL works as the owner of the settings: it can write nothing that
# they could not, and what it makes is theirs.
if [ "$(id -u)" = 0 ]; then
  new_case settings-of-another-user
  write_settings 'day.ans' 'ROOTONLY\day.asc' 'day.rip' 'Y'
  mkdir -m 700 "$dir/ROOTONLY"
  chown nobody: "$dir" "$dir/JUBLDT.DAT"
  run_jubl '2020-03-03 10:00:00'
  expect_eq "$status" 1 "exit status"
  expect_eq "$(cat "$dir/.stderr")" 'JUBL: ROOTONLY\day.asc (ROOTONLY/day.asc): Permission denied' "standard error"
  [ -e "$dir/ROOTONLY/day.asc" ] && fail "a bulletin written where only root may write"
  expect_eq "$(stat -c %U "$dir/ERRORS.DAT")" nobody "owner of the log"
fi

new_case read-only-file
write_settings 'day.ans' 'day.asc' 'day.rip' 'Y'
printf 'kept\r\n' > "$dir/day.ans"
chmod 444 "$dir/day.ans"
run_jubl '2020-03-03 10:00:00'
expect_eq "$status" 1 "exit status"
expect_screen "$case_name" jubl-read-only-file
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
expect_screen "$case_name" jubl-errors-dat-directory-on-terminal

# The cause of an Error 1 on the terminal goes below the box.
new_case missing-directory-on-terminal
write_settings 'NOWHERE\day.ans' 'day.asc' 'day.rip' 'Y'
start_in_tmux "$case_name" "$dir" bash -c 'exec 2>/dev/tty; exec faketime "$0" "$1"' '2020-03-03 10:00:00' "$JUBL"
wait_for_end JUBL
expect_eq "$status" 1 "exit status"
expect_screen "$case_name" jubl-missing-directory-on-terminal

new_case year-2021
write_settings 'day.ans' 'day.asc' 'day.rip' 'Y'
run_jubl '2021-01-01 00:00:05'
expect_eq "$status" 2 "exit status"
expect_screen "$case_name" jubl-error-2
ls "$dir"/day.* >/dev/null 2>&1 && fail "a bulletin file was written in 2021"
expect_log 2 01-01-2021 5
expect_eq "$(cat "$dir/.stderr")" 'JUBL: the built-in calendar ends with 2020; run JUBL --calendar=rules' "standard error"

# A fifth digit of the year is refused by the rules too.
new_case year-10000
write_settings 'day.ans' 'day.asc' 'day.rip' 'Y'
start_in_tmux "$case_name" "$dir" faketime '10000-01-01 10:00:00' "$JUBL" --calendar=rules
wait_for_end JUBL
expect_eq "$status" 2 "exit status"
expect_screen "$case_name" jubl-error-2
ls "$dir"/day.* >/dev/null 2>&1 && fail "a bulletin file was written in 10000"
expect_eq "$(cat "$dir/.stderr")" 'JUBL: the clock is past 9999: 01-01-10000' "standard error"

# Nothing a hostile directory holds makes JUBL hang or run out of memory.
for hostile in fifo-bulletin fifo-log endless-settings; do
  new_case "$hostile"
  write_settings 'day.ans' 'day.asc' 'day.rip' 'Y'
  case $hostile in
    fifo-bulletin) mkfifo "$dir/day.asc" ;;
    fifo-log) mkfifo "$dir/ERRORS.DAT"; rm "$dir/JUBLDT.DAT" ;;
    endless-settings) ln -sf /dev/zero "$dir/JUBLDT.DAT" ;;
  esac
  run_jubl '2020-03-03 10:00:00'
  expect_eq "$status" "$([ "$hostile" = fifo-log ] && echo 3 || echo 1)" "exit status"
  [ "$hostile" = fifo-log ] || expect_log 1 03-03-2020 7
done

new_case two-failures
for run in 1 2; do
  rm -f "$dir/.status"
  case_name="two-failures-$run"
  run_jubl '2020-03-03 10:00:00'
done
expect_log 1 03-03-2020 7 2

# The final screen as JUBL writes it when standard output is not a terminal.
plain_screen() {
  (cd "$dir" && faketime "$1" "$JUBL" > .plain 2>/dev/null)
  sed '/^$/d' "$dir/.plain"
}

# A terminal that cannot hold the screen, or TERM=dumb, gets those plain lines.
new_case small-terminal
write_settings 'day.ans' 'day.asc' 'day.rip' 'Y'
E2E_COLUMNS=60 E2E_ROWS=20 start_in_tmux "$case_name" "$dir" faketime '2020-03-03 10:00:00' "$JUBL"
wait_for_end JUBL
expect_eq "$status" 0 "exit status"
expect_eq "$(screen_text "$case_name" -J -S - | sed '/^$/d')" "$(plain_screen '2020-03-03 10:00:00')" "the pane"

new_case dumb-terminal
write_settings 'day.ans' 'day.asc' 'day.rip' 'Y'
start_in_tmux "$case_name" "$dir" env TERM=dumb faketime '2020-03-03 10:00:00' "$JUBL"
wait_for_end JUBL
expect_eq "$status" 0 "exit status"
expect_eq "$(screen_text "$case_name" -J -S - | sed '/^$/d')" "$(plain_screen '2020-03-03 10:00:00')" "the pane"

# Under cron no locale is set: the log is UTF-8 all the same.
new_case no-locale
write_settings 'day.ans' 'day.asc' 'day.rip' 'Y'
(cd "$dir" && env -u LANG -u LC_ALL -u LC_CTYPE faketime '2020-03-03 10:00:00' "$JUBL" > log.txt)
iconv -f UTF-8 -t UTF-8 "$dir/log.txt" > /dev/null || fail "the log is not UTF-8"
grep -qF '│ ■ Finished.' "$dir/log.txt" || fail "the log lacks the finished line"

new_case error-one-cause
write_settings 'NOWHERE\day.ans' '' '' 'Y'
run_jubl '2020-03-03 10:00:00'
expect_eq "$status" 1 "exit status"
expect_eq "$(cat "$dir/.stderr")" 'JUBL: NOWHERE\day.ans (NOWHERE/day.ans): No such file or directory' "standard error"

# With the rules JUBL writes today's bulletins; without, 2026 is still refused.
expect_rules_run() {
  new_case "rules-$1"
  write_settings 'day.ans' 'day.asc' 'day.rip' 'Y'
  start_in_tmux "$case_name" "$dir" faketime "$1 10:00:00" "$JUBL" --calendar=rules
  wait_for_end JUBL
  expect_eq "$status" 0 "exit status"
  expect_screen "$case_name" jubl-finished
  [ -e "$dir/ERRORS.DAT" ] && fail "ERRORS.DAT written"
}
expect_rules_run 2026-05-18
grep -qF 'Victoria Day|' "$dir/day.rip" || fail "no Victoria Day bulletin: $(cat "$dir/day.rip")"
expect_rules_run 2026-12-23
expect_eq "$(cat "$dir/day.asc")" "There is no holiday for today, 12-23-2026."$'\r' "ASCII file"
expect_rules_run 2026-12-25
grep -qF 'Seasons Greetings' "$dir/day.rip" || fail "no Season's Greetings bulletin"

# --quiet: no screen at all, on a terminal or off it; the rest as ever.
new_case quiet
write_settings 'day.ans' 'day.asc' 'day.rip' 'Y'
start_in_tmux "$case_name" "$dir" faketime '2020-07-01 10:00:00' "$JUBL" --quiet
wait_for_end JUBL
expect_eq "$status" 0 "exit status"
expect_eq "$(screen_text "$case_name" | tr -d ' \n')" "" "the pane"
for f in day.ans day.asc day.rip; do [ -s "$dir/$f" ] || fail "$f not written"; done

new_case quiet-error-one
write_settings 'NOWHERE\day.ans' '' '' 'Y'
(cd "$dir" && faketime '2020-03-03 10:00:00' "$JUBL" -q > .stdout 2> .stderr)
expect_eq "$?" 1 "exit status"
expect_eq "$(cat "$dir/.stdout")" "" "standard output"
expect_eq "$(cat "$dir/.stderr")" 'JUBL: NOWHERE\day.ans (NOWHERE/day.ans): No such file or directory' "standard error"
expect_log 1 03-03-2020 7

# NO_COLOR: the start-up screen as a monochrome display shows it.
new_case no-colour
write_settings 'day.ans' 'day.asc' 'day.rip' 'Y'
start_in_tmux "$case_name" "$dir" env NO_COLOR=1 faketime '2020-03-03 10:00:00' "$JUBL"
wait_for_end JUBL
expect_eq "$status" 0 "exit status"
expect_screen "$case_name" jubl-finished-monochrome

new_case table-2026
write_settings 'day.ans' 'day.asc' 'day.rip' 'Y'
for f in day.ans day.asc day.rip; do printf 'old\r\n' > "$dir/$f"; done
run_jubl '2026-05-18 10:00:00'
expect_eq "$status" 2 "exit status"
expect_screen "$case_name" jubl-error-2
for f in day.ans day.asc day.rip; do expect_eq "$(cat "$dir/$f")" $'old\r' "$f"; done
expect_log 2 05-18-2026 5

# A holiday pack: the sample's Family Day in all three formats on its day.
new_case holiday-pack
write_settings 'day.ans' 'day.asc' 'day.rip' 'n'
start_in_tmux "$case_name" "$dir" faketime '2026-02-16 10:00:00' "$JUBL" \
  --holidays="$(realpath "$(dirname "$0")/../../packs/canada.toml")"
wait_for_end JUBL
expect_eq "$status" 0 "exit status"
expect_screen "$case_name" jubl-finished
grep -q 'A day for the whole family\.'$'\r''$' "$dir/day.asc" || fail "the ASCII file lacks the pack's text line"
grep -q 'A day for the whole family\.' "$dir/day.ans" || fail "the ANSI file lacks the pack's text line"
[ "$(head -c 2 "$dir/day.rip")" = '!|' ] || fail "the RIP file does not start a RIPscrip line"

# A bad pack is an Error 1 before the start-up box, as missing settings are, with
# its cause on standard error, the pack named on the screen and in the log, and no
# bulletin is touched.
new_case bad-pack
write_settings 'day.ans' 'day.asc' 'day.rip' 'n'
printf 'old\r\n' > "$dir/day.asc"
printf '[[holiday]]\nkey = "x"\nname = "X"\ndate = "13-01"\n' > "$dir/bad.toml"
start_in_tmux "$case_name" "$dir" faketime '2026-03-03 10:00:00' "$JUBL" --holidays=bad.toml
wait_for_end JUBL
expect_eq "$status" 1 "exit status"
expect_screen "$case_name" jubl-bad-pack
expect_eq "$(cat "$dir/.stderr")" "JUBL: bad.toml:4:8: holiday 'x': date '13-01': '13-01' is a day no year has" "cause"
expect_eq "$(cat "$dir/day.asc")" $'old\r' "ASCII file"
expect_log 1 03-03-2026 5
grep -q '^Correct - Run jubl-preview --check bad.toml ' "$dir/ERRORS.DAT" || fail "ERRORS.DAT does not send the sysop to the pack"

end_checks JUBL
