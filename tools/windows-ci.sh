#!/usr/bin/env bash
# Windows CI: cross-builds JUBL.EXE, JUBLCFG.EXE and JUBL-PREVIEW.EXE with MinGW-w64
# (the mingw preset), runs the unit tests under Wine, compares what the Windows
# programs write with what the Linux build writes on the same days, byte for byte,
# and builds and checks the release archive. Installs the Debian packages it needs
# when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

tools/install-packages.sh building tests windows

wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
scratch=$(mktemp -d /tmp/jubl-windows-ci.XXXXXX)
# A program that hangs fails its case instead of stopping the run. Under load
# Wine's loader now and then fails to start a program at all (status 127, before
# the program reads anything): that start is tried once more. A script, so that
# faketime can run it too.
cat > "$scratch/run-wine" << EOF
#!/bin/sh
timeout 120 "$wine64" "\$@" && exit 0 || status=\$?
[ "\$status" = 127 ] || exit "\$status"
echo "\$1" >> "$scratch/loader-retries"
exec timeout 120 "$wine64" "\$@"
EOF
chmod +x "$scratch/run-wine"
wine=("$scratch/run-wine")
export WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  "$wineserver" -k 2> /dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

failures=0
retries=0
cases=0
compared=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
step() { echo "== $*"; }

# GoogleTest from Debian's source package, built once for MinGW.
build_googletest() {
  local dir=build-mingw-googletest
  [ -f "$dir/install/lib/cmake/GTest/GTestConfig.cmake" ] && return
  cmake -S /usr/src/googletest -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_INSTALL_PREFIX="$root/$dir/install"
  cmake --build "$dir/build"
  cmake --install "$dir/build"
}

