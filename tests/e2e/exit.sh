#!/usr/bin/env bash
# "Выход" in mid-game: the program ends at once, with no message and code 0.
# The same when another client destroys the game window (xdotool
# windowclose), as a close request would end it.
source "$(dirname "$0")/../support/xsession.sh"

start_x
start_game
click_start
await_head 10 "after Start" 'top == 250'

# "Выход" is the fifth and last item of the menu bar.
menu_keys Right Right Right Right Return
await_game_end

echo "the window destroyed from outside"
start_game
xdotool windowclose "$window"
await_game_end
echo "PASS: exit"
