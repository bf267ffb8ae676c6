#!/usr/bin/env bash
# The sdl backend in a real X server (run under xvfb-run): the window's
# title, size and picture, keys and typed characters, and the close box.
#   real_window_test.sh <window_probe> <x11_window_tool> window|fullscreen
set -u
probe=$1
tool=$2
mode=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# A runtime folder of its own: the one copy of the game a user may run is
# counted there, and the tests run side by side.
mkdir -m 700 runtime
export XDG_RUNTIME_DIR=$work/runtime
out=$work/probe.out

# Full screen is the window manager's to give: start one, as every desktop
# has. Window mode is checked without one, where no focus event ever comes.
wm=
if [ "$mode" = fullscreen ]; then
  HOME=$work openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  trap 'kill "$wm" 2>/dev/null; rm -rf "$work"' EXIT
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
fi

"$probe" "$mode" >"$out" 2>&1 &
pid=$!

fail() {
  echo "FAIL ($mode): $*"
  echo "--- probe output:"
  cat "$out"
  kill "$pid" 2>/dev/null
  exit 1
}
wait_for_line() {
  for _ in $(seq 100); do
    grep -qx "$1" "$out" && return 0
    sleep 0.1
  done
  fail "the probe never printed '$1'"
}
expect_pixel() {
  local got
  got=$("$tool" pixel "$id" "$1" "$2") || fail "cannot read pixel $1,$2"
  [ "$got" = "$3" ] || fail "pixel $1,$2 is $got, expected $3"
}

id=$(timeout 20 xdotool search --sync --name '^Kelmaris' | head -n1)
[ -n "$id" ] || fail "no window named Kelmaris"
wait_for_line started
sleep 0.3  # a few frames presented

title=$("$tool" title "$id") || fail "no _NET_WM_NAME"
[ "$title" = "Kelmaris ケルマリス" ] || fail "title is '$title'"

geometry=$(xdotool getwindowgeometry "$id" | sed -n 's/^ *Geometry: //p')
if [ "$mode" = window ]; then
  [ "$geometry" = 320x240 ] || fail "window is $geometry, expected 320x240"
  expect_pixel 0 0 2040c0
  expect_pixel 319 239 2040c0
else
  # 1024x768 holds the 320x240 picture three times over: 960x720, centred.
  [ "$geometry" = 1024x768 ] || fail "full screen is $geometry, expected 1024x768"
  expect_pixel 31 100 000000
  expect_pixel 32 100 2040c0
  expect_pixel 991 743 2040c0
  expect_pixel 992 743 000000
  expect_pixel 500 23 000000
  expect_pixel 500 24 2040c0
fi

timeout 10 xdotool windowfocus --sync "$id" || fail "cannot focus the window"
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
  # Minimised, the game stands still; activated again, it goes on.
  xdotool windowminimize "$id"
  sleep 0.5
  before=$(grep -c '^frames' "$out")
  sleep 1.5
  after=$(grep -c '^frames' "$out")
  [ "$before" = "$after" ] || fail "the loop ran on while minimised ($before -> $after)"
  xdotool windowactivate "$id"
  for _ in $(seq 50); do
    [ "$(grep -c '^frames' "$out")" -gt "$after" ] && break
    sleep 0.1
  done
  [ "$(grep -c '^frames' "$out")" -gt "$after" ] || fail "the loop did not go on when activated"
fi

"$tool" close "$id" || fail "cannot send the close message"
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the probe did not end after the close"
wait "$pid"
status=$?
grep -qx closed "$out" || fail "PumpWindowMessages never returned -1"
[ "$status" -eq 0 ] || fail "exit status $status"
echo "PASS ($mode)"