# No DLL to ship: the programs need only what every Windows has.
check_static() {
  local program dll
  for program in build-mingw/generator/JUBL.EXE build-mingw/config/JUBLCFG.EXE build-mingw/preview/JUBL-PREVIEW.EXE; do
    for dll in $(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p'); do
      [[ "$dll" =~ ^(KERNEL32|msvcrt|USER32|ADVAPI32)\.dll$ ]] || fail "$program needs $dll"
    done
  done
}

# Wine's first start in a fresh prefix, once; no later start updates the prefix
# again, which a faked clock would otherwise set off. One server, and Wine's
# own services, stay up for the whole run (a program starting as a lingering
# server stops can lose it), started here apart from any test's output. So is
# Wine's desktop: a program on a pane that starts it, on the pane's terminal,
# takes no key at all half the time. The desktop still ends a few seconds after
# its last program, so a later case may start it again; the console cases'
# retries cover that.
start_wine() {
  mkdir -p "$WINEPREFIX"
  "$wineserver" -p < /dev/null > /dev/null 2>&1
  "$wine64" wineboot --init < /dev/null > /dev/null 2>&1
  echo disable > "$WINEPREFIX/.update-timestamp"
  setsid "$wine64" explorer.exe /desktop < /dev/null > /dev/null 2>&1 &
}

linux_jubl=$root/build/generator/JUBL
linux_jublcfg=$root/build/config/JUBLCFG
linux_preview=$root/build/preview/jubl-preview
windows_jubl=$root/build-mingw/generator/JUBL.EXE
windows_jublcfg=$root/build-mingw/config/JUBLCFG.EXE
windows_preview=$root/build-mingw/preview/JUBL-PREVIEW.EXE

# Both trees, every file byte for byte. Standard output, standard error and the
# screen written as text end each line with CR LF on Windows: that is checked,
# and then taken back. A Linux program's message names a file's Linux path too,
# in brackets, where it differs from the DOS path: a Windows one has no other
# name to give, so the brackets go.
compare_trees() {
  local label=$1 output
  for output in "$scratch/case/win/.stdout" "$scratch/case/win/.stderr" "$scratch/case/win/.screen"; do
    [ -f "$output" ] || continue
    grep -qv $'\r$' "$output" && fail "$label: a line of $(basename "$output") does not end with CR LF"
    sed -i 's/\r$//' "$output"
  done
  [ -f "$scratch/case/lin/.stderr" ] && sed -i -E 's/ \([^() ]+\): /: /' "$scratch/case/lin/.stderr"
  cases=$((cases + 1))
  compared=$((compared + $(find "$scratch/case/lin" -type f | wc -l)))
  diff -r "$scratch/case/lin" "$scratch/case/win" > "$scratch/diff" 2>&1 || {
    fail "$label: the Windows build wrote otherwise"
    head -20 "$scratch/diff" >&2
  }
}

# new_case: two empty trees, lin/ and win/, with the same files to start from.
new_case() {
  rm -rf "$scratch/case"
  mkdir -p "$scratch/case/lin" "$scratch/case/win"
}
both() { for side in lin win; do (cd "$scratch/case/$side" && "$@"); done; }

preview_dates() {
  local year
  for year in 1994 2007 2020; do "$linux_preview" --list "$year" | cut -c1-10; done
  echo 02-29-2000
  echo 12-31-2020
}

# JUBL-PREVIEW.EXE against jubl-preview: every holiday's files, with and without
# the clear-screen prologue.
check_preview() {
  local date clear
  for date in $(preview_dates); do
    for clear in "" --clear; do
      new_case
      (cd "$scratch/case/lin" && mkdir out && "$linux_preview" $clear "$date" out > .stdout)
      (cd "$scratch/case/win" && mkdir out && "${wine[@]}" "$windows_preview" $clear "$date" out > .stdout)
      compare_trees "JUBL-PREVIEW.EXE $clear $date"
    done
  done
  new_case
  (cd "$scratch/case/lin" && "$linux_preview" --list 2020 > .stdout)
  (cd "$scratch/case/win" && "${wine[@]}" "$windows_preview" --list 2020 > .stdout)
  compare_trees "JUBL-PREVIEW.EXE --list 2020"
}

# run_jubl SIDE [WHEN [ARGUMENTS...]]: JUBL in that side's tree, at WHEN
# ("YYYY-MM-DD HH:MM:SS") under libfaketime, or now. The Linux run's clock stands
# still, so a slow start under load cannot log a second later than Windows did.
run_jubl() {
  local side=$1 when=${2:-}
  shift $(($# < 2 ? $# : 2))
  local -a program=("$linux_jubl" "$@")
  [ "$side" = win ] && program=("${wine[@]}" "$windows_jubl" "$@")
  if [ -n "$when" ] && [ "$side" = win ]; then
    program=(faketime "$when" "${program[@]}")
  elif [ -n "$when" ]; then
    program=(faketime -f "$when" "${program[@]}")
  fi
  (cd "$scratch/case/$side" && LC_ALL=C.UTF-8 "${program[@]}" > .screen 2> .stderr; echo $? > .status) || true
}

# The moment of the Windows run: the one its ERRORS.DAT entry names, else `now`.
logged_moment() {
  local log=$scratch/case/win/ERRORS.DAT
  [ -f "$log" ] || { echo "$1"; return; }
  tr -d '\r' < "$log" | sed -n 's/^Error [12] - Created at \(..:..:..\) on this \(..\)-\(..\)-\(....\)\.$/\4-\2-\3 \1/p' | tail -1
}

# jubl_case LABEL SETTINGS [WHEN [ARGUMENTS...]]: JUBL.EXE and JUBL in a
# directory with a JUBLDT.DAT of SETTINGS (none when empty) and a BBS directory;
# the Linux run at the moment the Windows run logged, or saw.
jubl_case() {
  local label=$1 settings=$2 when=${3:-} now
  shift $(($# < 3 ? $# : 3))
  new_case
  both mkdir BBS
  [ -n "$settings" ] && both sh -c 'printf "%b" "$1" > JUBLDT.DAT' sh "$settings"
  now=$(date '+%Y-%m-%d %H:%M:%S')
  run_jubl win "$when" "$@"
  run_jubl lin "$(logged_moment "${when:-$now}")" "$@"
  compare_trees "JUBL.EXE $label"
}

check_jubl() {
  jubl_case today 'BBS\\DAY.ANS\r\nBBS\\DAY.ASC\r\nBBS\\DAY.RIP\r\nY\r\n'
  jubl_case "Season's Greetings" 'BBS\\DAY.ANS\r\nBBS\\DAY.ASC\r\nBBS\\DAY.RIP\r\nY\r\n' '2020-12-25 10:00:00'
  jubl_case Easter 'BBS\\DAY.ANS\r\nBBS\\DAY.ASC\r\nBBS\\DAY.RIP\r\nn\r\n' '2020-04-12 23:59:30'
  jubl_case "a plain day" 'BBS\\DAY.ANS\r\n\r\nBBS\\DAY.RIP\r\nY\r\n' '2020-12-31 06:00:00'
  jubl_case "a missing directory" 'NOPE\\DAY.ANS\r\nBBS\\DAY.ASC\r\nBBS\\DAY.RIP\r\nY\r\n' '2020-07-01 04:05:06'
  jubl_case "no settings" '' '2020-07-01 04:05:06'
  jubl_case "--calendar=rules at Easter 2027" 'BBS\\DAY.ANS\r\nBBS\\DAY.ASC\r\nBBS\\DAY.RIP\r\nY\r\n' \
    '2027-03-28 09:00:00' --calendar=rules
  jubl_case "--calendar=rules on Canada Day 2031" 'BBS\\DAY.ANS\r\nBBS\\DAY.ASC\r\nBBS\\DAY.RIP\r\nY\r\n' \
    '2031-07-01 09:00:00' --calendar=rules
  jubl_case "a wrong option" '' '2020-07-01 04:05:06' --calendar=moon
  check_answer "JUBL.EXE --version" "$linux_jubl" --version "$windows_jubl" --version
  check_answer "JUBL.EXE /?" "$linux_jubl" --help "$windows_jubl" "/?"
  check_answer "JUBLCFG.EXE /?" "$linux_jublcfg" --help "$windows_jublcfg" "/?"
  check_answer "JUBL-PREVIEW.EXE /?" "$linux_preview" --help "$windows_preview" "/?"
}

# check_answer LABEL LINUX ARGUMENT WINDOWS ARGUMENT: the Windows program answers
# its argument as the Linux one answers its own.
check_answer() {
  new_case
  (cd "$scratch/case/lin" && "$2" "$3" > .stdout; echo $? > .status)
  (cd "$scratch/case/win" && "${wine[@]}" "$4" "$5" > .stdout; echo $? > .status) || true
  compare_trees "$1"
}

# Under Wine a link is the Unix side's symbolic link, which no Windows program
# can make: link_case LABEL SETUP OUTCOME sets one up for BBS\MISC with the
# shell command SETUP, in a tree where REAL is the directory it points to, and
# runs JUBL.EXE, which must have "followed" it or "refused" it. Wine tells the
# owner of a link's target, not of the link itself.
link_case() {
  local label=$1 setup=$2 outcome=$3 dir=$scratch/case/win
  new_case
  (cd "$dir" && mkdir BBS REAL && sh -c "$setup" &&
    printf 'BBS\\MISC\\DAY.ANS\r\nBBS\\MISC\\DAY.ASC\r\nBBS\\MISC\\DAY.RIP\r\nY\r\n' > JUBLDT.DAT)
  run_jubl win '2020-07-01 10:00:00'
  cases=$((cases + 1))
  case $outcome,$(cat "$dir/.status") in
    followed,0) [ -s "$dir/REAL/DAY.ANS" ] || fail "JUBL.EXE $label: no DAY.ANS where the link points" ;;
    refused,1)
      [ -z "$(ls -A "$dir/REAL")" ] || fail "JUBL.EXE $label: wrote where the link points"
      grep -q 'not followed' "$dir/.stderr" || fail "JUBL.EXE $label: no cause on standard error"
      ;;
    *) fail "JUBL.EXE $label: exit status $(cat "$dir/.status"), not $outcome" ;;
  esac
}

check_links() {
  link_case "with a link of its user in a private directory" 'ln -s ../REAL BBS/MISC' followed
  link_case "with a link in a directory others can write" 'chmod 777 BBS && ln -s ../REAL BBS/MISC' refused
  if [ "$(id -u)" = 0 ]; then
    link_case "with a link to another user's directory" 'chown nobody REAL && ln -s ../REAL BBS/MISC' refused
  fi
}

# bulletin_link_case LABEL SETUP OUTCOME: as link_case, for a bulletin BBS\FL.ANS
# that is a link to ELSEWHERE/T.ANS. The link itself is never renamed, removed
# or written through: "followed" replaces T.ANS in its own directory, "refused"
# leaves it as it was; either way FL.ANS stays the link and nothing else is left.
bulletin_link_case() {
  local label=$1 setup=$2 outcome=$3 dir=$scratch/case/win
  new_case
  (cd "$dir" && mkdir BBS ELSEWHERE && printf 'old\r\n' > ELSEWHERE/T.ANS && sh -c "$setup" &&
    printf 'BBS\\FL.ANS\r\n\r\n\r\nN\r\n' > JUBLDT.DAT)
  run_jubl win '2020-07-01 10:00:00'
  cases=$((cases + 1))
  [ -L "$dir/BBS/FL.ANS" ] || fail "JUBL.EXE $label: BBS\\FL.ANS is no longer the link"
  [ "$(ls -A "$dir/BBS")" = FL.ANS ] || fail "JUBL.EXE $label: BBS holds $(ls -A "$dir/BBS" | tr '\n' ' ')"
  [ "$(ls -A "$dir/ELSEWHERE")" = T.ANS ] || fail "JUBL.EXE $label: ELSEWHERE holds $(ls -A "$dir/ELSEWHERE" | tr '\n' ' ')"
  case $outcome,$(cat "$dir/.status") in
    followed,0) [ "$(cat "$dir/ELSEWHERE/T.ANS")" != $'old\r' ] || fail "JUBL.EXE $label: T.ANS not replaced" ;;
    refused,1)
      [ "$(cat "$dir/ELSEWHERE/T.ANS")" = $'old\r' ] || fail "JUBL.EXE $label: T.ANS changed"
      grep -q 'not followed' "$dir/.stderr" || fail "JUBL.EXE $label: no cause on standard error"
      ;;
    *) fail "JUBL.EXE $label: exit status $(cat "$dir/.status"), not $outcome" ;;
  esac
}

