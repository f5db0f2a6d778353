#!/usr/bin/env bash
# "Выход" in mid-game: the program ends at once, with no message and code 0.
source "$(dirname "$0")/../support/xsession.sh"
needs GAME SCREEN_PROBE

start_x
start_game
start_worm
exit_by_keys
echo "PASS: exit"
