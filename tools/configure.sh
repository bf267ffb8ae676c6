#!/usr/bin/env bash
# Configures a build folder with the project's one set of options for it,
# so that play.sh and test.sh build into build/ alike and neither undoes
# what the other set up.
#   tools/configure.sh            build/: the game, its tests and benchmarks
#   tools/configure.sh sanitize   build-sanitize/: the game and its tests
#                                 with AddressSanitizer and UBSan
# Prints the folder's name.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
"")
  build=build
  options=(-DKELMARIS_SANITIZE=OFF -DKELMARIS_BENCH=ON)
  ;;
sanitize)
  build=build-sanitize
  options=(-DKELMARIS_SANITIZE=ON -DKELMARIS_BENCH=OFF)
  ;;
*)
  echo "usage: tools/configure.sh [sanitize]" >&2
  exit 2
  ;;
esac
cmake -S . -B "$build" "${options[@]}" >/dev/null
echo "$build"
