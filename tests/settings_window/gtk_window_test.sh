#!/bin/sh
# The real settings window in an X server without a window manager:
#   click: scroll the rate list down one item, tick the check box and press
#          button 4 with the mouse; the word is 3 + 4 + 16 = 23.
#   close: change the list and the box the same way, then ask the window to
#          close as the close box does; the word is -2.
# Either way the window must be gone as soon as the word is known.
# usage: gtk_window_test.sh <probe> <x11_window_tool> click|close
set -u
probe=$1
tool=$2
action=$3

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
"$probe" >"$work/word" 2>"$work/stderr" &
pid=$!

fail() {
    echo "FAIL: $*" >&2
    cat "$work/stderr" >&2
    exit 1
}

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kelmaris$' | head -n 1)
[ -n "$window" ] || fail "the settings window did not appear"
sleep 1

# Client positions: the list at (0,160) and the check box at (0,192), both
# 400 wide; button 4 at (0,128), 400x32.
xdotool mousemove --window "$window" 200 172 click 5 || fail "scrolling the list"
sleep 0.5
xdotool mousemove --window "$window" 200 208 click 1 || fail "clicking the check box"
sleep 0.5
case $action in
click)
    xdotool mousemove --window "$window" 200 144 click 1 || fail "clicking button 4"
    expected=23
    ;;
close)
    "$tool" close "$window" || fail "sending the close request"
    expected=-2
    ;;
*)
    fail "unknown action $action"
    ;;
esac

for _ in $(seq 1 100); do
    [ -s "$work/word" ] && break
    sleep 0.1
done
word=$(cat "$work/word")
[ "$word" = "$expected" ] || fail "word '$word', expected $expected"

# The probe is still running: the window must already be destroyed.
if xdotool search --onlyvisible --name '^Kelmaris$' >/dev/null 2>&1; then
    fail "the settings window is still shown after RunSettingsWindow returned"
fi
wait "$pid" || fail "the probe failed"
echo "PASS: $action gave $word"
