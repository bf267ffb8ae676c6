#!/usr/bin/env bash
# Installs what the tests need, builds everything from nothing and runs the
# whole test suite.
#   ./test.sh              the test suite
#   ./test.sh --sanitize   the same built with AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh
build=build
flags=()
if [ "${1:-}" = "--sanitize" ]; then
  build=build-sanitize
  flags+=(-DKELMARIS_SANITIZE=ON -DKELMARIS_BENCH=OFF)
  # Leaks of system libraries that are not ours, and GTK's accessibility
  # bridge, which leaks at start-up, kept out: see tests/lsan-suppressions.txt.
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan-suppressions.txt:print_suppressions=0"
  export NO_AT_BRIDGE=1
  export UBSAN_OPTIONS="print_stacktrace=1"
fi
cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
ctest --output-on-failure -j"$(nproc)" --timeout 900
