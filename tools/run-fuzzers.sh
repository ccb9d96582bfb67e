#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each from its committed seeds
# for a bounded time (FUZZ_SECONDS, 60 by default). Any crash, leak or sanitizer
# finding fails the script; the input that caused it is kept and named.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-60}
cd "$top"
tools/install-packages.sh building fuzzers
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

findings=$(mktemp -d)
failed=()
for fuzzer in build-fuzz/fuzz/*_fuzz; do
  name=$(basename "$fuzzer" _fuzz)
  seeds=fuzz/corpus/$name
  [ -d "$seeds" ] || { echo "FAIL: $name has no seed corpus in $seeds"; exit 1; }
  work=$findings/$name
  mkdir -p "$work/corpus"
  echo "== $name: ${seconds} s"
  # New inputs go to the scratch corpus named first; the committed seeds stay as they are.
  if ! "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "$seeds" >"$work/log" 2>&1; then
    tail -n 40 "$work/log"
    echo "FAIL: $name found a problem; reproducer: $(ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* 2>/dev/null | tr '\n' ' ')"
    failed+=("$name")
    continue
  fi
  grep -E '^stat::(number_of_executed_units|new_units_added)' "$work/log" | sed 's/^/   /'
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found problems in: ${failed[*]} (inputs kept in $findings)"
  exit 1
fi
rm -rf "$findings"
echo "all fuzz targets ran clean"
