#!/usr/bin/env bash
# The maximise button of Qt's own title bar on a Wayland compositor (weston,
# in a window of the private X server) with no X server for the game: the
# window has a fixed size and nothing to maximise into, so it stays as it
# was, at its place, and the game goes on; "Выход" still ends it with code 0.
# weston takes the request, and ends a client whose frames then keep the
# fixed size in the maximised state.
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME SCREEN_PROBE

# The field where it was before: a maximised window would be at weston's
# corner, and a game that weston ended shows none.
field_in_place() {
  [[ $(field_on_compositor) == "$client_x $client_y" ]]
}

# stepped_on_or_moved FROM: the head is two steps left of FROM, or the field
# has left its place.
stepped_on_or_moved() {
  ! field_in_place || head_where "left <= $1 - 20"
}

start_x
start_weston
start_game_on_compositor
start_worm
head_where 1 || fail "no head seen after Start"
xdotool mousemove --sync "$(title_bar_button_x "$game_title" 2)" "$(title_bar_y "$game_title")" click 1
# weston answers at once, and a maximised window or a game that weston ends
# shows at the next frame: two steps of the worm are two frames since.
await 10 "two steps after the maximise" stepped_on_or_moved "$left"
field_in_place || fail "the window left its place after a maximise"

# The window still has the keyboard.
exit_by_keys
echo "PASS: waylandmaximise"
