#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs the tests.
#   ./test.sh              the whole suite (what CI runs)
#   ./test.sh --quick      the quick suite: everything but the soak, the
#                          campaign playthrough and the real-window tests
#   ./test.sh --sanitize   the whole suite built with AddressSanitizer and
#                          UBSan, in build-sanitize/ (combines with --quick)
#   ./test.sh ... -- <ctest options>   e.g. -- -R Soak, or -- -L real-window
# KELMARIS_JOBS sets how many compilers and tests run at once (all the
# machine's cores by default).
set -euo pipefail
cd "$(dirname "$0")"
kind=
ctest_args=()
while [ $# -gt 0 ]; do
  case "$1" in
  --sanitize) kind=sanitize ;;
  --quick) ctest_args+=(-L quick) ;;
  --) shift; ctest_args+=("$@"); break ;;
  *) echo "unknown option $1; see the top of $0" >&2; exit 2 ;;
  esac
  shift
done
jobs=${KELMARIS_JOBS:-$(nproc)}

tools/install-packages.sh
if [ "$kind" = sanitize ]; then
  # Leaks of system libraries that are not ours, and GTK's accessibility
  # bridge, which leaks at start-up, kept out: see tests/lsan-suppressions.txt.
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan-suppressions.txt:print_suppressions=0"
  export NO_AT_BRIDGE=1
  export UBSAN_OPTIONS="print_stacktrace=1"
fi
build=$(tools/configure.sh $kind)
cmake --build "$build" -j"$jobs"
cd "$build"
# One line a test: in a terminal the progress line is rewritten in place;
# elsewhere (a CI log) the "Start" line before every result is left out.
if [ -t 1 ]; then
  ctest --output-on-failure --progress -j"$jobs" "${ctest_args[@]}"
else
  ctest --output-on-failure -j"$jobs" "${ctest_args[@]}" | sed -u '/^ *Start  *[0-9]*: /d'
fi
