#!/usr/bin/env bash
# The README's table of prerequisites names, for each job, the packages that
# tools/debian-packages.txt gives it, and the same jobs: what one lists, the other
# has. A row whose first cell is empty belongs to the job above it; a job's row is
# the one whose first cell holds the job's name as a word.
# Usage: packages_in_readme_test.sh SOURCE_DIR
set -u
readme=$1/README.md
list=$1/tools/debian-packages.txt
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

declare -A listed=() documented=()
while IFS=: read -r job packages; do
  listed[$job]=$(tr ' ' '\n' <<< "$packages" | sed '/^$/d' | sort | tr '\n' ' ')
done < <(grep -v '^#' "$list")

table=$(sed -n '/^## Prerequisites/,/^## /p' "$readme" | grep '^|' | tail -n +3)
[ -n "$table" ] || fail "the README has no table under ## Prerequisites"
job=
while IFS='|' read -r _ needed_for _ packages _; do
  needed_for=$(tr '[:upper:]' '[:lower:]' <<< "$needed_for")
  if [ -n "${needed_for// /}" ]; then
    job=
    for name in "${!listed[@]}"; do
      grep -qw -- "$name" <<< "$needed_for" && job=$name
    done
    [ -n "$job" ] || fail "the README's row '$needed_for' names no job of $list"
  fi
  [ -n "$job" ] || continue
  documented[$job]+=$(grep -o '`[^`]*`' <<< "$packages" | tr -d '`' | tr '\n' ' ')
done <<< "$table"

for job in "${!listed[@]}"; do
  readme_packages=$(tr ' ' '\n' <<< "${documented[$job]:-}" | sed '/^$/d' | sort | tr '\n' ' ')
  [ "$readme_packages" = "${listed[$job]}" ] ||
    fail "$job: the README names '${readme_packages% }', $list '${listed[$job]% }'"
done
for job in "${!documented[@]}"; do
  [ -n "${listed[$job]:-}" ] || fail "the README names a job $job that $list has not"
done

[ "$failures" = 0 ] || exit 1
echo "the README's prerequisites are tools/debian-packages.txt's"
