#!/usr/bin/env bash
# "Выход" in mid-game: the program ends at once, with no message and code 0.
# The same when another client destroys the game window (xdotool
# windowclose), as a close request would end it.
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME SCREEN_PROBE

start_x
start_game
start_worm
exit_by_keys

echo "the window destroyed from outside"
start_game
xdotool windowclose "$window"
await_game_end
echo "PASS: exit"