# refused_path_case LABEL PATH CAUSE: JUBL.EXE with PATH (printf's escapes) as
# its ANSI bulletin is an Error 1 with CAUSE, and makes no file in BBS.
refused_path_case() {
  local label=$1 path=$2 cause=$3 dir=$scratch/case/win
  new_case
  (cd "$dir" && mkdir BBS && printf "$path"'\r\n\r\n\r\nN\r\n' > JUBLDT.DAT)
  run_jubl win '2020-07-01 10:00:00'
  cases=$((cases + 1))
  [ "$(cat "$dir/.status")" = 1 ] || fail "JUBL.EXE $label: exit status $(cat "$dir/.status"), not 1"
  grep -qF "$cause" "$dir/.stderr" || fail "JUBL.EXE $label: standard error is '$(cat "$dir/.stderr")'"
  [ -z "$(ls -A "$dir/BBS")" ] || fail "JUBL.EXE $label: made $(ls -A "$dir/BBS")"
}

check_bulletin_links_and_devices() {
  bulletin_link_case "with a bulletin that is a link of its user in a private directory" \
    'ln -s ../ELSEWHERE/T.ANS BBS/FL.ANS' followed
  bulletin_link_case "with a bulletin that is a link in a directory others can write" \
    'ln -s ../ELSEWHERE/T.ANS BBS/FL.ANS && chmod 777 BBS' refused
  refused_path_case "with a character device as a bulletin" 'Z:\\dev\\zero' 'a device, not a file'
  local device
  for device in 'COM\271' 'COM\262' 'COM\263' 'LPT\271' 'LPT\262' 'LPT\263'; do
    refused_path_case "with the device name $device" "BBS\\\\$device.ANS" 'a DOS device name, not a file'
  done
}

