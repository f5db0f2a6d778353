#!/usr/bin/env bash
# The minimise button that Qt's own title bar draws on the lose box on a
# Wayland compositor (weston, in a window of the private X server), with no
# X server for the game: the box has nothing to minimise into and would leave
# a game that nothing dismisses, so it is back at once, and Enter dismisses
# it: the game ends with code 0.
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME SCREEN_PROBE

readonly field_colour='#008000'

# The box's frame, as light as its inside, seen over the field: its top edge
# in box_top, and the first pixel of field right of it in box_right, looked
# for right of the icon, which has the field's green in it.
find_box() {
  local found
  found=$("$SCREEN_PROBE" find "$client_x" "$client_y" "$client_width" "$client_height" "$box_colour" 100 20)
  [[ $found != none ]] || return 1
  read -r box_left box_top <<<"$found"
  found=$("$SCREEN_PROBE" find "$((box_left + 100))" "$((box_top + 15))" \
    "$((client_x + client_width - box_left - 100))" 1 "$field_colour")
  [[ $found != none ]] || return 1
  read -r box_right _ <<<"$found"
}

start_worm_on_weston
# Up, then level 5, the fastest: the worm runs into the top border at once.
xdotool key Up
choose_level 5
await 30 "the lose box above the game window" find_box
find_box

# The minimise button, the third from the right in the title bar, as
# title_bar_button_x has it for the game window.
xdotool mousemove --sync "$((box_right - 8 - 9 - 2 * 23))" "$((box_top + 15))" click 1
await 10 "the lose box back after its minimise" find_box
xdotool key Return
await_game_end
echo "PASS: waylandboxminimise"
