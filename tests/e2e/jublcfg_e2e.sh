#!/usr/bin/env bash
# JUBLCFG end to end: the real binary in an 80x25 tmux pane, driven by send-keys.
set -u
JUBLCFG=$(realpath "$1")
. "$(dirname "$0")/tmux_harness.sh"
need_tool tmux tmux

# Keys and resizes go to JUBLCFG once it waits for them.
E2E_PROGRAM=$(basename "$JUBLCFG")
DEFAULTS=$'C:\\BBS\\MISC\\JUBLDT.ANS\r\nC:\\BBS\\MISC\\JUBLDT.ASC\r\nC:\\BBS\\MISC\\JUBLDT.RIP\r\nY\r\n'

# start_editor [COMMAND...]: JUBLCFG (or COMMAND) in the pane, with the terminal's
# modes taken before it starts; waits for the form.
start_editor() {
  start_in_tmux "$case_name" "$dir" sh -c 'stty -a > .modes; echo $$ > .pid; exec "$@"' sh "${@:-$JUBLCFG}"
  pane_tty=$(tmux_do display-message -p -t "$case_name" '#{pane_tty}')
  wait_for_screen "$case_name" "Configuration" || fail "the form did not appear"
}

expect_file() { expect_eq "$(od -An -c "$dir/JUBLDT.DAT" 2>&1)" "$(printf '%s' "$1" | od -An -c)" "JUBLDT.DAT"; }

# The pane's terminal is back in the modes it had before, which are sane, and
# shows its cursor.
expect_sane_terminal() {
  local modes
  modes=$(stty -a -F "$pane_tty")
  expect_eq "$modes" "$(cat "$dir/.modes")" "terminal modes"
  expect_eq "$(tmux_do display-message -p -t "$case_name" '#{cursor_flag}')" 1 "cursor visible"
  for mode in icanon echo isig icrnl ixon iexten opost; do
    grep -qE "(^| )$mode( |$)" <<< "$modes" || fail "terminal left with -$mode"
  done
}