# jublcfg_case LABEL KEYS [SETUP]: JUBLCFG.EXE and JUBLCFG with the same key script.
jublcfg_case() {
  local label=$1 keys=$2 setup=${3:-true} side
  new_case
  both sh -c "$setup"
  for side in lin win; do
    local -a program=("$linux_jublcfg")
    [ "$side" = win ] && program=("${wine[@]}" "$windows_jublcfg")
    (cd "$scratch/case/$side" && printf "%b" "$keys" | LC_ALL=C.UTF-8 "${program[@]}" > .screen 2> .stderr
      echo $? > .status) || true
  done
  compare_trees "JUBLCFG.EXE $label"
}

# Wine's console shows no form to a test; the key script stands in for the
# keyboard, and the screen is the text the form leaves.
check_jublcfg() {
  jublcfg_case defaults '\r\r\r\ry'
  jublcfg_case editing '\x7f\x7f\x7fTXT\x1b[D\x1b[D\x1b[D\x1b[D\x1b[2~_\x1b[2~\x1b[H\x1b[3~\x1b[3~\t\x1b[HD:\x1b[Zxn\ry'
  jublcfg_case restart '\r\r\r\rn\r\r\r\ry'
  jublcfg_case "an early end" '\r\r'
  jublcfg_case Ctrl-C 'a\x03'
  jublcfg_case "a read-only JUBLDT.DAT" '\r\r\r\ry' 'printf "kept\r\n" > JUBLDT.DAT && chmod 444 JUBLDT.DAT'
}

