#!/usr/bin/env bash
# Installs what the game needs, builds it and its data files, and starts it.
# The game keeps its save file, SaveData.dat, in build/run/. The build
# folder is the one ./test.sh uses, set up the same way.
set -euo pipefail
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Kelmaris needs a graphical desktop: no DISPLAY or WAYLAND_DISPLAY is set." >&2
  exit 1
fi
tools/install-packages.sh
build=$(tools/configure.sh)
cmake --build "$build" -j"$(nproc)" --target kelmaris kelmaris_dat
cd "$build/run"
exec ./kelmaris
