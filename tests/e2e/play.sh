#!/usr/bin/env bash
# A short game as a player plays it: "Старт", the worm sets off left from
# 350, 250, the arrows steer it, level 4 speeds it up, it runs into the top
# border, the lose box comes up in the middle of the screen captioned with the
# program's title, Enter dismisses it and the program ends with code 0.
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME SCREEN_PROBE

readonly lime='#00ff00' teal='#008080'

start_x
start_game
[[ $(head_at) == none ]] || fail "a head is shown before Start"

click_start
await_head 10 "on the start row" 'top == 250 && left <= 350 && (350 - left) % 10 == 0'
start_left=$left
await_head 10 "moving left" "top == 250 && left < $start_left"

xdotool key Up
column=$left
await_head 10 "moving up" "top < 250"
((left <= column)) || fail "the head turned up at $left, right of $column"

xdotool key Right
column=$left
await_head 10 "moving right" "left > $column"

xdotool key Up
row=$top
await_head 10 "moving up again" "top < $row"
column=$left

choose_level 4

await_window box 30 "$box_title"
# Stopped at the top border, the head has segment 2 on its cell, which covers
# it once a food item has been eaten; nothing else lies there.
cell_shows "$column" 0 "$lime" "$teal" ||
  fail "lost away from the top border: nothing of the worm at $column, 0"
expect_centred "$box" "the lose box"
"$SCREEN_PROBE" grab "$client_x" "$client_y" "$client_width" "$client_height" "$work/before.png"
# board_unchanged: the board shows what it showed when the box came up.
board_unchanged() {
  "$SCREEN_PROBE" grab "$client_x" "$client_y" "$client_width" "$client_height" "$work/now.png" &&
    cmp -s "$work/before.png" "$work/now.png"
}
# A tick that does not come shows nothing to await: a second is ten steps of
# level 4.
holds 1 board_unchanged || fail "the board changed while the lose box was open"

xdotool windowfocus --sync "$box" key Return
await_game_end
echo "PASS: play"