# On a console: each program in an 80 x 25 pane of a private tmux server, which
# Wine's console draws on; the panes' text compared with the Linux programs'.
tmux_socket=jubl-windows-ci-$$
tmux_do() { tmux -L "$tmux_socket" -f /dev/null "$@"; }
stop_tmux() { tmux_do kill-server > /dev/null 2>&1 || true; }

# within TENTHS TEST: whether TEST holds within TENTHS tenths of a second.
within() {
  local tenths=$1 test=$2
  for _ in $(seq 1 "$tenths"); do
    eval "$test" && return 0
    sleep 0.1
  done
  return 1
}
pane_shows() { tmux_do capture-pane -p -t "$1" | grep -qF "$2"; }
pane_changed() { ! tmux_do capture-pane -p -t "$1" | cmp -s - "$2/.first-screen" || [ -s "$2/.status" ]; }

# on_console SIDE DIR SHOWN KEYS COMMAND: runs COMMAND in DIR in the pane SIDE;
# once the pane shows SHOWN its screen is kept and KEYS are typed one at a time,
# as an operator types; then the screen it ends with is kept too. Returns 1 when
# the first key changes nothing, 2 when the program does not show or end.
on_console() {
  local side=$1 dir=$2 shown=$3 keys=$4 command=$5 key first=true
  tmux_do new-session -d -s "$side" -x 80 -y 25 \
    "cd $(printf %q "$dir") && LC_ALL=C.UTF-8 $command 2> .stderr; echo \$? > .status; exec sleep 600"
  within 150 "pane_shows $side $(printf %q "$shown")" || return 2
  tmux_do capture-pane -p -t "$side" > "$dir/.first-screen"
  for key in $keys; do
    tmux_do send-keys -t "$side" "$key"
    if $first; then
      within 30 "pane_changed $side $(printf %q "$dir")" || return 1
      first=false
    fi
    sleep 0.3
  done
  within 150 "[ -s $(printf %q "$dir/.status") ]" || return 2
  tmux_do capture-pane -p -t "$side" > "$dir/.last-screen"
}

