#!/usr/bin/env bash
# The maximise button of Qt's own title bar on a Wayland compositor (weston,
# in a window of the private X server) with no X server for the game: the
# window has a fixed size and nothing to maximise into, so it stays as it
# was, at its place, and the game goes on; "Выход" still ends it with code 0.
# weston takes the request, and ends a client whose frames then keep the
# fixed size in the maximised state.
source "$(dirname "$0")/../support/xsession.sh"
needs GAME SCREEN_PROBE

# The field where it was before: a maximised window would be at weston's
# corner, and a game that weston ended shows none.
field_in_place() {
  [[ $(field_on_weston) == "$client_x $client_y" ]]
}

start_worm_on_weston
start_left=$left

xdotool mousemove --sync "$(title_bar_button_x 2)" "$(title_bar_y)" click 1
# weston answers at once, and ends the game at its next frame, which the
# worm's next step brings within a second.
holds 3 field_in_place || fail "the window left its place after a maximise, or the game ended"
await_head 10 "moving on after the maximise" "left != $start_left"

# The window still has the keyboard. F10 gives the menu bar the keyboard,
# "Старт" highlighted; "Выход" is the last of five items.
xdotool key --delay 150 F10 Right Right Right Right Return
await_game_end
echo "PASS: waylandmaximise"
