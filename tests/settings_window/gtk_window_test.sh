#!/bin/sh
# The real settings window in an X server without a window manager:
#   click: scroll the rate list down one item, tick the check box and press
#          button 4 with the mouse; the word is 3 + 4 + 16 = 23.
#   close: change the list and the box the same way, then ask the window to
#          close as the close box does; the word is -2.
#   keys:  Return, Space, Tab and the arrows with the keyboard on the window
#          choose nothing and change nothing; then button 3 with the mouse
#          gives the defaults' word 2.
# Each time the window must be gone as soon as the word is known.
# usage: gtk_window_test.sh <probe> <x11_window_tool> click|close|keys
set -u
probe=$1
tool=$2
action=$3

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
# A runtime folder of its own, as every run of the real game in the tests has.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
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
# 400 wide; button n at (0,32n), 400x32.
change_list_and_box() {
    xdotool mousemove --window "$window" 200 172 click 5 || fail "scrolling the list"
    sleep 0.5
    xdotool mousemove --window "$window" 200 208 click 1 || fail "clicking the check box"
    sleep 0.5
}

case $action in
keys)
    # With the keyboard on the window, keys do nothing: no Return or Space
    # on a button, no Tab to the next control, no arrows in the list.
    xdotool windowfocus --sync "$window" || fail "giving the window the keyboard"
    for key in Return space KP_Enter Tab Tab space Tab Down Tab space Return; do
        xdotool key "$key" || fail "pressing $key"
        sleep 0.2
    done
    sleep 1
    [ -s "$work/word" ] && fail "the keys chose the word $(cat "$work/word")"
    kill -0 "$pid" 2>/dev/null || fail "the probe ended on the keys"
    # The mouse still works, and the list and the box kept their defaults.
    xdotool mousemove --window "$window" 200 112 click 1 || fail "clicking button 3"
    expected=2
    ;;
click)
    change_list_and_box
    xdotool mousemove --window "$window" 200 144 click 1 || fail "clicking button 4"
    expected=23
    ;;
close)
    change_list_and_box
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