# console_case LABEL SETUP SHOWN KEYS [PREFIX...] -- LINUX WINDOWS [ARGUMENTS...]:
# the Linux program, and the Windows one under Wine, on consoles in trees made by
# the shell command SETUP, each run by PREFIX (faketime, say) when given. Should
# Wine's console in a pane take no key at all, whatever the program and however
# long the key waits (as when Wine's desktop starts with the program), or now and
# then end a program before it draws anything, with no cause and no log, the
# Windows run is tried again, each retry counted and reported. Six such tries in
# a row are a failure: that is far likelier a program that reads no key or never
# gets to its screen.
console_case() {
  local label=$1 setup=$2 shown=$3 keys=$4 side command attempt outcome
  shift 4
  local -a prefix=()
  while [ "$1" != -- ]; do prefix+=("$1"); shift; done
  local linux=$2 windows=$3
  shift 3
  new_case
  for side in lin win; do
    local dir=$scratch/case/$side
    local -a program=("${prefix[@]}" "$linux" "$@")
    [ "$side" = win ] && program=("${prefix[@]}" "$wine64" "$windows" "$@")
    printf -v command '%q ' "${program[@]}"
    for attempt in 1 2 3 4 5 6; do
      rm -rf "$dir" && mkdir "$dir" && (cd "$dir" && sh -c "$setup")
      outcome=0
      on_console "$side" "$dir" "$shown" "$keys" "$command" || outcome=$?
      tmux_do kill-session -t "$side" > /dev/null 2>&1 || true
      [ "$side" = win ] && [ "$outcome" != 0 ] || break
      if [ "$outcome" = 1 ]; then
        echo "($label: Wine's console took no key in try $attempt)"
      else
        echo "($label: Wine's console did not show '$shown' or did not end in try $attempt)"
      fi
      retries=$((retries + 1))
    done
    case $outcome in
      1) fail "$label: $side took no key (in $attempt tries)" ;;
      2) fail "$label: $side did not show '$shown' or did not end" ;;
    esac
  done
  stop_tmux
  compare_trees "$label on a console"
}

check_consoles() {
  trap 'stop_tmux; cleanup' EXIT
  # Wine's console makes other keys of some of the terminal's sequences for the
  # cursor and editing keys; the key map's tests cover those.
  local typing="BSpace BSpace BSpace T X T Enter Enter Enter n Enter y"
  local settings='printf "BBS\\\\DAY.ANS\r\nBBS\\\\DAY.ASC\r\nBBS\\\\DAY.RIP\r\nY\r\n" > JUBLDT.DAT && mkdir BBS'
  console_case "JUBLCFG.EXE" true Configuration "Enter Enter Enter Enter y" -- "$linux_jublcfg" "$windows_jublcfg"
  console_case "JUBLCFG.EXE typing" true Configuration "$typing" -- "$linux_jublcfg" "$windows_jublcfg"
  console_case "JUBLCFG.EXE and Ctrl-C" true Configuration "a C-c" -- "$linux_jublcfg" "$windows_jublcfg"
  console_case "JUBL-PREVIEW.EXE --show" true happy "Enter" -- "$linux_preview" "$windows_preview" --show 07-01-2020
  console_case "JUBL.EXE" "$settings" Finished "" faketime "2020-07-01 10:00:00" -- "$linux_jubl" "$windows_jubl"
  # Text that is not ASCII, from a pack's UTF-8, shows on the console as written:
  # a year's holidays, a pack's check, and a cause on standard error.
  local quebec="cp $(printf %q "$root/packs/quebec.toml") QUEBEC.TOML"
  local bad="printf '[[holiday]]\\nkey = \"fete\"\\nname = \"Fête\"\\ndate = \"deuxième lundi de juin\"\\n' > BAD.TOML"
  local stderr_on_console=(sh -c 'exec "$@" 2>&1' sh)
  console_case "JUBL-PREVIEW.EXE --list with Quebec's pack" "$quebec" "Fête nationale du Québec" "" -- \
    "$linux_preview" "$windows_preview" --holidays=QUEBEC.TOML --list 2027
  console_case "JUBL-PREVIEW.EXE --check of Quebec's pack" "$quebec" "Québec" "" -- \
    "$linux_preview" "$windows_preview" --check QUEBEC.TOML
  console_case "JUBL-PREVIEW.EXE --check with a cause" "$bad" "deuxième" "" "${stderr_on_console[@]}" -- \
    "$linux_preview" "$windows_preview" --check BAD.TOML
}

