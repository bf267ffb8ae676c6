#!/usr/bin/env bash
# The real game in an X server of its own: the settings window clicked on
# "standard window", the start-up music, the title (the caption gains its
# speed and load figures), Enter typed through the title to the map, Esc,
# exit code 0 and the save file left byte for byte as it was.
# usage: play_to_the_map.sh <kelmaris> <dat folder> <x_window_tool>
set -u
game=$1
dat=$2
tool=$3

. "$(dirname "$0")/game_session.sh"

# A valid save with three stages cleared: progress 3, checksum FFFFFF - 3.
printf '\003\374\377\377' >SaveData.dat
head -c 845 /dev/zero >>SaveData.dat
cp SaveData.dat SaveData.before

"$game" >stdout 2>stderr &
pid=$!

choose_standard_window

# The start-up music plays to its end before the title's first frame, and
# the figures join the caption once a second from then on.
wait_for_title
caption=$(xdotool getwindowname "$game_window")
echo "caption: $caption"
echo "$caption" | grep -Eq '^Kelmaris \[S:[0-9]+% P:[0-9]+%\]$' || fail "caption '$caption'"
grep -q "runs silent" AppLog.txt 2>/dev/null && fail "the game runs silent"

size=$(xdotool getwindowgeometry "$game_window" | sed -n 's/^ *Geometry: //p')
[ "$size" = "320x240" ] || fail "window of $size, expected 320x240"

# The title waits for Enter once its credit lines stand in white below the
# logo, over the dark foot of the picture: strokes of the first line's
# letters at y 194.
white() { pixel_is "$1" "$2" 240 255 240 255 240 255; }
waiting_for_enter() { white 37 194 && white 56 194 && white 134 194; }
# The map's cursor box on the first row: blue (0, 0, p), p from 127 to 255,
# in the column right of every stage name.
on_map() { pixel_is 319 32 0 0 0 0 127 255; }

on_map && fail "the title already looks like the map at (319, 32): the check cannot tell them apart"
wait_until "the title's wait for Enter" waiting_for_enter
timeout 60 xdotool windowfocus --sync "$game_window" || fail "cannot focus the game window"
# One Enter, and only one: a second would choose a stage on the map.
xdotool key Return
wait_until "the map" on_map
# A reading later on: the cursor pulses, the map stays.
sleep 0.3
on_map || fail "the map went away"

quit_with_escape
[ "$code" -eq 0 ] || fail "exit code $code"
cmp -s SaveData.dat SaveData.before || fail "the save file was changed"
echo "PASS: title, one Enter to the map, Esc gave 0, save kept"
