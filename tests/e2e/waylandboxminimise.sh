#!/usr/bin/env bash
# The minimise button that Qt's own title bar draws on the lose box on a
# Wayland compositor (weston, in a window of the private X server), with no
# X server for the game: the box has nothing to minimise into and would leave
# a game that nothing dismisses, so it is back at once, and Enter dismisses
# it: the game ends with code 0. The box is found where weston placed it.
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME SCREEN_PROBE

start_x
start_weston
lose_on_compositor
xdotool mousemove --sync "$(title_bar_button_x "$box_title" 3)" "$(title_bar_y "$box_title")" click 1
await 10 "the lose box back after its minimise" box_shown
xdotool key Return
await_game_end
echo "PASS: waylandboxminimise"
