# An X server of its own, sourced: 1024x768, on a display number Xvfb picks
# itself (-displayfd), so that any number of runs side by side never race
# for one; bare, or with openbox on it. Each wait is for the server (or the
# window manager) to be ready, for as long as it keeps running.
#   start_desktop none|openbox [depth]   exports DISPLAY; 1 when no server came
#   stop_desktop
start_desktop() {
    desktop_display_file=$(mktemp)
    desktop_log=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "1024x768x${2:-24}" -nolisten tcp -noreset \
        3>"$desktop_display_file" >/dev/null 2>"$desktop_log" &
    desktop_server=$!
    # Xvfb writes the display's number once it takes connections.
    until [ -s "$desktop_display_file" ]; do
        if ! kill -0 "$desktop_server" 2>/dev/null; then
            echo "Xvfb did not start:" >&2
            cat "$desktop_log" >&2
            rm -f "$desktop_display_file" "$desktop_log"
            desktop_server=
            return 1
        fi
        sleep 0.05
    done
    DISPLAY=:$(head -n 1 "$desktop_display_file")
    export DISPLAY
    rm -f "$desktop_display_file" "$desktop_log"
    desktop_wm=
    desktop_home=
    if [ "$1" = openbox ]; then
        desktop_home=$(mktemp -d)
        HOME=$desktop_home openbox --sm-disable >/dev/null 2>&1 &
        desktop_wm=$!
        until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
            if ! kill -0 "$desktop_wm" 2>/dev/null; then
                echo "openbox did not start" >&2
                stop_desktop
                return 1
            fi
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
