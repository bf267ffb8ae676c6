#!/usr/bin/env bash
# Runs a command in an X server of its own (support/x_desktop.sh), bare or
# with the window manager KELMARIS_X_DESKTOP names (openbox), at the colour
# depth KELMARIS_X_DEPTH (24 unless set), and with XDG_RUNTIME_DIR pointing
# at a fresh folder of the run's own, so that nothing the game keeps there
# (its one-copy lock) meets another run's.
#   own_x_server.sh <command> [args...]
# The command's exit status is the script's.
set -u
. "$(dirname "$0")/x_desktop.sh"
run=$(mktemp -d)
chmod 700 "$run"
trap 'stop_desktop; rm -rf "$run"' EXIT

start_desktop "${KELMARIS_X_DESKTOP:-none}" "${KELMARIS_X_DEPTH:-24}" || { echo "FAIL: no X server" >&2; exit 1; }
mkdir -m 700 "$run/runtime"
export XDG_RUNTIME_DIR="$run/runtime"

"$@"
