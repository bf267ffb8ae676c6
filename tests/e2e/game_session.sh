# What the end-to-end runs share, sourced after $dat (and, for pixel_is,
# $tool) is set: a fresh working folder that links the built data files and
# a runtime folder of its own (removed, and the game stopped, on exit),
# waiting for what the game shows, choosing a screen mode, finding the game
# window by its caption, reading its pixels, quitting with Esc, and failing
# with the game's own output and log.
#
# Every wait is for something the game does (support/wait_until.sh).
patience=150
. "$(dirname "${BASH_SOURCE[0]}")/../support/wait_until.sh"
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
ln -s "$dat" dat
# A runtime folder of its own: the one copy of the game a user may run is
# counted there, and the tests run side by side.
mkdir -m 700 runtime
export XDG_RUNTIME_DIR=$work/runtime

fail() {
    echo "FAIL: $*" >&2
    echo "--- stderr" >&2; cat stderr >&2 2>/dev/null
    echo "--- AppLog.txt" >&2; cat AppLog.txt >&2 2>/dev/null
    exit 1
}

# The game window by its caption; xdotool's name search does not see the
# caption SDL sets, so the windows of the game's class are asked one by one.
find_captioned() {
    for id in $(xdotool search --class kelmaris 2>/dev/null); do
        case $(xdotool getwindowname "$id" 2>/dev/null) in
        "Kelmaris [S:"*) echo "$id"; return 0 ;;
        esac
    done
    return 1
}

# Whether the pixel (x, y) of the game window has each channel in its range:
#   pixel_is <x> <y> <rmin> <rmax> <gmin> <gmax> <bmin> <bmax>
pixel_is() {
    local pixel r g b
    pixel=$("$tool" pixel "$game_window" "$1" "$2") || return 1
    r=$(( 0x${pixel:0:2} )); g=$(( 0x${pixel:2:2} )); b=$(( 0x${pixel:4:2} ))
    [ "$r" -ge "$3" ] && [ "$r" -le "$4" ] && [ "$g" -ge "$5" ] && [ "$g" -le "$6" ] &&
        [ "$b" -ge "$7" ] && [ "$b" -le "$8" ]
}

settings_shown() { settings=$(xdotool search --onlyvisible --name '^Kelmaris$' 2>/dev/null | head -n 1); [ -n "$settings" ]; }
settings_gone() { ! xdotool search --onlyvisible --name '^Kelmaris$' >/dev/null 2>&1; }

# The settings window's mode button n (1 to 4) at (0, 32n), 400x32:
# clicked until the window takes it and goes, however long the window
# takes to be ready for it.
click_mode_button() {
    xdotool mousemove --window "$settings" 200 $((32 * mode_button + 16)) click 1 2>/dev/null
    sleep 0.5
    settings_gone
}
choose_screen_mode() {
    mode_button=$1
    wait_until "the settings window" settings_shown
    wait_until "the settings window to take mode button $1" click_mode_button
}
choose_standard_window() { choose_screen_mode 3; }

# Waits for the title: the caption gains its figures with the title's first
# frame, after the start-up music. Sets game_window.
title_shown() { game_window=$(find_captioned); }
wait_for_title() {
    game_window=
    wait_until "the title (the caption's figures)" title_shown
}

# Waits for the process to end, however long that takes; its exit code in
# $ended_with.
#   wait_for_end <pid> <what it waits for>
wait_for_end() {
    local watched=$1
    ended() { ! kill -0 "$watched" 2>/dev/null; }
    pid= wait_until "$2" ended
    wait "$watched"
    ended_with=$?
}

# The OpenGL libraries mapped into the game, one line; empty when none.
opengl_libraries() {
    grep -oE 'lib(GL|GLX|EGL|LLVM|gallium)[^/ ]*\.so[^ ]*' "/proc/$pid/maps" | sort -u | tr '\n' ' '
}

# Esc is read from the key state once a frame: held until the game has
# seen it and ended, however long a frame takes. Sets code to its exit code.
quit_with_escape() {
    xdotool keydown Escape
    wait_for_end "$pid" "Esc to end the game"
    xdotool keyup Escape
    code=$ended_with
    pid=
}
