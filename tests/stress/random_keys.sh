#!/usr/bin/env bash
# random_keys.sh EXE KEYS: the random-key runs of the nine programs side by side, KEYS keys each,
# under the sanitizers EXE was built with. Prints each program's figures; fails on any fault.
set -uo pipefail
exe=$1
keys=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

programs=$("$exe" --gtest_list_tests | sed -n 's/^  [A-Za-z]*\/\([A-Za-z]*\).*/\1/p')
for p in $programs; do
  "$exe" --gtest_filter="*/$p" --keys-per-program="$keys" --faults-dir="stress-faults" \
    >"$out/$p.log" 2>&1 &
done
failed=0
wait_all() { local pid; for pid in $(jobs -p); do wait "$pid" || failed=1; done; }
wait_all
for p in $programs; do
  grep -E "keys in .* runs" "$out/$p.log" || { echo "$p: no figures"; failed=1; }
  if grep -qE "FAULT|ERROR: (Address|Leak)Sanitizer|runtime error:|FAILED" "$out/$p.log"; then
    failed=1
    echo "--- $p ---"
    grep -E -A40 "FAULT|ERROR: (Address|Leak)Sanitizer|runtime error:" "$out/$p.log" | head -120
  fi
done
[ "$failed" -eq 0 ] && echo "random keys: no crash, no hang, no sanitizer report, every file read"
exit "$failed"
