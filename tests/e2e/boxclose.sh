#!/usr/bin/env bash
# A close request from the window manager (openbox) while the lose box is
# open: the box closes by itself and the program ends with code 0. The box
# sits in the middle of the screen, frame and all, with the game window's
# frame.
source "$(dirname "$0")/../support/xsession.sh"
needs GAME SCREEN_PROBE

start_x
start_openbox
start_game
start_worm
# Up, then level 5, the fastest: the worm runs into the top border at once.
xdotool key Up
menu_keys Right Right Right Down Down Down Down Down Return

await_window box 30 "$box_title"
expect_centred "$box" "the lose box"
expect_fixed_frame "$box" "the lose box"

wmctrl -c "$game_title"
await_game_end
echo "PASS: boxclose"
