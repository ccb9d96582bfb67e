#!/usr/bin/env bash
# jubl-preview --show in an 80x25 tmux pane: each holiday's ANSI bulletin looks as
# it does when tmux itself is sent the file, a key ends the preview, and the
# terminal is left as it was (modes, colours and screen).
set -u
PREVIEW=$(realpath "$1")
. "$(dirname "$0")/../e2e/tmux_harness.sh"
need_tool tmux tmux
need_tool iconv libc-bin
E2E_PROGRAM=$(basename "$PREVIEW")

# The previews' scratch directories, to be found gone at the end.
export TMPDIR="$E2E_SCRATCH/tmp"
mkdir "$TMPDIR"

# One day of each holiday and a plain day: the preview's screen against the ANSI
# file as tmux shows it, letter for letter.
new_case bulletins
dates=(07-08-2020 11-11-2020 12-24-2020 01-01-2020 07-01-2020 04-12-2020 09-07-2020 10-12-2020
  05-25-2020 08-03-2020 03-03-2020)
for date in "${dates[@]}"; do
  mkdir -p "$dir/$date/show"
  "$PREVIEW" "$date" "$dir/$date" >/dev/null || fail "$date: jubl-preview could not write the bulletins"
  iconv -f CP437 -t UTF-8 "$dir/$date/JUBLDT.ANS" > "$dir/$date/ansi.txt"
  start_in_tmux "file-$date" "$dir/$date" sh -c "printf '\033[H\033[2J'; cat ansi.txt"
  start_in_tmux "show-$date" "$dir/$date/show" "$PREVIEW" --show "$date"
done
for date in "${dates[@]}"; do
  wait_for_title "file-$date" ended || fail "$date: the file was not shown"
  coloured_screen "file-$date" > "$dir/$date/file.screen"
  screen_becomes "show-$date" "$dir/$date/file.screen" || fail "$date: --show differs from the file (above)"
done
bulletin="$dir/07-01-2020/file.screen"

# A shell that notes the terminal's modes before and after the preview.
show_script() {
  cat > "$dir/show.sh" <<SCRIPT
echo before-preview
stty -g > before
"$PREVIEW" --show 07-01-2020
echo \$? > shown
stty -g > after
echo after-preview
SCRIPT
}

new_case restore
show_script
start_in_tmux "$case_name" "$dir" bash show.sh
poll_until 10 program_is waiting || fail "jubl-preview does not wait for a key"
screen_becomes "$case_name" "$bulletin" || fail "the bulletin is not shown (above)"
grep -q before-preview "$dir/.screen" && fail "the bulletin is not drawn on a screen of its own"
[ -e "$dir/shown" ] && fail "jubl-preview ended before a key was pressed"
press Up
wait_for_end "the shell"
after=$(screen_text "$case_name" -e)
[ "$(cat "$dir/shown" 2>/dev/null)" = 0 ] || fail "exit status $(cat "$dir/shown" 2>/dev/null), expected 0"
[ "$(cat "$dir/before")" = "$(cat "$dir/after")" ] || fail "terminal modes changed: $(cat "$dir/before") -> $(cat "$dir/after")"
grep -q before-preview <<<"$after" || fail "the screen from before the preview is not back"
grep -q after-preview <<<"$after" || fail "the shell did not go on after the preview"
grep -q $'\e\\[' <<<"$after" && fail "colours left set after the preview: $(cat -v <<<"$after")"

# SIGTERM while the bulletin is up: the same terminal and screen come back.
new_case signal
show_script
start_in_tmux "$case_name" "$dir" bash show.sh
poll_until 10 program_is waiting || fail "jubl-preview does not wait for a key"
kill -TERM "$program_pid"
wait_for_end "the shell"
after=$(screen_text "$case_name" -e)
[ "$(cat "$dir/shown" 2>/dev/null)" = 143 ] || fail "exit status after SIGTERM $(cat "$dir/shown" 2>/dev/null), expected 143"
[ "$(cat "$dir/before")" = "$(cat "$dir/after")" ] || fail "terminal modes changed by SIGTERM"
grep -q before-preview <<<"$after" || fail "the screen from before the preview is not back after SIGTERM"
grep -q $'\e\\[' <<<"$after" && fail "colours left set after SIGTERM: $(cat -v <<<"$after")"

# Ctrl-Z in a shell with job control gives the shell its screen back; fg shows
# the bulletin whole again, and a key still ends the preview.
new_case stop
tmux_do new-session -d -s "$case_name" -x 80 -y 25 "cd $(printf %q "$dir") && exec bash --norc --noprofile -i"
tmux_do send-keys -t "$case_name" "echo before-preview; sh -c '\"\$0\" --show 07-01-2020; echo \$? > shown' $(printf %q "$PREVIEW")" Enter
poll_until 10 program_is waiting || fail "jubl-preview does not wait for a key"
press C-z
wait_for_screen "$case_name" Stopped || fail "Ctrl-Z did not stop the preview"
grep -q before-preview "$dir/.screen" || fail "the shell's screen is not back while stopped"
tmux_do send-keys -t "$case_name" "clear; fg" Enter
screen_becomes "$case_name" "$bulletin" || fail "the bulletin is not whole after fg (above)"
press Enter
wait_for_file "$dir/shown" || fail "the preview did not end after a key"
[ "$(cat "$dir/shown" 2>/dev/null)" = 0 ] || fail "exit status after a stop $(cat "$dir/shown" 2>/dev/null)"

# A TMPDIR that is no directory is passed over.
new_case tmpdir
for tmpdir in /nonexistent /etc/passwd; do
  TMPDIR=$tmpdir "$PREVIEW" --show 07-01-2020 </dev/null >/dev/null 2>"$dir/tmpdir.err" ||
    fail "TMPDIR=$tmpdir: status $?: $(cat "$dir/tmpdir.err")"
done
# One whose path holds a backslash is a directory like any other.
backslash="$TMPDIR/back\\slash"
mkdir "$backslash"
"$PREVIEW" --show 07-01-2020 </dev/null >"$dir/plain.txt" || fail "--show without a terminal: status $?"
TMPDIR=$backslash "$PREVIEW" --show 07-01-2020 </dev/null >"$dir/backslash.txt" 2>"$dir/tmpdir.err" ||
  fail "TMPDIR=$backslash: status $?: $(cat "$dir/tmpdir.err")"
cmp -s "$dir/plain.txt" "$dir/backslash.txt" || fail "TMPDIR=$backslash: another bulletin: $(cat "$dir/backslash.txt")"
expect_eq "$(ls -A "$backslash")" "" "scratch directories left behind in $backslash"
rmdir "$backslash"

# A terminal smaller than the bulletin: refused, the terminal untouched.
new_case small
E2E_COLUMNS=70 E2E_ROWS=20 start_in_tmux "$case_name" "$dir" sh -c 'stty -g > before; "$0" --show 07-01-2020; s=$?; stty -g > after; exit $s' "$PREVIEW"
wait_for_end jubl-preview
expect_eq "$status" 1 "exit status on a small terminal"
expect_eq "$(cat "$dir/.stderr")" "jubl-preview: --show needs a terminal of at least 80 columns and 25 rows" \
  "message on a small terminal"
[ "$(cat "$dir/before")" = "$(cat "$dir/after")" ] || fail "terminal modes changed on a small terminal"
[ -z "$(tr -d ' \n' < "$dir/.screen")" ] || fail "something was drawn on a small terminal: $(cat "$dir/.screen")"

new_case scratch
expect_eq "$(ls -A "$TMPDIR")" "" "scratch directories left behind"

end_checks "jubl-preview --show"
