#!/usr/bin/env bash
# The game window and its lose box on two monitors, one X screen split with
# xrandr, and on monitors that change while the game runs, seen from the X
# server: the frame's corner, and the box's frame in the middle of the monitor
# that holds the game window, wholly on it; Enter on the box ends the game
# with code 0. Bare, or under the window manager E2E_WM names.
# A row of the table in CMakeLists.txt names the case in E2E_MONITORS:
#   left-primary, right-primary  the left monitor 1920 x 1080 at +0+0, the
#                   right one 2560 x 1440 beside it, one or the other primary
#   low-left        the left monitor at +0+360: 192, 166 lies on neither
#   redock          the left monitor, the window's, removed and added again
#   removed         the left monitor, the window's, removed
#   shrunk          one 1920 x 1080 output goes to 800 x 600 with the box open
#   resized         the same output goes to 1280 x 1024, where the window stays
# E2E_GAME_ENV is the game's environment (a scale); E2E_EXPECT_SCALE the
# whole scale it shows at.
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME

read -r -a game_env <<<"${E2E_GAME_ENV:-}"
readonly case=${E2E_MONITORS:?} scale=${E2E_EXPECT_SCALE:-1}

# set_monitor NAME WIDTHxHEIGHT+X+Y [OUTPUT]: a monitor of that geometry, at
# 96 pixels per inch; "*NAME" makes it the primary one.
set_monitor() {
  local size=${2%%+*} at=+${2#*+}
  local width=${size%x*} height=${size#*x}
  xrandr --setmonitor "$1" "$width/$((width * 254 / 960))x$height/$((height * 254 / 960))$at" \
    "${3:-none}" >/dev/null
}

# frame_at X Y: the game window's frame has its corner at X, Y.
frame_at() {
  local x y
  read -r x y _ < <(window_frame "$window") && ((x == $1 && y == $2))
}

# expect_box_on and expect_frame_at say where the frame was last seen when
# they give up.
# expect_frame_at X Y WHAT
expect_frame_at() {
  try_await 10 "the window's frame" frame_at "$1" "$2" ||
    fail "the window's frame is at $(window_frame "$window" | cut -d' ' -f1-2) $3, not at $1, $2"
}

# centred_on X Y WIDTH HEIGHT: the box's frame lies wholly on that monitor,
# in its middle, within a pixel of the design (Qt places the box in those).
centred_on() {
  local x y width height
  read -r x y width height < <(window_frame "$box") || return 1
  local dx=$((2 * x + width - 2 * $1 - $3))
  local dy=$((2 * y + height - 2 * $2 - $4))
  ((x >= $1 && y >= $2 && x + width <= $1 + $3 && y + height <= $2 + $4)) || return 1
  ((dx >= -2 * scale && dx <= 2 * scale && dy >= -2 * scale && dy <= 2 * scale))
}

# expect_box_on X Y WIDTH HEIGHT WHAT
expect_box_on() {
  [[ -z ${E2E_WM:-} ]] || await 10 "the lose box's frame" framed "$box"
  try_await 10 "the lose box" centred_on "$@" ||
    fail "the lose box's frame $(window_frame "$box" | awk '{ print $3 "x" $4, "at", $1 "," $2 }') is not in the middle of the monitor $3x$4+$1+$2 $5"
}

# lose: Up, level 5 and "Старт", by keys alone, at any scale: the worm runs
# into the top border at once, and the lose box opens.
lose() {
  xdotool key Up
  menu_keys Right Right Right Down Down Down Down Down Return
  menu_keys Return
  await_window box 30 "$box_title"
}

start_x
left=0+0 right=1920+0
case $case in
  left-primary | redock | removed) ;;
  right-primary) right_primary=1 ;;
  low-left) left=0+360 ;;
  shrunk | resized) ;;
  *) fail "no case $case" ;;
esac
if [[ $case == shrunk ]]; then
  # Xvfb's one output takes another mode; the screen shrinks with it.
  xrandr --newmode 800x600 40 800 840 968 1056 600 601 605 628
  xrandr --addmode screen 800x600
elif [[ $case == resized ]]; then
  xrandr --newmode 1280x1024 108 1280 1328 1440 1688 1024 1025 1028 1066
  xrandr --addmode screen 1280x1024
else
  # The output goes with the right monitor, which stays; the left one has
  # none, so that it can go.
  if [[ -n ${right_primary:-} ]]; then
    set_monitor '*R' "2560x1440+$right" screen
    set_monitor L "1920x1080+$left"
  else
    set_monitor R "2560x1440+$right" screen
    set_monitor '*L' "1920x1080+$left"
  fi
fi
launch_game env "${game_env[@]}" "$GAME"
await_window window 20 "$game_title"
read -r _ _ width _ < <(window_geometry "$window")
((width == client_width * scale)) || fail "the window is $width wide, not $((client_width * scale))"

left_x=${left%+*} left_y=${left#*+}
case $case in
  low-left)
    # Lowered onto the left monitor, the least move.
    expect_frame_at 192 "$left_y" "on the lowered left monitor"
    lose
    expect_box_on "$left_x" "$left_y" 1920 1080 "on the window's monitor"
    ;;
  left-primary | right-primary)
    expect_frame_at 192 166 "on the left monitor"
    lose
    expect_box_on 0 0 1920 1080 "on the window's monitor"
    ;;
  redock)
    expect_frame_at 192 166 "on the left monitor"
    xrandr --delmonitor L
    expect_frame_at 2112 166 "once its monitor went"
    set_monitor L 1920x1080+0+0
    # The window stays on the monitor it went to, whole on it. Nothing marks
    # that the game has seen the monitor come back; Qt reads a new layout
    # within milliseconds, and a second is well past it.
    holds 1 frame_at 2112 166 ||
      fail "the window left the right monitor for $(window_frame "$window" | cut -d' ' -f1-2)"
    lose
    expect_box_on 1920 0 2560 1440 "on the window's monitor, not the one Qt last used"
    ;;
  removed)
    expect_frame_at 192 166 "on the left monitor"
    xrandr --delmonitor L
    expect_frame_at 2112 166 "once its monitor went"
    lose
    expect_box_on 1920 0 2560 1440 "on the remaining monitor"
    ;;
  shrunk)
    expect_frame_at 192 166 "on the screen"
    lose
    expect_box_on 0 0 1920 1080 "on the screen"
    xrandr --output screen --mode 800x600
    read -r _ _ window_width window_height < <(window_frame "$window")
    # The least move that puts the frame on the smaller screen.
    expect_frame_at $((800 - window_width)) $((600 - window_height)) "on the shrunk screen"
    expect_box_on 0 0 800 600 "on the shrunk screen"
    ;;
  resized)
    expect_frame_at 192 166 "on the screen"
    lose
    expect_box_on 0 0 1920 1080 "on the screen"
    xrandr --output screen --mode 1280x1024
    # The window stays put, and only the box moves, to the new middle.
    expect_box_on 0 0 1280 1024 "on the resized screen"
    holds 1 frame_at 192 166 || fail "the window left 192, 166 on the resized screen"
    ;;
esac
xdotool windowfocus --sync "$box" key Return
await_game_end
echo "PASS: monitors $case"
