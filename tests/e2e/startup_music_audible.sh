#!/usr/bin/env bash
# The start-up music is heard: the game runs with SDL's disk audio driver,
# which writes every mixed sample to a file; once the title is up (the
# caption shows its figures) that file must hold sound, not silence.
# usage: startup_music_audible.sh <kelmaris> <dat folder> <x_window_tool>
set -u
game=$1
dat=$2
tool=$3

. "$(dirname "$0")/game_session.sh"

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" "$game" >stdout 2>stderr &
pid=$!

choose_standard_window

wait_for_title
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=

[ -s audio.raw ] || fail "no audio was written"
# Count the bytes that are not zero: silence is all zero.
loud=$(od -An -v -tu1 audio.raw | tr -s ' ' '\n' | grep -cv '^0*$')
total=$(wc -c <audio.raw)
echo "audio: $total bytes, $loud not zero"
[ "$loud" -gt 10000 ] || fail "the start-up music was silent"
echo "PASS: the start-up music is audible"
