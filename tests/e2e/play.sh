#!/usr/bin/env bash
# A short game as a player plays it: "Старт", the worm sets off left from
# 350, 250, the arrows steer it, level 4 speeds it up, it runs into the top
# border, the lose box comes up captioned with the program's title, Enter
# dismisses it and the program ends with code 0.
source "$(dirname "$0")/xsession.sh"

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
row=$top
column=$left
await_head 10 "moving right" "left > $column"

xdotool key Up
row=$top
await_head 10 "moving up again" "top < $row"

# Level 4: "Уровень сложности" is the fourth item, its fourth entry "4".
menu_keys Right Right Right Down Down Down Down Return

await 30 "the lose box" xdotool search --onlyvisible --name '^Petlyashka$'
box=$(xdotool search --onlyvisible --name '^Petlyashka$' | head -n 1)
head_where 'top == 0' || fail "lost away from the top border: $(head_at)"
sleep 0.5
head_where 'top == 0' || fail "the worm moved while the lose box was open: $(head_at)"

xdotool windowfocus --sync "$box" key Return
await_game_end
echo "PASS: play"
