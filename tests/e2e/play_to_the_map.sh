#!/bin/sh
# The real game in an X server of its own: the settings window clicked on
# "standard window", the start-up music, the title (the caption gains its
# speed and load figures), Enter typed through the title to the map, Esc,
# exit code 0 and the save file left byte for byte as it was.
# usage: play_to_the_map.sh <kelmaris> <dat folder> <x11_window_tool>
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
started=$(date +%s)
wait_for_title
caption=$(xdotool getwindowname "$game_window")
echo "caption: $caption"
echo "$caption" | grep -Eq '^Kelmaris \[S:[0-9]+% P:[0-9]+%\]$' || fail "caption '$caption'"
waited=$(( $(date +%s) - started ))
grep -q "runs silent" AppLog.txt 2>/dev/null && fail "the game runs silent"

size=$(xdotool getwindowgeometry "$game_window" | sed -n 's/^ *Geometry: //p')
[ "$size" = "320x240" ] || fail "window of $size, expected 320x240"

# The map's cursor box on the first row: blue (0, 0, p), p from 127 to 255,
# in the column right of every stage name.
on_map() {
    pixel=$("$tool" pixel "$game_window" 319 32) || return 1
    r=$(printf '%d' "0x$(echo "$pixel" | cut -c1-2)")
    g=$(printf '%d' "0x$(echo "$pixel" | cut -c3-4)")
    b=$(printf '%d' "0x$(echo "$pixel" | cut -c5-6)")
    [ "$r" -eq 0 ] && [ "$g" -eq 0 ] && [ "$b" -ge 127 ]
}

on_map && fail "the title already looks like the map at (319, 32): the check cannot tell them apart"
timeout 10 xdotool windowfocus --sync "$game_window" || fail "cannot focus the game window"
# One Enter skips each credit card; the intro takes none; the wait takes the
# next one. Press until the map shows, a second apart.
reached=no
presses=0
for _ in $(seq 1 20); do
    xdotool key Return
    presses=$((presses + 1))
    sleep 1
    if on_map; then reached=yes; break; fi
done
[ "$reached" = yes ] || fail "the map never showed (pixel $("$tool" pixel "$game_window" 319 32))"
# Two readings a moment apart: the cursor pulses, the map stays.
sleep 0.3
on_map || fail "the map went away"

quit_with_escape
[ "$code" -eq 0 ] || fail "exit code $code"
cmp -s SaveData.dat SaveData.before || fail "the save file was changed"
echo "PASS: title after ${waited}s of start-up music, map reached after $presses Enter, Esc gave 0, save kept"
