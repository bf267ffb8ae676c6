# What both end-to-end runs share, sourced after $dat is set: a fresh
# working folder that links the built data files (removed, and the game
# stopped, on exit), finding the game window by its caption, and failing
# with the game's own output and log.
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
ln -s "$dat" dat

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
