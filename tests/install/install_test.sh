#!/usr/bin/env bash
# Installs the build, stripped, into a temporary prefix and checks the tree and the
# manual pages.
# Usage: install_test.sh BUILD_DIR PROGRAM...
set -u
build_dir=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
shift
programs=("$@")

for tool in man:man-db groff:groff-base readelf:binutils; do
  command -v "${tool%%:*}" >/dev/null 2>&1 && continue
  if [ "${CI:-}" = true ]; then
    echo "FAIL: ${tool%%:*} is missing (Debian package ${tool#*:})"
    exit 1
  fi
  echo "SKIP: ${tool%%:*} is missing (install the Debian package ${tool#*:})"
  exit 77
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cmake --install "$build_dir" --prefix "$prefix" --strip >/dev/null || fail "cmake --install --strip failed"

# expect_link DIR NAME: DIR/NAME exists and DIR/lower-case NAME links to it.
expect_link() {
  local dir=$1 name=$2 lower
  lower=$(printf %s "$name" | tr '[:upper:]' '[:lower:]')
  [ -f "$dir/$name" ] || fail "$dir/$name not installed"
  [ "$(readlink "$dir/$lower")" = "$name" ] || fail "$dir/$lower does not link to $name"
}

for program in "${programs[@]}"; do
  expect_link "$prefix/bin" "$program"
  [ -x "$prefix/bin/$program" ] || fail "$program is not executable"
done
# Stripped, and nothing points back into the build or source tree: no run path, no
# absolute link, no text file naming them. (Sanitizer builds keep source names in
# their reports' data, so binaries are not searched for names.)
for program in "${programs[@]}" jubl-preview; do
  readelf -S "$prefix/bin/$program" | grep -q -E '\.(symtab|debug_info)\b' && fail "$program is not stripped"
  readelf -d "$prefix/bin/$program" | grep -q -E '\((RPATH|RUNPATH)\)' && fail "$program has a run path"
done
absolute_links=$(find "$prefix" -type l -lname '/*')
[ -z "$absolute_links" ] || fail "absolute links: $absolute_links"
for tree in "$build_dir" "$source_dir"; do
  grep -r -l -I -F "$tree" "$prefix" && fail "installed files name $tree"
done

# The installed links run the programs: with no JUBLDT.DAT, JUBL logs an Error 1;
# JUBLCFG given Enter four times and "Y" saves the 75-byte defaults.
mkdir "$scratch/run"
(cd "$scratch/run" && "$prefix/bin/jubl" >/dev/null 2>&1)
[ $? = 1 ] && [ -s "$scratch/run/ERRORS.DAT" ] || fail "the installed jubl did not run as JUBL"
(cd "$scratch/run" && printf '\r\r\r\rY' | "$prefix/bin/jublcfg" >/dev/null 2>&1) ||
  fail "the installed jublcfg did not end normally"
[ "$(wc -c < "$scratch/run/JUBLDT.DAT" 2>/dev/null)" = 75 ] || fail "the installed jublcfg did not save the defaults"
[ -x "$prefix/bin/jubl-preview" ] || fail "jubl-preview is not installed"
"$prefix/bin/jubl-preview" 07-01-2020 "$scratch/run" >/dev/null && [ -s "$scratch/run/JUBLDT.ASC" ] ||
  fail "the installed jubl-preview did not write Canada Day's bulletins"

man1="$prefix/share/man/man1"
for page in JUBL JUBLCFG jubl-preview; do
  [ "$page" = jubl-preview ] || expect_link "$man1" "$page.1.gz"
  for name in "$page.1.gz" "$(printf %s "$page" | tr '[:upper:]' '[:lower:]').1.gz"; do
    rendered=$(MANWIDTH=80 man --warnings=w -l "$man1/$name" 2>"$scratch/warnings")
    [ -s "$scratch/warnings" ] && fail "man -l $name warns: $(cat "$scratch/warnings")"
    grep -q -i "^$page(1)" <<<"$rendered" || fail "man -l $name shows no $page(1) header"
    grep -q '^EXIT STATUS' <<<"$rendered" || fail "man -l $name has no EXIT STATUS section"
  done
  if command -v mandoc >/dev/null 2>&1; then
    lint=$(mandoc -T lint "$man1/$page.1.gz" 2>&1) || fail "mandoc -T lint $page.1.gz: $lint"
    [ -z "$lint" ] || fail "mandoc -T lint $page.1.gz: $lint"
  fi
done

installed=$(cd "$prefix" && find . ! -type d | sort)
expected=$( { for p in "${programs[@]}"; do
  echo "./bin/$p"; echo "./bin/$(printf %s "$p" | tr '[:upper:]' '[:lower:]')"; done
  echo ./bin/jubl-preview
  printf './share/man/man1/%s.1.gz\n' JUBL jubl JUBLCFG jublcfg jubl-preview
  printf './share/doc/jubilaire/%s\n' README.md boards.md copyright changelog.gz \
    examples/jubl.crontab examples/jubl.logrotate examples/jubl.service examples/jubl.timer
  for pack in "$(dirname "$0")"/../../packs/*.toml; do echo "./share/jubilaire/packs/$(basename "$pack")"; done; } | sort)
[ "$installed" = "$expected" ] || fail "installed tree differs: $(diff <(echo "$expected") <(echo "$installed") | tail -n +2)"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "install checks passed"
