# What both end-to-end runs share, sourced after $dat and $tool are set: a
# fresh working folder that links the built data files (removed, and the
# game stopped, on exit), waiting for what the game shows, finding the game
# window by its caption, reading its pixels, and failing with the game's own
# output and log.
#
# Every wait is for something the game does (support/wait_until.sh).
patience=150
. "$(dirname "${BASH_SOURCE[0]}")/../support/wait_until.sh"
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
ln -s "$dat" dat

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

# The settings window's button 3, standard window mode, at (0, 96), 400x32:
# clicked until the window takes it and goes, however long the window
# takes to be ready for it.
click_standard_window() {
    xdotool mousemove --window "$settings" 200 112 click 1 2>/dev/null
    sleep 0.5
    settings_gone
}
choose_standard_window() {
    wait_until "the settings window" settings_shown
    wait_until "the settings window to take the click" click_standard_window
}

# Waits for the title: the caption gains its figures with the title's first
# frame, after the start-up music. Sets game_window.
title_shown() { game_window=$(find_captioned); }
wait_for_title() {
    game_window=
    wait_until "the title (the caption's figures)" title_shown
}
