#!/usr/bin/env bash
# Runs a command in an X server of its own: Xvfb picks a free display itself
# (-displayfd), so any number of these can start at once without two of
# them claiming the same one, and XDG_RUNTIME_DIR points at a fresh folder
# of the run's own, so that nothing the game keeps there (its one-copy lock)
# meets another run's.
#   own_x_server.sh <command> [args...]
# The command's exit status is the script's.
set -u
run=$(mktemp -d)
chmod 700 "$run"
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    fi
    rm -rf "$run"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$run/display" 2>"$run/xvfb.log" &
xvfb=$!
# Xvfb writes the display's number once it takes connections.
until [ -s "$run/display" ]; do
    if ! kill -0 "$xvfb" 2>/dev/null; then
        echo "FAIL: Xvfb did not start" >&2
        cat "$run/xvfb.log" >&2
        exit 1
    fi
    sleep 0.05
done
export DISPLAY=":$(head -n 1 "$run/display")"
mkdir -m 700 "$run/runtime"
export XDG_RUNTIME_DIR="$run/runtime"

"$@"
status=$?
exit $status
