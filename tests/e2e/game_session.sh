# What the end-to-end runs share, sourced after $dat is set: a fresh
# working folder that links the built data files and a runtime folder of
# its own (removed, and the game stopped, on exit), finding the game window
# by its caption, waiting for a copy to end, and failing with the game's own
# output and log.
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
ln -s "$dat" dat
# A runtime folder of its own: the one copy of the game a user may run is
# counted there, and the tests run side by side.
mkdir -m 700 runtime
export XDG_RUNTIME_DIR=$work/runtime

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

fail() {
    echo "FAIL: $*" >&2
    echo "--- stderr" >&2; cat stderr >&2 2>/dev/null
    echo "--- AppLog.txt" >&2; cat AppLog.txt >&2 2>/dev/null
    exit 1
}

# The settings window's mode button n (1 to 4) lies at (0, 32n), 400x32.
choose_screen_mode() {
    settings=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kelmaris$' | head -n 1)
    [ -n "$settings" ] || fail "the settings window did not appear"
    sleep 1
    xdotool mousemove --window "$settings" 200 $((32 * $1 + 16)) click 1 || fail "clicking mode button $1"
}

# Waits up to the given tenths of a second for the process to end; its exit
# code in $ended_with, or fails with the message.
wait_for_end() {
    for _ in $(seq 1 "$2"); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$1" 2>/dev/null && fail "$3"
    wait "$1"
    ended_with=$?
}

choose_standard_window() { choose_screen_mode 3; }

# Waits for the title: the caption gains its figures with the title's first
# frame, after the start-up music. Sets game_window.
wait_for_title() {
    game_window=
    for _ in $(seq 1 400); do
        game_window=$(find_captioned)
        [ -n "$game_window" ] && return 0
        kill -0 "$pid" 2>/dev/null || fail "the game ended before the title"
        sleep 0.1
    done
    fail "the caption never showed the figures"
}

# The OpenGL libraries mapped into the game, one line; empty when none.
opengl_libraries() {
    grep -oE 'lib(GL|GLX|EGL|LLVM|gallium)[^/ ]*\.so[^ ]*' "/proc/$pid/maps" | sort -u | tr '\n' ' '
}

# Esc, held as a player holds it (the key state is read once a frame); the
# game must end. Sets code to its exit code.
quit_with_escape() {
    xdotool keydown Escape
    sleep 0.2
    xdotool keyup Escape
    wait_for_end "$pid" 50 "Esc did not end the game"
    code=$ended_with
    pid=
}
