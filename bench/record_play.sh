#!/bin/sh
# Records what a player hears from the real game: the binary runs in an X
# server of its own with SDL's disk audio driver, and xdotool plays it from
# the title through the map, a briefing and the tank selection into a
# battle on a stage, where every weapon fires for a while, then Esc. Every
# stage and tank is open (a save with all stages cleared). The levels of the
# recording come out in segments of a second, with the time each screen
# was reached.
# usage: xvfb-run -a record_play.sh <kelmaris> <dat folder> <sound_levels> [stage 1-13] [firing seconds] [out.raw]
set -u
game=$1
dat=$2
levels=$3
stage=${4:-1}
firing=${5:-15}
out=${6:-}

work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
ln -s "$dat" dat
# Progress 13 and its checksum (FFFFFF - 13), records empty.
printf '\015\362\377\377' >SaveData.dat
head -c 845 /dev/zero >>SaveData.dat

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" "$game" >stdout 2>stderr &
pid=$!
started=$(date +%s.%N)
mark() { echo "$(echo "$(date +%s.%N) - $started" | bc | cut -c1-5) s: $*"; }

settings=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kelmaris$' | head -n 1)
[ -n "$settings" ] || { echo "no settings window"; exit 1; }
sleep 1
xdotool mousemove --window "$settings" 200 112 click 1
for _ in $(seq 1 400); do
    window=$(xdotool search --class kelmaris 2>/dev/null | while read -r id; do
        case $(xdotool getwindowname "$id" 2>/dev/null) in "Kelmaris [S:"*) echo "$id" ;; esac
    done | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no title"; cat stderr; exit 1; }
mark "title"
xdotool windowfocus --sync "$window"
key() { xdotool key "$@"; sleep 0.4; }
# The title's cards and its wait, one Enter each.
for _ in 1 2 3 4 5 6; do key Return; sleep 0.6; done
mark "map"
i=1
while [ "$i" -lt "$stage" ]; do key Down; i=$((i + 1)); done
key Return
mark "briefing"
sleep 6
key Return
key Return
mark "tank selection"
sleep 1
key Left
key Right
sleep 1
key Return
mark "battle, READY"
sleep 3
mark "battle, firing"
xdotool keydown z keydown x keydown c
end=$(( $(date +%s) + firing ))
while [ "$(date +%s)" -lt "$end" ]; do
    xdotool keydown Left; sleep 1; xdotool keyup Left
    xdotool keydown Right; sleep 1; xdotool keyup Right
done
xdotool keyup z keyup x keyup c
mark "Esc"
xdotool keydown Escape; sleep 0.2; xdotool keyup Escape
wait "$pid"
pid=
echo "--- terminal output of the game:"
cat stdout stderr
"$levels" --raw audio.raw 1
[ -n "$out" ] && cp audio.raw "$out"
exit 0
