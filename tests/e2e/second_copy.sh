#!/usr/bin/env bash
# One copy of the game per player, wherever a copy is started from: with the
# first copy at its title, a second one started from another folder ends
# with exit code 0, says nothing and starts nothing of its own; a copy that
# can have no lock at all (its runtime folder is missing) runs alongside and
# says so in its AppLog.txt.
# usage: second_copy.sh <kelmaris> <dat folder>
set -u
game=$1
dat=$2

. "$(dirname "$0")/game_session.sh"

second=
third=
trap 'kill $pid $second $third 2>/dev/null; rm -rf "$work"' EXIT

# Starts the game in a new folder of its own under $work, on the standard
# window; sets started_pid. Extra environment comes first.
start_copy_in() {
    folder=$1
    shift
    mkdir "$folder" && ln -s "$dat" "$folder/dat" || fail "making the folder $folder"
    (cd "$folder" && exec env "$@" "$game" >stdout 2>stderr) &
    started_pid=$!
    choose_standard_window
}

"$game" >stdout 2>stderr &
pid=$!
choose_standard_window
wait_for_title

start_copy_in second
second=$started_pid
wait_for_end "$second" "the second copy to end"
second=
[ "$ended_with" -eq 0 ] || fail "the second copy ended with $ended_with"
[ -s second/stdout ] && fail "the second copy said: $(cat second/stdout)"
[ -e second/AppLog.txt ] && fail "the second copy started its library: $(cat second/AppLog.txt)"
kill -0 "$pid" 2>/dev/null || fail "the first copy ended"

start_copy_in third XDG_RUNTIME_DIR="$work/missing"
third=$started_pid
third_started() { grep -q "^Screen 320x240 window" third/AppLog.txt 2>/dev/null; }
pid=$third wait_until "the copy without a lock to start its window" third_started
grep -q "^No check for a second copy ($work/missing/Kelmaris.lock: No such file or directory)" third/AppLog.txt ||
    fail "the copy without a lock did not say so: $(cat third/AppLog.txt)"
kill -0 "$third" 2>/dev/null || fail "the copy without a lock ended"
kill -0 "$pid" 2>/dev/null || fail "the first copy ended"
echo "PASS: a second copy from another folder ended with 0 and said nothing; one without a lock ran and said so"
