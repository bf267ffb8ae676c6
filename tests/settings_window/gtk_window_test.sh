#!/usr/bin/env bash
# The real settings window in an X server without a window manager (see
# support/own_x_server.sh):
#   click: scroll the rate list down one item, tick the check box and press
#          button 4 with the mouse; the word is 3 + 4 + 16 = 23.
#   close: change the list and the box the same way, then ask the window to
#          close as the close box does; the word is -2.
#   keys:  Return, Space, Tab and the arrows with the keyboard on the window
#          choose nothing and change nothing; then button 3 with the mouse
#          gives the defaults' word 2. The server hands the window the keys
#          before the click, so a key that chose a word would show instead.
# Each time the window must be gone as soon as the word is known.
# usage: gtk_window_test.sh <probe> <x_window_tool> click|close|keys
# Every wait is for something the window does (support/wait_until.sh).
set -u
probe=$1
tool=$2
action=$3
. "$(dirname "$0")/../support/wait_until.sh"

work=$(mktemp -d)
pid=
# The probe stays until its input closes: the test holds it open.
mkfifo "$work/hold"
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; exec 3>&-; rm -rf "$work"' EXIT
"$probe" <"$work/hold" >"$work/word" 2>"$work/stderr" &
pid=$!
exec 3>"$work/hold"

fail() {
    echo "FAIL: $*" >&2
    cat "$work/stderr" >&2
    exit 1
}

shown() { window=$(xdotool search --onlyvisible --name '^Kelmaris$' 2>/dev/null | head -n 1); [ -n "$window" ]; }
wait_until "the settings window" shown
# Drawn: the window has painted its controls, so it takes input where they
# stand; the check box's square (at 10, 208) then stands out from the
# window's background in its corner.
drawn() {
    local box corner
    box=$("$tool" pixel "$window" 10 208 2>/dev/null) && corner=$("$tool" pixel "$window" 0 0 2>/dev/null) &&
        [ "$box" != "$corner" ]
}
wait_until "the controls to be drawn" drawn

# Client positions: the list at (0,160) and the check box at (0,192), both
# 400 wide; button n at (0,32n), 400x32. The server hands the window these
# events in order.
change_list_and_box() {
    xdotool mousemove --window "$window" 200 172 click 5 || fail "scrolling the list"
    xdotool mousemove --window "$window" 200 208 click 1 || fail "clicking the check box"
}

case $action in
keys)
    # With the keyboard on the window, keys do nothing: no Return or Space
    # on a button, no Tab to the next control, no arrows in the list.
    xdotool windowfocus --sync "$window" || fail "giving the window the keyboard"
    for key in Return space KP_Enter Tab Tab space Tab Down Tab space Return; do
        xdotool key "$key" || fail "pressing $key"
    done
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

answered() { [ -s "$work/word" ]; }
wait_until "the word" answered
word=$(cat "$work/word")
[ "$word" = "$expected" ] || fail "word '$word', expected $expected"

# The probe is still running: the window must already be destroyed.
if xdotool search --onlyvisible --name '^Kelmaris$' >/dev/null 2>&1; then
    fail "the settings window is still shown after RunSettingsWindow returned"
fi
exec 3>&-
wait "$pid" || fail "the probe failed"
pid=
echo "PASS: $action gave $word"
