#!/usr/bin/env bash
# The lose box on a Wayland compositor (weston, in a window of the private X
# server) with no X server for the game: it is wide enough for its caption in
# Qt's own title bar, and it belongs to the game window, so a click on the
# game window's title bar leaves the box above it; the game window's close
# button ends the game with code 0 while the box is open. The box is found
# where weston placed it, over the game window or not.
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME SCREEN_PROBE

# The box is wide enough for its caption to read whole in Qt's title bar:
# "petlyashka", about 75 px in its 14 px type and centred, with room for the
# three buttons on its right and as much on its left; the box would be 216 px
# wide for its text alone.
box_wide_enough() {
  local width
  read -r _ _ width _ < <(window_inside "$box_title") && ((width >= 240))
}

# clear_of_box X Y: the point is on no part of the box, so that a click there
# goes to the game window.
clear_of_box() {
  ! covers "$box_title" "$1" "$2"
}

# drag_box_off X Y: should the box lie over the point, it is dragged by its
# title bar towards weston's bottom left corner, away from the game window's
# close button at the top right. weston moves it with the pointer from the
# moment Qt asks it to, after the press: the pointer goes there in steps.
drag_box_off() {
  clear_of_box "$1" "$2" && return 0
  local x y height
  read -r x y _ height < <(compositor_frame "$box_title")
  xdotool mousemove --sync "$((x + 40))" "$(title_bar_y "$box_title")" mousedown 1
  await 10 "the lose box off the game window's close button" \
    drag_step 40 "$((compositor_height - height + qt_title_bar / 2))" "$1" "$2"
  xdotool mouseup 1
}

# drag_step TO_X TO_Y X Y: the pointer a step nearer TO_X, TO_Y; the box is
# clear of X, Y.
drag_step() {
  local at_x at_y
  read -r at_x at_y < <(xdotool getmouselocation | sed 's/^x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/')
  xdotool mousemove --sync "$((at_x + ($1 - at_x) / 4))" "$((at_y + ($2 - at_y) / 4 + 1))"
  clear_of_box "$3" "$4"
}

start_x
start_weston
lose_on_compositor
box_wide_enough || fail "the lose box is too narrow for its caption in Qt's title bar"

# On the title bar left of its buttons, where the box leaves it free.
y=$(title_bar_y "$game_title")
for ((x = $(title_bar_button_x "$game_title" 4); ; x -= 40)); do
  clear_of_box "$x" "$y" && break
  covers "$game_title" "$((x - 40))" "$y" || fail "the lose box lies over the game window's whole title bar"
done
xdotool mousemove --sync "$x" "$y" click 1
# weston raises a window at the click on it and shows that at its next
# repaint, but nothing on screen marks a raise that does not come: the box is
# looked at for a second.
holds 1 box_in_front || fail "a click on the game window's title bar put it above the lose box"

# Its close button.
x=$(title_bar_button_x "$game_title" 1)
drag_box_off "$x" "$y"
xdotool mousemove --sync "$x" "$y" click 1
await_game_end
echo "PASS: waylandbox"
