#!/usr/bin/env bash
# The sdl backend in a real X server (see support/own_x_server.sh): the
# window's title, size and picture, keys and typed characters, and the
# close box.
#   real_window_test.sh <window_probe> <x_window_tool> window|fullscreen
# Every wait is for something the probe or the server does
# (support/wait_until.sh).
set -u
probe=$1
tool=$2
mode=$3
. "$(dirname "$0")/../support/wait_until.sh"

work=$(mktemp -d)
pid=
wm=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$wm" ] && kill "$wm" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
# A runtime folder of its own: the one copy of the game a user may run is
# counted there, and the tests run side by side.
mkdir -m 700 runtime
export XDG_RUNTIME_DIR=$work/runtime
out=$work/probe.out
: >"$out"

fail() {
  echo "FAIL ($mode): $*"
  echo "--- probe output:"
  cat "$out"
  exit 1
}

# Full screen is the window manager's to give: start one, as every desktop
# has. Window mode is checked without one, where no focus event ever comes.
if [ "$mode" = fullscreen ]; then
  HOME=$work openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_until "the window manager" wm_running
fi

"$probe" "$mode" >"$out" 2>&1 &
pid=$!

printed() { grep -qx "$1" "$out"; }
wait_for_line() { wait_until "the probe to print '$1'" printed "$1"; }
frames_printed() { grep -c '^frames' "$out"; }

found_window() { id=$(xdotool search --name '^Kelmaris' 2>/dev/null | head -n1); [ -n "$id" ]; }
wait_until "a window named Kelmaris" found_window
wait_for_line started

# The picture shows once a frame has been presented.
pixel_matches() { [ "$("$tool" pixel "$id" "$1" "$2" 2>/dev/null)" = "$3" ]; }
expect_pixel() {
  pixel_matches "$1" "$2" "$3" && return 0
  local deadline=$(( $(date +%s) + patience ))
  until pixel_matches "$1" "$2" "$3"; do
    [ "$(date +%s)" -lt "$deadline" ] ||
      fail "pixel $1,$2 is $("$tool" pixel "$id" "$1" "$2"), expected $3"
    sleep 0.1
  done
}

title=$("$tool" title "$id") || fail "no _NET_WM_NAME"
[ "$title" = "Kelmaris ケルマリス" ] || fail "title is '$title'"

if [ "$mode" = window ]; then
  expect_pixel 0 0 2040c0
  geometry=$(xdotool getwindowgeometry "$id" | sed -n 's/^ *Geometry: //p')
  [ "$geometry" = 320x240 ] || fail "window is $geometry, expected 320x240"
  expect_pixel 319 239 2040c0
else
  # 1024x768 holds the 320x240 picture three times over: 960x720, centred.
  expect_pixel 32 100 2040c0
  geometry=$(xdotool getwindowgeometry "$id" | sed -n 's/^ *Geometry: //p')
  [ "$geometry" = 1024x768 ] || fail "full screen is $geometry, expected 1024x768"
  expect_pixel 31 100 000000
  expect_pixel 991 743 2040c0
  expect_pixel 992 743 000000
  expect_pixel 500 23 000000
  expect_pixel 500 24 2040c0
fi

timeout 60 xdotool windowfocus --sync "$id" || fail "cannot focus the window"
xdotool keydown z
wait_for_line "key 2c down"
xdotool keyup z
wait_for_line "key 2c up"
wait_for_line "char 122"
xdotool keydown Left
wait_for_line "key cb down"
wait_for_line "char 29"
xdotool keyup Left
xdotool keydown KP_Enter
wait_for_line "key 9c down"
wait_for_line "char 13"
xdotool keyup KP_Enter

if [ "$mode" = fullscreen ]; then
  # Minimised, the game stands still; activated again, it goes on. How long
  # "still" must last is measured on the running loop first: five times
  # what two of its signs of life took, and never under a second.
  start=$(date +%s%N)
  base=$(frames_printed)
  grown() { [ "$(frames_printed)" -ge $(( base + 2 )) ]; }
  wait_until "the loop to run" grown
  still_ms=$(( ($(date +%s%N) - start) / 200000 ))
  [ "$still_ms" -ge 1000 ] || still_ms=1000
  xdotool windowminimize "$id"
  # The last frames before the minimise took effect may still come; the
  # loop has stood still once the count holds for the whole span.
  deadline=$(( $(date +%s) + patience ))
  before=$(frames_printed)
  while :; do
    sleep "$(( still_ms / 1000 )).$(printf '%03d' $(( still_ms % 1000 )))"
    after=$(frames_printed)
    [ "$before" = "$after" ] && break
    [ "$(date +%s)" -lt "$deadline" ] || fail "the loop ran on while minimised ($before -> $after)"
    before=$after
  done
  xdotool windowactivate "$id"
  resumed() { [ "$(frames_printed)" -gt "$after" ]; }
  wait_until "the loop to go on when activated" resumed
fi

"$tool" close "$id" || fail "cannot send the close message"
probe_ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_until "the probe to end after the close" probe_ended
wait "$pid"
status=$?
pid=
grep -qx closed "$out" || fail "PumpWindowMessages never returned -1"
[ "$status" -eq 0 ] || fail "exit status $status"
echo "PASS ($mode)"
