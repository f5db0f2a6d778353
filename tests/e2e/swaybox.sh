#!/usr/bin/env bash
# The lose box on sway, with no X server for the game: the game window is
# blocked while the box is open, and a click on it brings the box forward
# with the keyboard, as a click on a disabled owner does on the desktop the
# game was made for; Enter then dismisses it and the game ends with code 0.
# Full-screen, where sway keeps the keyboard on the full-screen window, the
# box has it from the start as well.
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME SCREEN_PROBE

# click_field_then_enter: a click on the field, away from the box, gives the
# keyboard back to the box, which stays in front; Enter dismisses it.
click_field_then_enter() {
  local x=$((client_x + 40)) y=$((client_y + 40))
  ! covers "$box_title" "$x" "$y" || x=$((client_x + client_width - 40))
  xdotool mousemove --sync "$x" "$y" click 1
  await 10 "the box to have the keyboard after a click on the game window" sway_focused "$box_title"
  await 10 "the box in front after a click on the game window" box_in_front
  xdotool key Return
  await_game_end
}

start_x
start_sway

echo "in a window"
lose_on_compositor
click_field_then_enter

echo "full-screen"
lose_on_compositor full-screen
await 10 "the box over the full-screen game to have the keyboard" sway_focused "$box_title"
click_field_then_enter

echo "PASS: swaybox"