# The archive unpacks, as its texts say, into C:\BBS as C:\BBS\JUBL: the
# stripped programs, their texts for Windows and the licences.
check_archive() {
  local archive dir=$WINEPREFIX/drive_c/BBS/JUBL
  archive=$(tools/windows-zip.sh build-mingw "$scratch/archive")
  unzip -tq "$archive" > /dev/null || fail "$archive does not test whole"
  unzip -q "$archive" -d "$WINEPREFIX/drive_c/BBS"
  for file in JUBL.EXE JUBLCFG.EXE JUBL-PREVIEW.EXE README.TXT WINDOWS.TXT JUBL.TXT JUBLCFG.TXT JUBL-PREVIEW.TXT LICENSE.TXT; do
    [ -s "$dir/$file" ] || fail "$(basename "$archive") has no JUBL\\$file"
  done
  for file in "$dir"/*.EXE; do
    x86_64-w64-mingw32-objdump -t "$file" | grep -q 'no symbols' || fail "$(basename "$file") is not stripped"
  done
  for file in "$dir"/*.TXT; do
    grep -qv $'\r$' "$file" && fail "a line of $(basename "$file") does not end with CR LF"
  done
  for pack in packs/*.toml; do
    name=$(basename "$pack" | tr '[:lower:]' '[:upper:]')
    "${wine[@]}" "$dir/JUBL-PREVIEW.EXE" --check "C:\\BBS\\JUBL\\PACKS\\$name" > /dev/null 2>&1 ||
      fail "the archive's JUBL-PREVIEW.EXE --check PACKS\\$name fails"
  done
  grep -q $'\x08' "$dir/JUBL.TXT" && fail "JUBL.TXT holds overstrikes"
  grep -Eqw 'apt|apt-get|cmake|sudo' "$dir/README.TXT" "$dir/WINDOWS.TXT" && fail "README.TXT or WINDOWS.TXT speaks of Linux tools"
  for notice in "MIT License" "GCC RUNTIME LIBRARY EXCEPTION" "winpthreads" "License: ZPL-2.1"; do
    grep -q "$notice" "$dir/LICENSE.TXT" || fail "LICENSE.TXT lacks \"$notice\""
  done
  check_answer "the archive's JUBL.EXE --version" "$linux_jubl" --version "$dir/JUBL.EXE" --version
  check_documented_commands "$dir"
  echo "$archive: $(unzip -Z1 "$archive" | wc -l) entries"
}

# documented_command FILE: the command that FILE's Task Scheduler line runs.
documented_command() { tr -d '\r' < "$1" | sed -n 's/.*\/TR "cmd \/c \(.*\)"$/\1/p'; }

# getting_started FILE: the commands of FILE's "Getting started", one a line.
getting_started() { tr -d '\r' < "$1" | sed -n '/^Getting started/,/^Both programs/s/^       \([^ ].*\)$/\1/p'; }

# The commands README.TXT and WINDOWS.TXT give, run by Windows' own command
# interpreter: "Getting started" step by step on the freshly unpacked folder,
# the form filled in with its defaults; then the nightly run, as the batch line
# and as the Task Scheduler line have it.
check_documented_commands() {
  local dir=$1 scheduled line form= first_run=
  scheduled=$(documented_command "$dir/README.TXT")
  [ -n "$scheduled" ] || fail "README.TXT has no Task Scheduler line"
  [ "$scheduled" = "$(documented_command "$dir/WINDOWS.TXT")" ] || fail "README.TXT and WINDOWS.TXT schedule different commands"
  while read -r line; do
    if [ -z "$first_run" ] && [[ $form != *JUBLCFG.EXE ]]; then form+="${form:+ && }$line"; else first_run+="${first_run:+ && }$line"; fi
  done < <(getting_started "$dir/README.TXT")
  [[ $form == *JUBLCFG.EXE && $first_run == *"JUBL.EXE --calendar=rules" ]] ||
    fail "README.TXT's Getting started does not fill in the form and then run JUBL.EXE: $form; $first_run"
  printf '\r\r\r\ry' | "${wine[@]}" cmd /c "$form" > /dev/null 2>&1 || fail "cmd /c \"$form\" did not end with 0"
  [ -s "$dir/JUBLDT.DAT" ] || fail "JUBLCFG.EXE in C:\\BBS\\JUBL wrote no JUBLDT.DAT"
  local command
  for command in "$first_run" 'cd /d C:\BBS\JUBL && JUBL.EXE --calendar=rules' "$scheduled"; do
    rm -f "$WINEPREFIX"/drive_c/BBS/MISC/* "$dir/JUBL.LOG"
    "${wine[@]}" cmd /c "$command" > /dev/null 2>&1 || fail "cmd /c \"$command\" did not end with 0"
    for file in JUBLDT.ANS JUBLDT.ASC JUBLDT.RIP; do
      [ -s "$WINEPREFIX/drive_c/BBS/MISC/$file" ] || fail "cmd /c \"$command\" wrote no C:\\BBS\\MISC\\$file"
    done
  done
  [ -s "$dir/JUBL.LOG" ] || fail "cmd /c \"$scheduled\" wrote no JUBL.LOG"
  [ ! -e "$dir/ERRORS.DAT" ] || fail "the documented commands logged an error"
}

step "GoogleTest for MinGW"
build_googletest
step "cross-build (mingw preset)"
cmake --preset mingw > /dev/null
cmake --build --preset mingw
check_static
step "Linux build to compare with"
[ -f build/CMakeCache.txt ] || cmake --preset default > /dev/null
cmake --build --preset default --target JUBL JUBLCFG jubl-preview
step "Wine's first start"
start_wine
step "unit tests under Wine"
ctest --preset mingw || fail "unit tests under Wine"
step "JUBL-PREVIEW.EXE against jubl-preview"
check_preview
step "JUBL.EXE against JUBL"
check_jubl
step "JUBL.EXE and links"
check_links
step "JUBL.EXE with bulletins that are links or devices"
check_bulletin_links_and_devices
step "JUBLCFG.EXE against JUBLCFG"
check_jublcfg
step "the programs on Wine's console against the Linux ones on a terminal"
check_consoles
step "release archive"
check_archive

loader_retries=0
[ -f "$scratch/loader-retries" ] && loader_retries=$(wc -l < "$scratch/loader-retries")
if [ "$failures" -gt 0 ]; then
  echo "windows-ci: $failures failure(s); $retries retries for Wine's console taking no key or ending early," \
    "$loader_retries for its loader" >&2
  exit 1
fi
echo "windows-ci: all passed ($compared files in $cases cases compared with the Linux build's;" \
  "$retries retries for Wine's console taking no key or ending early, $loader_retries for its loader)"
