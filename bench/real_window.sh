#!/usr/bin/env bash
# The game as a player runs it: the real binary in an X server of its own
# (1024x768), without a window manager and under openbox, in each of the
# four screen modes, with the sound mixed (SDL's disk driver into
# /dev/null). For the idle title and a battle it prints the CPU time as a
# share of one core over 10 s (the whole process and the main thread
# alone), the pictures presented per second, the caption's speed figure,
# the resident memory and the thread count; and for every mode the
# picture's geometry (black border, whole-pixel scale, first and last
# picture pixel).
#
# usage: bench/real_window.sh [build dir]
#   REPEATS=n       10-second samples per screen, the median is printed (3)
#   SECONDS_EACH=s  the length of one sample (10)
#   MODES="1 2 3 4" the settings window's mode buttons to run
#   DESKTOPS="none openbox"
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd) || exit 1
game=$build/run/kelmaris
dat=$build/run/dat
watch=$build/tests/support/x_window_tool
repeats=${REPEATS:-3}
seconds=${SECONDS_EACH:-10}
modes=${MODES:-1 2 3 4}
desktops=${DESKTOPS:-none openbox}
ticks=$(getconf CLK_TCK)
. "$here/../tests/support/x_desktop.sh"
for f in "$game" "$watch"; do
    [ -x "$f" ] || { echo "missing $f: build first" >&2; exit 1; }
done

mode_name() {
    case $1 in
    1) echo "standard full screen" ;;
    2) echo "enlarged full screen" ;;
    3) echo "standard window" ;;
    4) echo "enlarged window" ;;
    esac
}
expected_size() {
    case $1 in
    1 | 2) echo full ;;
    3) echo 320x240 ;;
    4) echo 640x480 ;;
    esac
}

# CPU ticks (user + system) of /proc/<pid>/stat or /proc/<pid>/task/<tid>/stat.
cpu_ticks() { sed 's/.*) //' "$1" | awk '{ print $12 + $13 }'; }

median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One sample: "<process %> <main thread %> <presents/s> <S figure>".
sample() {
    local p0 m0 t0 p1 m1 t1 presents caption
    p0=$(cpu_ticks /proc/$pid/stat)
    m0=$(cpu_ticks /proc/$pid/task/$pid/stat)
    t0=$(date +%s%N)
    presents=$("$watch" presents "$game_window" "$seconds")
    t1=$(date +%s%N)
    p1=$(cpu_ticks /proc/$pid/stat)
    m1=$(cpu_ticks /proc/$pid/task/$pid/stat)
    caption=$(xdotool getwindowname "$game_window")
    awk -v p="$((p1 - p0))" -v m="$((m1 - m0))" -v t="$((t1 - t0))" -v hz="$ticks" -v n="$presents" \
        -v c="$caption" 'BEGIN {
            s = c; sub(/.*S:/, "", s); sub(/%.*/, "", s)
            printf "%.1f %.1f %.1f %s\n", 100 * p / hz / (t / 1e9), 100 * m / hz / (t / 1e9), n / (t / 1e9), s
        }'
}

# The medians of $repeats samples of the screen now shown, as a table row.
measure() {
    local screen=$1 rows="" i
    for i in $(seq "$repeats"); do rows+="$(sample)"$'\n'; done
    local rss threads
    rss=$(awk '/^VmRSS/ { printf "%.0f", $2 / 1024 }' /proc/$pid/status)
    threads=$(awk '/^Threads/ { print $2 }' /proc/$pid/status)
    printf '%-8s %-21s %-7s %7s %7s %8s %5s %7s %7s\n' "$desktop" "$(mode_name "$button")" "$screen" \
        "$(echo "$rows" | awk '{ print $1 }' | median)" "$(echo "$rows" | awk '{ print $2 }' | median)" \
        "$(echo "$rows" | awk '{ print $3 }' | median)" "$(echo "$rows" | awk '{ print $4 }' | median)" \
        "$rss" "$threads"
}

picture_pixel() { "$watch" game-pixel "$game_window" "$1" "$2"; }

# From the idle title through the map, the briefing (normal mode) and the
# tank selection (the cursor moved left onto the sortie) into the battle.
# Blind, by time: a broken full screen may show too little of the picture
# to look for each screen on it.
go_to_battle() {
    local key
    for key in Return Return Return Left Return; do
        xdotool key "$key"
        sleep 2
    done
    # READY fades in over 128 frames.
    sleep 3
    # The first stage's sky fills the picture's top-left corner.
    echo "battle seen $desktop, $(mode_name "$button"): game pixel (0, 0) is $(picture_pixel 0 0)" >>"$report"
}

run_mode() {
    (
        . "$here/../tests/e2e/game_session.sh"
        SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null "$game" >stdout 2>stderr &
        pid=$!
        choose_screen_mode "$button"
        wait_for_title
        timeout 10 xdotool windowfocus --sync "$game_window" || fail "cannot focus the game window"
        # One Enter ends each of the two title cards; the logo then settles
        # and the title waits, idle.
        sleep 1
        xdotool key Return
        sleep 1
        xdotool key Return
        sleep 3
        geometry=$("$watch" geometry "$game_window" "$(expected_size "$button")")
        echo "geometry $desktop, $(mode_name "$button"): $geometry" >>"$report"
        path=$(grep -m1 '^Present' AppLog.txt)
        echo "present path $desktop, $(mode_name "$button"): ${path:-(not in AppLog.txt)}" >>"$report"
        libs=$(opengl_libraries)
        echo "GL libraries mapped $desktop, $(mode_name "$button"): ${libs:-none}" >>"$report"
        measure title
        go_to_battle
        measure battle
        quit_with_escape
    )
}

report=$(mktemp)
trap 'stop_desktop; rm -f "$report"' EXIT
echo "load at start: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; medians of $repeats x ${seconds}s"
printf '%-8s %-21s %-7s %7s %7s %8s %5s %7s %7s\n' desktop mode screen "cpu %" "main %" presents/s "S %" "RSS MB" threads
for desktop in $desktops; do
    start_desktop "$desktop" || { echo "no X server" >&2; exit 1; }
    for button in $modes; do run_mode; done
    stop_desktop
done
cat "$report"
echo "load at end: $(cut -d' ' -f1-3 /proc/loadavg)"
