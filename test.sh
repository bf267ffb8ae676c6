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
fi
cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
ctest --output-on-failure -j"$(nproc)" --timeout 900
