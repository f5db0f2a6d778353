#!/usr/bin/env bash
# The lose box as the window manager (E2E_WM, openbox when unset) sees it: a
# dialog that belongs to the game window, in the middle of the screen frame
# and all, with the game window's frame, or with a frame of its own where
# E2E_BOX_FRAME=own says the window manager gives dialogs another; minimising the game window and
# bringing it back leaves the box where it was, above the window. A close
# request from the window manager while the box is open: the box closes by
# itself and the program ends with code 0.
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME SCREEN_PROBE

# stacked_above UPPER LOWER: the window manager stacks UPPER above LOWER.
stacked_above() {
  local stacking upper lower
  stacking=$(xprop -root -notype _NET_CLIENT_LIST_STACKING)
  upper=$(printf '0x%x' "$1")
  lower=$(printf '0x%x' "$2")
  stacking=${stacking#*$lower}
  [[ $stacking == *"$upper"* ]]
}

# map_state WINDOW: how the X server shows the window (IsViewable when it is
# on screen).
map_state() {
  xwininfo -id "$1" | awk '/Map State:/ { print $3 }'
}

shown() {
  [[ $(map_state "$1") == IsViewable ]]
}

hidden() {
  [[ $(map_state "$1") != IsViewable ]]
}

start_x
start_wm
start_game
start_worm
lose_at_once

await_window box 30 "$box_title"
owner=$(window_property "$box" WM_TRANSIENT_FOR)
[[ $owner == "window id # $(printf '0x%x' "$window")" ]] ||
  fail "the lose box is transient for $owner, not for the game window"
type=$(window_property "$box" _NET_WM_WINDOW_TYPE)
[[ $type == _NET_WM_WINDOW_TYPE_DIALOG* ]] || fail "the lose box's type is $type"
# The frame the window manager tells once the box is mapped may still move it.
await 10 "the lose box in the middle of the screen" centred "$box"
box_frame=$(window_property "$box" _NET_FRAME_EXTENTS)
window_frame=$(window_property "$window" _NET_FRAME_EXTENTS)
if [[ ${E2E_BOX_FRAME:-owner} == own ]]; then
  [[ $box_frame != "$window_frame" ]] ||
    fail "the lose box has the game window's frame $window_frame, not one of its own"
else
  [[ $box_frame == "$window_frame" ]] ||
    fail "the lose box's frame is $box_frame, the game window's $window_frame"
fi
expect_fixed_frame "$box" "the lose box"

xdotool windowminimize "$window"
await 10 "the game window to be minimised" hidden "$window"
wmctrl -i -a "$window"
await 10 "the game window back" shown "$window"
await 10 "the lose box back" shown "$box"
await 10 "the lose box above the game window" stacked_above "$box" "$window"
# openbox animates the restore: the frames slide back to where they were, and
# the box is on screen, at a place on the way, before it gets there.
await 10 "the lose box back in the middle of the screen" centred "$box"

wmctrl -c "$game_title"
await_game_end
echo "PASS: boxclose"