# own_colours_only LINE: yes when a captured line has no colour but the terminal's default.
own_colours_only() {
  local rest=${1//$'\e[39m'/}
  rest=${rest//$'\e[49m'/}
  rest=${rest//$'\e[0m'/}
  [[ $rest == *$'\e['* ]] && echo "no: $(cat -v <<< "$1")" || echo yes
}

cursor_shown() { [ "$(tmux_do display-message -p -t "$case_name" '#{cursor_flag}')" = 1 ]; }

no_file() { [ -e "$dir/JUBLDT.DAT" ] && fail "JUBLDT.DAT was written"; }

new_case defaults
start_editor
expect_screen "$case_name" jublcfg-form
screen_text "$case_name" -e > "$dir/.colours"
grep -qF $'\e[94m\e[44m┌' "$dir/.colours" || fail "frame colours"
grep -qF $'\e[97mEnter path/name for the ANSI file  : ' "$dir/.colours" || fail "label colours"
grep -qF $'\e[96mEnter name/path for the ANSI file. Blank = Not available.' "$dir/.colours" || fail "help text colours"
press Enter Enter Enter Enter y
wait_for_end JUBLCFG
expect_eq "$status" 0 "exit status"
expect_file "$DEFAULTS"
expect_screen "$case_name" jublcfg-closing
expect_sane_terminal

# NO_COLOR: the form as a monochrome display shows it.
new_case no-colour
start_editor env NO_COLOR=1 "$JUBLCFG"
expect_screen "$case_name" jublcfg-form-monochrome
press Enter Enter Enter Enter y
wait_for_end JUBLCFG
expect_eq "$status" 0 "exit status"
expect_file "$DEFAULTS"

new_case editing
start_editor
press BSpace BSpace BSpace T X T Left Left Left Left IC _ IC Home DC DC
expect_screen "$case_name" jublcfg-editing
press Tab Escape
wait_for_screen -e "$case_name" $'\e[37m\\BBS\\MISC\\JUBLDT_TXT' || fail "edited answer not light grey"
press Home D : BTab x n Enter y
wait_for_end JUBLCFG
expect_eq "$status" 0 "exit status"
expect_file $'\\BBS\\MISC\\JUBLDT_TXT\r\nC:\\BBS\\MISC\\JUBLDT.ASC\r\nD:C:\\BBS\\MISC\\JUBLDT.RIP\r\nn\r\n'

new_case restart-then-quit
printf 'old\r\n' > "$dir/JUBLDT.DAT"
start_editor
press X Enter Enter Enter Enter Enter q n
wait_for_screen "$case_name" "Q)uit or R)estart ?" || fail "no quit-or-restart question"
press r
expect_screen "$case_name" jublcfg-form
press Enter Enter Enter Enter N Q
wait_for_end JUBLCFG
expect_eq "$status" 0 "exit status"
expect_file $'old\r\n'
expect_screen "$case_name" jublcfg-closing

new_case resize
start_editor
feed_program tmux_do resize-window -t "$case_name" -x 50 -y 15
feed_program tmux_do resize-window -t "$case_name" -x 80 -y 25
expect_screen "$case_name" jublcfg-form
press Enter Enter Enter Enter y
wait_for_end JUBLCFG
expect_eq "$status" 0 "exit status"
expect_file "$DEFAULTS"

new_case scripted
start_in_tmux "$case_name" "$dir" sh -c "printf '\\r\\r\\r\\ry' | \"\$1\"" sh "$JUBLCFG"
wait_for_end JUBLCFG
expect_eq "$status" 0 "exit status"
expect_file "$DEFAULTS"

new_case script-ends-early
start_in_tmux "$case_name" "$dir" sh -c "printf '\\r\\r' | \"\$1\"" sh "$JUBLCFG"
wait_for_end JUBLCFG
expect_eq "$status" 1 "exit status"
grep -q 'input ended' "$dir/.stderr" || fail "no message for the end of input"
no_file

new_case ctrl-c
start_editor
press a C-c
wait_for_end JUBLCFG
expect_eq "$status" 130 "exit status"
no_file
expect_sane_terminal

for signal in TERM HUP QUIT; do
  new_case "sig$signal"
  start_editor
  press a
  kill -s "$signal" "$(cat "$dir/.pid")"
  wait_for_end JUBLCFG
  expect_eq "$status" "$((128 + $(kill -l "$signal")))" "exit status"
  no_file
  expect_sane_terminal
  # The shell's report of the signal starts the line below the form (a long one
  # scrolls the form up), in the terminal's own colours.
  shell_row=$(grep -n -m 1 -E '^(Terminated|Hangup|Quit|bash:)' "$dir/.screen" | cut -d: -f1)
  [ -n "$shell_row" ] || { fail "the shell did not report the signal"; continue; }
  expect_eq "$(screen_row "$((shell_row - 1))")" "└$(printf '─%.0s' $(seq 1 78))┘" "row above the shell's line"
  expect_eq "$(own_colours_only "$(tmux_do capture-pane -p -e -t "$case_name" | sed -n "${shell_row}p")")" yes \
    "colours on the shell's line"
done

# edit_in_shell: JUBLCFG started by a script in an interactive shell with job
# control, one key typed; the form as it then stands is kept in .form.
edit_in_shell() {
  tmux_do new-session -d -s "$case_name" -x 80 -y 25 "cd $(printf %q "$dir") && exec bash --norc --noprofile -i"
  tmux_do send-keys -t "$case_name" \
    "sh -c 'echo \$\$ > .pid; \"\$0\" 2> .stderr; echo \$? > .status' $(printf %q "$JUBLCFG")" Enter
  wait_for_screen "$case_name" "Configuration" || fail "the form did not appear"
  press X
  wait_for_screen "$case_name" "JUBLDT.ANSX" || fail "the key did not show"
  coloured_screen "$case_name" > "$dir/.form"
}

# finish_after_fg: fg brings the whole form back, and editing goes on where it was.
finish_after_fg() {
  tmux_do send-keys -t "$case_name" "clear; fg" Enter
  screen_becomes "$case_name" "$dir/.form" || fail "the screen after fg is not the form (above)"
  press Enter Enter Enter Enter y
  wait_for_file "$dir/.status" || fail "JUBLCFG did not end"
  expect_eq "$(cat "$dir/.status")" 0 "exit status"
  expect_file $'C:\\BBS\\MISC\\JUBLDT.ANSX\r\nC:\\BBS\\MISC\\JUBLDT.ASC\r\nC:\\BBS\\MISC\\JUBLDT.RIP\r\nY\r\n'
}

# Stopped with Ctrl-Z, or by SIGTSTP to its job: the shell gets the terminal
# back. The shell restores its own modes at a stop, so the cursor and the colours
# are what show JUBLCFG's part.
for stop in key signal; do
  new_case "stop-by-$stop"
  edit_in_shell
  if [ "$stop" = key ]; then press C-z; else kill -s TSTP -- "-$(cat "$dir/.pid")"; fi
  poll_until 10 program_is stopped || fail "JUBLCFG did not stop"
  wait_for_screen "$case_name" "Stopped" || fail "the shell did not report the stop"
  poll_until 10 cursor_shown || fail "cursor hidden while stopped"
  # A TSTP from outside reaches the shell's side of the job as soon as JUBLCFG,
  # so only the line after the shell's report is sure to follow the restore.
  if [ "$stop" = key ]; then
    expect_eq "$(own_colours_only "$(screen_text "$case_name" -e | grep Stopped)")" yes "colours while stopped"
  fi
  tmux_do send-keys -t "$case_name" 'echo after-$((1 + 1))' Enter
  wait_for_screen "$case_name" "after-2" || fail "the shell did not answer while stopped"
  expect_eq "$(own_colours_only "$(screen_text "$case_name" -e | grep after-2 | grep -v echo)")" yes \
    "colours of the shell's line while stopped"
  finish_after_fg
done

# Stopped, then continued in the background with bg: it stops again, as a
# background reader of the terminal would, and leaves the terminal to the shell
# until fg.
new_case stop-then-bg
edit_in_shell
press C-z
poll_until 10 program_is stopped || fail "JUBLCFG did not stop"
tmux_do send-keys -t "$case_name" "clear; bg; stty -a | grep -o ' icanon' > .modes; echo alive" Enter
wait_for_screen "$case_name" "alive" || fail "the shell did not answer in the background run"
poll_until 10 program_is stopped || fail "JUBLCFG did not stop again in the background"
expect_eq "$(cat "$dir/.modes")" " icanon" "the shell's terminal modes in the background run"
finish_after_fg

new_case no-input
start_in_tmux "$case_name" "$dir" sh -c 'exec "$1" <&-' sh "$JUBLCFG"
wait_for_end JUBLCFG
expect_eq "$status" 1 "exit status"
grep -q 'input ended' "$dir/.stderr" || fail "no message for the missing input: $(cat "$dir/.stderr")"
no_file

new_case read-only-file
printf 'kept\r\n' > "$dir/JUBLDT.DAT"
chmod 444 "$dir/JUBLDT.DAT"
start_editor
press Enter Enter Enter Enter Y
wait_for_end JUBLCFG
expect_eq "$status" 1 "exit status"
expect_file $'kept\r\n'
grep -q 'JUBLDT.DAT' "$dir/.stderr" || fail "standard error does not name JUBLDT.DAT: $(cat "$dir/.stderr")"
grep -q 'denied' "$dir/.stderr" || fail "standard error does not name the cause: $(cat "$dir/.stderr")"
expect_sane_terminal
grep -qF 'Saving...' "$dir/.screen" && fail "Saving... left on the screen"
expect_eq "$(tmux_do display-message -p -t "$case_name" '#{cursor_y},#{cursor_x}')" "23,0" "cursor below the form"
frame_bottom=$(screen_row 23)

# On a terminal of just the form's rows the message goes below the frame too.
new_case read-only-file-23-rows
printf 'kept\r\n' > "$dir/JUBLDT.DAT"
chmod 444 "$dir/JUBLDT.DAT"
E2E_ROWS=23 start_in_tmux "$case_name" "$dir" sh -c 'exec "$@" 2>&1' sh "$JUBLCFG"
wait_for_screen "$case_name" "Configuration" || fail "the form did not appear"
press Enter Enter Enter Enter Y
wait_for_end JUBLCFG
expect_eq "$status" 1 "exit status"
message_row=$(grep -n '^JUBLCFG: ' "$dir/.screen" | cut -d: -f1)
expect_eq "$(screen_row "$((message_row - 1))")" "$frame_bottom" "row above the message"

new_case small-terminal
E2E_COLUMNS=70 E2E_ROWS=20 start_in_tmux "$case_name" "$dir" sh -c 'exec "$@" 2>&1' sh "$JUBLCFG"
wait_for_end JUBLCFG
expect_eq "$status" 1 "exit status"
expect_eq "$(screen_text "$case_name" -J | head -n 1)" \
  "JUBLCFG: the terminal has 70 columns and 20 rows; at least 80 columns and 23 rows are needed" "message"

# Keys from an operator's terminal, but a form nobody sees: refused at once.
new_case output-not-a-terminal
start_in_tmux "$case_name" "$dir" sh -c 'exec "$1" > form.txt' sh "$JUBLCFG"
wait_for_end JUBLCFG
expect_eq "$status" 1 "exit status"
expect_eq "$(cat "$dir/.stderr")" "JUBLCFG: standard output is not a terminal" "standard error"
expect_eq "$(wc -c < "$dir/form.txt")" 0 "bytes written"
no_file

new_case dumb-terminal
start_in_tmux "$case_name" "$dir" env TERM=dumb "$JUBLCFG"
wait_for_end JUBLCFG
expect_eq "$status" 1 "exit status"
expect_eq "$(cat "$dir/.stderr")" "JUBLCFG: the terminal (TERM=dumb) cannot show the form" "standard error"
expect_eq "$(grep -c . "$dir/.screen")" 0 "lines on screen"

new_case help-on-terminal
start_in_tmux "$case_name" "$dir" sh -c 'stty -a > .modes; exec "$1" --help' sh "$JUBLCFG"
pane_tty=$(tmux_do display-message -p -t "$case_name" '#{pane_tty}')
wait_for_end JUBLCFG
expect_eq "$status" 0 "exit status"
expect_eq "$(screen_row 1)" "Usage: JUBLCFG" "row 1"
expect_sane_terminal
no_file

end_checks JUBLCFG
