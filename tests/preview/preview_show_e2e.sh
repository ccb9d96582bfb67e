#!/usr/bin/env bash
# jubl-preview --show in an 80x25 tmux pane: each holiday's ANSI bulletin looks as
# it does when tmux itself is sent the file, a key ends the preview, and the
# terminal is left as it was (modes, colours and screen).
set -u
PREVIEW=$(realpath "$1")
. "$(dirname "$0")/../e2e/tmux_harness.sh"
need_tool tmux tmux
need_tool iconv libc-bin

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

dir=$(mktemp -d)
trap 'stop_tmux; rm -rf "$dir" "$E2E_CONF"' EXIT

# One day of each holiday and a plain day: the preview's screen against the ANSI
# file as tmux shows it, letter for letter.
for date in 07-08-2020 11-11-2020 12-24-2020 01-01-2020 07-01-2020 04-12-2020 09-07-2020 10-12-2020 \
  05-25-2020 08-03-2020 03-03-2020; do
  mkdir "$dir/$date"
  "$PREVIEW" "$date" "$dir/$date" >/dev/null || fail "$date: jubl-preview could not write the bulletins"
  iconv -f CP437 -t UTF-8 "$dir/$date/JUBLDT.ANS" > "$dir/$date/ansi.txt"
  start_in_tmux "file-$date" "$dir/$date" sh -c "printf '\033[H\033[2J'; cat ansi.txt; sleep 600"
  start_in_tmux "show-$date" "$dir/$date" "$PREVIEW" --show "$date"
done
sleep 1
for date in "$dir"/??-??-????; do
  date=$(basename "$date")
  [ "$(screen_text "show-$date")" = "$(screen_text "file-$date")" ] ||
    fail "$date: --show differs from the file: $(diff <(screen_text "file-$date") <(screen_text "show-$date"))"
done

# A shell that notes the terminal's modes before and after the preview.
cat > "$dir/show.sh" <<SCRIPT
echo before-preview
stty -g > before
"$PREVIEW" --show 07-01-2020
echo \$? > shown
stty -g > after
echo after-preview
SCRIPT
start_in_tmux restore "$dir" bash show.sh
sleep 1
shown=$(screen_text restore)
[ "$(head -n 5 <<<"$shown")" = "$(screen_text show-07-01-2020 | head -n 5)" ] || fail "the bulletin is not shown: $shown"
grep -q before-preview <<<"$shown" && fail "the bulletin is not drawn on a screen of its own"
[ -e "$dir/shown" ] && fail "jubl-preview ended before a key was pressed"

tmux_do send-keys -t restore Up
wait_for_file "$dir/.status" || fail "the shell did not end after the key"
after=$(screen_text restore -e)
[ "$(cat "$dir/shown" 2>/dev/null)" = 0 ] || fail "exit status $(cat "$dir/shown" 2>/dev/null), expected 0"
[ "$(cat "$dir/before")" = "$(cat "$dir/after")" ] || fail "terminal modes changed: $(cat "$dir/before") -> $(cat "$dir/after")"
grep -q before-preview <<<"$after" || fail "the screen from before the preview is not back"
grep -q after-preview <<<"$after" || fail "the shell did not go on after the preview"
grep -q $'\e\\[' <<<"$after" && fail "colours left set after the preview: $(cat -v <<<"$after")"

# SIGTERM while the bulletin is up: the same terminal and screen come back.
mkdir "$dir/signal"
cat > "$dir/signal/show.sh" <<SCRIPT
echo before-preview
stty -g > before
sh -c 'echo \$\$ > pid; exec "\$0" --show 07-01-2020' "$PREVIEW"
echo \$? > shown
stty -g > after
echo after-preview
SCRIPT
start_in_tmux signal "$dir/signal" bash show.sh
sleep 1
kill -TERM "$(cat "$dir/signal/pid")"
wait_for_file "$dir/signal/.status" || fail "the shell did not end after SIGTERM"
after=$(screen_text signal -e)
[ "$(cat "$dir/signal/shown" 2>/dev/null)" = 143 ] || fail "exit status after SIGTERM $(cat "$dir/signal/shown" 2>/dev/null), expected 143"
[ "$(cat "$dir/signal/before")" = "$(cat "$dir/signal/after")" ] || fail "terminal modes changed by SIGTERM"
grep -q before-preview <<<"$after" || fail "the screen from before the preview is not back after SIGTERM"
grep -q $'\e\\[' <<<"$after" && fail "colours left set after SIGTERM: $(cat -v <<<"$after")"

# Ctrl-Z in a shell with job control gives the shell its screen back; fg shows
# the bulletin whole again, and a key still ends the preview.
mkdir "$dir/stop"
tmux_do new-session -d -s stop -x 80 -y 25 "cd $(printf %q "$dir/stop") && exec bash --norc --noprofile -i"
tmux_do send-keys -t stop "echo before-preview; sh -c '\"\$0\" --show 07-01-2020; echo \$? > shown' $(printf %q "$PREVIEW")" Enter
sleep 1
tmux_do send-keys -t stop C-z
sleep 0.5
grep -q Stopped <<<"$(screen_text stop)" || fail "Ctrl-Z did not stop the preview: $(screen_text stop)"
grep -q before-preview <<<"$(screen_text stop)" || fail "the shell's screen is not back while stopped"
tmux_do send-keys -t stop "clear; fg" Enter
sleep 1
[ "$(screen_text stop)" = "$(screen_text show-07-01-2020)" ] ||
  fail "the bulletin is not whole after fg: $(diff <(screen_text show-07-01-2020) <(screen_text stop))"
tmux_do send-keys -t stop Enter
wait_for_file "$dir/stop/shown" || fail "the preview did not end after a key"
[ "$(cat "$dir/stop/shown" 2>/dev/null)" = 0 ] || fail "exit status after a stop $(cat "$dir/stop/shown" 2>/dev/null)"

# A TMPDIR that is no directory is passed over.
for tmpdir in /nonexistent /etc/passwd; do
  TMPDIR=$tmpdir "$PREVIEW" --show 07-01-2020 </dev/null >/dev/null 2>"$dir/tmpdir.err" ||
    fail "TMPDIR=$tmpdir: status $?: $(cat "$dir/tmpdir.err")"
done

# A terminal smaller than the bulletin: refused, the terminal untouched.
mkdir "$dir/small"
E2E_COLUMNS=70 E2E_ROWS=20 start_in_tmux small "$dir/small" sh -c 'stty -g > before; "$0" --show 07-01-2020; s=$?; stty -g > after; exit $s' "$PREVIEW"
wait_for_file "$dir/small/.status" || fail "the small-terminal preview did not end"
[ "$(cat "$dir/small/.status")" = 1 ] || fail "exit status on a small terminal $(cat "$dir/small/.status"), expected 1"
[ "$(cat "$dir/small/.stderr")" = "jubl-preview: --show needs a terminal of at least 80 columns and 25 rows" ] ||
  fail "message on a small terminal: $(cat "$dir/small/.stderr")"
[ "$(cat "$dir/small/before")" = "$(cat "$dir/small/after")" ] || fail "terminal modes changed on a small terminal"
[ -z "$(screen_text small | tr -d ' \n')" ] || fail "something was drawn on a small terminal: $(screen_text small)"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "jubl-preview --show checks passed"
