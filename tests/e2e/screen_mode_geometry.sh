#!/usr/bin/env bash
# One screen mode of the real game in an X server of its own (1024x768,
# support/own_x_server.sh), with or without a window manager: the settings window's mode button clicked, the
# title reached; then the window has the mode's size (the whole display in
# full screen), the picture is scaled by the largest whole number that
# fits, centred on black, and reaches its corners, also after the window is
# resized from outside (without a window manager); pictures keep coming; no
# OpenGL library is in the process; Esc ends it with exit code 0.
# usage: screen_mode_geometry.sh <kelmaris> <dat folder> <x_window_tool> <button 1-4>
set -u
game=$1
dat=$2
watch=$3
button=$4
desktop=${KELMARIS_X_DESKTOP:-none}

. "$(dirname "$0")/game_session.sh"

case $button in
1 | 2) size=full ;;
3) size=320x240 ;;
4) size=640x480 ;;
*) fail "no mode button $button" ;;
esac

"$game" >stdout 2>stderr &
pid=$!
choose_screen_mode "$button"
wait_for_title

# The title's picture fades in under its first card: its corners are lit
# from the first few frames on. Looked at until they are.
placed() { geometry=$("$watch" geometry "$game_window" "$1"); }
wait_until "the picture placed for $size" placed "$size"
echo "$geometry"

# Resized from outside, as a window manager may do: the picture follows
# the size the window now has (700x500 holds it twice over).
if [ "$desktop" = none ]; then
    # Moved to the corner first, so that all of it stays on the screen.
    xdotool windowmove "$game_window" 0 0 || fail "cannot move the window"
    xdotool windowsize "$game_window" 700 500 || fail "cannot resize the window"
    wait_until "the picture placed after the resize" placed 700x500
    echo "resized: $geometry"
fi
came=$("$watch" presents "$game_window" "$patience" 25)
[ "$came" -ge 25 ] || fail "only $came pictures presented in ${patience}s"

grep -q '^Presenting through' AppLog.txt || fail "AppLog.txt does not say how the picture is presented"
gl=$(opengl_libraries)
[ -z "$gl" ] || fail "OpenGL libraries in the process: $gl"

timeout 60 xdotool windowfocus --sync "$game_window" || fail "cannot focus the game window"
quit_with_escape
[ "$code" -eq 0 ] || fail "exit code $code"
echo "PASS: mode $button, $desktop: $geometry"
