#!/usr/bin/env bash
# The lose box on a Wayland compositor (weston, in a window of the private X
# server) with no X server for the game: it is wide enough for its caption in
# Qt's own title bar, and it belongs to the game window, so a click on the
# game window's title bar leaves the box above it; the game window's close
# button ends the game with code 0 while the box is open.
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME SCREEN_PROBE

# The box is wide enough for its caption to read whole in Qt's title bar:
# "petlyashka", about 75 px in its 14 px type and centred, with room for the
# three buttons on its right and as much on its left; the box would be 216 px
# wide for its text alone.
box_wide_enough() {
  [[ $("$SCREEN_PROBE" find "$client_x" "$client_y" "$client_width" "$client_height" "$box_colour" 240 3) != none ]]
}

start_worm_on_weston

# Up, then level 5, the fastest: the worm runs into the top border at once.
xdotool key Up
choose_level 5
await 30 "the lose box above the game window" box_over_field
box_wide_enough || fail "the lose box is too narrow for its caption in Qt's title bar"

xdotool mousemove --sync "$((client_x + 100))" "$(title_bar_y)" click 1
# weston raises a window at the click on it and shows that at its next
# repaint, but nothing on screen marks a raise that does not come: the box is
# looked at for a second.
holds 1 box_over_field || fail "a click on the game window's title bar hid the lose box"

# Its close button.
xdotool mousemove --sync "$(title_bar_button_x 1)" "$(title_bar_y)" click 1
await_game_end
echo "PASS: waylandbox"
