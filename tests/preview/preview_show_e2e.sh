#!/usr/bin/env bash
# jubl-preview --show in an 80x25 tmux pane: the bulletin is drawn, a key ends it,
# and the terminal is left as it was (modes, colours and screen).
set -u
PREVIEW=$(realpath "$1")
. "$(dirname "$0")/../e2e/tmux_harness.sh"
need_tool tmux tmux

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

dir=$(mktemp -d)
trap 'stop_tmux; rm -rf "$dir" "$E2E_CONF"' EXIT
"$PREVIEW" 07-01-2020 "$dir" >/dev/null || fail "jubl-preview could not write the bulletins"
# The first rows as the console draws the ANSI file, as plain text.
expected=$("$PREVIEW" --show 07-01-2020 | head -n 3)

# A shell that notes the terminal's modes before and after the preview.
cat > "$dir/show.sh" <<SCRIPT
echo before-preview
stty -g > before
"$PREVIEW" --show 07-01-2020
echo \$? > shown
stty -g > after
echo after-preview
SCRIPT
start_in_tmux show "$dir" bash show.sh
sleep 1
shown=$(screen_text show)
[ "$(head -n 3 <<<"$shown")" = "$expected" ] || fail "screen shows: $(head -n 3 <<<"$shown"), expected: $expected"
grep -q before-preview <<<"$shown" && fail "the bulletin is not drawn on a screen of its own"
[ -e "$dir/shown" ] && fail "jubl-preview ended before a key was pressed"

tmux -L "$E2E_SOCKET" send-keys -t show x
wait_for_file "$dir/.status" || fail "the shell did not end after the key"
after=$(screen_text show -e)
[ "$(cat "$dir/shown" 2>/dev/null)" = 0 ] || fail "exit status $(cat "$dir/shown" 2>/dev/null), expected 0"
[ "$(cat "$dir/before")" = "$(cat "$dir/after")" ] || fail "terminal modes changed: $(cat "$dir/before") -> $(cat "$dir/after")"
grep -q before-preview <<<"$after" || fail "the screen from before the preview is not back"
grep -q after-preview <<<"$after" || fail "the shell did not go on after the preview"
grep -q $'\e\\[[0-9;]*[34][0-7]m' <<<"$(sed -n '/after-preview/,$p' <<<"$after")" &&
  fail "colours left set after the preview"
grep -q CanadaDay <<<"$after" && fail "the bulletin is still on the screen"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "jubl-preview --show checks passed"
