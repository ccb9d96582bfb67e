#!/usr/bin/env bash
# The command lines of JUBL, JUBLCFG and jubl-preview: --help, -h, --version and a
# wrong option answer at once and leave a board's directory exactly as it was;
# a failed write to standard output, or one closed from the start, is reported.
# Usage: command_line_e2e.sh JUBL JUBLCFG JUBL-PREVIEW
set -u
declare -A binary=([JUBL]=$(realpath "$1") [JUBLCFG]=$(realpath "$2") [jubl-preview]=$(realpath "$3"))
declare -A usage_status=([JUBL]=64 [JUBLCFG]=64 [jubl-preview]=2)
. "$(dirname "$0")/tmux_harness.sh"
need_tool faketime faketime

# A board's directory: valid settings and yesterday's bulletins.
make_board() {
  printf '%s\r\n' 'day.ans' 'day.asc' 'day.rip' 'Y' > "$dir/JUBLDT.DAT"
  for f in day.ans day.asc day.rip; do printf 'old\r\n' > "$dir/$f"; done
}
snapshot() { (cd "$dir" && find . -printf '%p %s %m\n' | sort && cat ./*); }

# run NAME ARGUMENT...: the program in a fresh board directory, input from
# /dev/null; sets $status, $out and $err, and checks that nothing changed.
run() {
  local name=$1
  shift
  new_case "$name $*"
  make_board
  local before
  before=$(snapshot)
  (cd "$dir" && "${binary[$name]}" "$@" < /dev/null > "$E2E_SCRATCH/out" 2> "$E2E_SCRATCH/err")
  status=$?
  out=$(cat "$E2E_SCRATCH/out")
  err=$(cat "$E2E_SCRATCH/err")
  expect_eq "$(snapshot)" "$before" "the directory afterwards"
}

for name in JUBL JUBLCFG jubl-preview; do
  for help in --help -h; do
    run "$name" "$help"
    expect_eq "$status" 0 "exit status"
    expect_eq "$(head -n 1 <<< "$out" | cut -d ' ' -f 1,2)" "Usage: $name" "first line"
    expect_eq "$err" "" "standard error"
  done
  run "$name" --version
  expect_eq "$status" 0 "exit status"
  expect_eq "$(head -n 1 <<< "$out")" "$name (Jubilaire) 2.0" "version line"
  expect_eq "$(sed -n 2p <<< "$out")" "Copyright (C) 2026 The Jubilaire developers" "copyright line"
  run "$name" -V
  expect_eq "$(head -n 1 <<< "$out")" "$name (Jubilaire) 2.0" "version line"
  run "$name" --foo
  expect_eq "$status" "${usage_status[$name]}" "exit status"
  expect_eq "$out" "" "standard output"
  expect_eq "$err" "$name: unknown option '--foo'. Try '$name --help'." "standard error"

  new_case "$name-help-to-full-device"
  "${binary[$name]}" --help > /dev/full 2> "$dir/err"
  expect_eq "$?" 1 "exit status"
  expect_eq "$(cat "$dir/err")" "$name: standard output: No space left on device" "standard error"

  # A standard output closed from the start is a failed write too.
  for answer in --help --version; do
    new_case "$name-$answer-to-closed-output"
    "${binary[$name]}" "$answer" >&- 2> "$dir/err"
    expect_eq "$?" 1 "exit status"
    expect_eq "$(cat "$dir/err")" "$name: standard output: Bad file descriptor" "standard error"
  done

  # A reader gone before the program writes: a message, not a silent SIGPIPE.
  new_case "$name-version-to-closed-pipe"
  mkfifo "$dir/pipe"
  exec 3<> "$dir/pipe" 4> "$dir/pipe" 3<&-
  "${binary[$name]}" --version >&4 2> "$dir/err"
  expect_eq "$?" 1 "exit status"
  exec 4>&-
  expect_eq "$(cat "$dir/err")" "$name: standard output: Broken pipe" "standard error"
done

run JUBL --calendar=foo
expect_eq "$status" 64 "exit status"
expect_eq "$err" "JUBL: unknown calendar 'foo' (table or rules). Try 'JUBL --help'." "standard error"
run JUBL now
expect_eq "$status" 64 "exit status"
run jubl-preview --calendar=foo 07-01-2020
expect_eq "$status" 2 "exit status"
expect_eq "$(wc -l <<< "$err")" 1 "lines on standard error"

# The installed lower-case names are links to the same programs.
new_case lower-case
ln -s "${binary[JUBL]}" "$dir/jubl"
expect_eq "$("$dir/jubl" --version | head -n 1)" "JUBL (Jubilaire) 2.0" "jubl --version"

new_case preview-list-to-full-device
"${binary[jubl-preview]}" --list 2019 > /dev/full 2> "$dir/err"
expect_eq "$?" 1 "exit status"
expect_eq "$(cat "$dir/err")" "jubl-preview: standard output: No space left on device" "standard error"

# Before the year 1000 the clock's date is padded, so JUBL and jubl-preview agree.
new_case year-999
make_board
(cd "$dir" && faketime '0999-04-14 10:00:00' "${binary[JUBL]}" --calendar=rules > /dev/null 2> err)
expect_eq "$?" 0 "exit status"
mkdir "$dir/preview"
expect_eq "$("${binary[jubl-preview]}" --clear --calendar=rules 04-14-0999 "$dir/preview" | head -n 1)" \
  "04-14-0999: Easter" "the preview's holiday"
for format in asc ans rip; do
  cmp -s "$dir/day.$format" "$dir/preview/JUBLDT.${format^^}" || fail "JUBL's day.$format differs from the preview's"
done

new_case jubl-run-to-full-device
make_board
(cd "$dir" && "${binary[JUBL]}" --calendar=rules > /dev/full 2> err)
expect_eq "$?" 1 "exit status"
expect_eq "$(cat "$dir/err")" "JUBL: standard output: No space left on device" "standard error"

end_checks command-line
