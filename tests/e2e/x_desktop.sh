# An X server of its own for a screen-mode run, sourced: 1024x768, on a
# display number Xvfb picks itself (-displayfd), so that many runs side by
# side never race for one; with openbox on it, or bare.
#   start_desktop none|openbox [depth]   exports DISPLAY; 1 when no server came
#   stop_desktop
start_desktop() {
    desktop_display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "1024x768x${2:-24}" -nolisten tcp 3>"$desktop_display_file" >/dev/null 2>&1 &
    desktop_server=$!
    for _ in $(seq 100); do
        [ -s "$desktop_display_file" ] && break
        sleep 0.1
    done
    number=$(head -n 1 "$desktop_display_file")
    rm -f "$desktop_display_file"
    [ -n "$number" ] || return 1
    DISPLAY=:$number
    export DISPLAY
    desktop_wm=
    desktop_home=
    if [ "$1" = openbox ]; then
        desktop_home=$(mktemp -d)
        HOME=$desktop_home openbox --sm-disable >/dev/null 2>&1 &
        desktop_wm=$!
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.1
        done
    fi
    return 0
}

stop_desktop() {
    [ -n "${desktop_wm:-}" ] && kill "$desktop_wm" 2>/dev/null
    [ -n "${desktop_home:-}" ] && rm -rf "$desktop_home"
    [ -n "${desktop_server:-}" ] && kill "$desktop_server" 2>/dev/null && wait "$desktop_server" 2>/dev/null
    desktop_wm=
    desktop_home=
    desktop_server=
}
