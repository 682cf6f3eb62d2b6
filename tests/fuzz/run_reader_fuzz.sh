#!/usr/bin/env bash
# The long run of damaged data files: run_reader_fuzz.sh [BUILD_DIR [SECONDS]] builds the libFuzzer
# target of the readers with clang++ (AddressSanitizer and UndefinedBehaviorSanitizer) in BUILD_DIR
# (default build-fuzz) and runs it for SECONDS (default 120); without libFuzzer it runs the
# generated damage of the test suite instead.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-fuzz}
seconds=${2:-120}
probe='extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }'
if command -v clang++ >/dev/null &&
   echo "$probe" | clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
  cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DNMX_TESTS=OFF -DNMX_FUZZ=ON >/dev/null
  cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target numirax_reader_fuzz
  corpus=$(mktemp -d)
  trap 'rm -rf "$corpus"' EXIT
  "$build/numirax_reader_fuzz" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
      -print_final_stats=1 "$corpus"
else
  echo "run_reader_fuzz.sh: no libFuzzer (clang++ -fsanitize=fuzzer); the generated damage instead"
  "${BUILD:-build}/fuzz_tests"
fi
