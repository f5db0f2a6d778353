#!/usr/bin/env bash
# The game window as a window manager (openbox) sees it: one ordinary
# top-level window, listed for the task bar and Alt+Tab, asking for a title
# bar, a thin frame and the close function only; its frame's corner at
# 192, 166 and a 632 x 426 client area below the menu bar. A close request
# from the window manager ends the game with code 0.
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME SCREEN_PROBE

start_x
start_openbox
start_game

[[ $(xprop -root -notype _NET_CLIENT_LIST) == *"$(printf '0x%x' "$window")"* ]] ||
  fail "the window is not in _NET_CLIENT_LIST"
state=$(window_property "$window" _NET_WM_STATE)
[[ $state != *SKIP_TASKBAR* && $state != *SKIP_PAGER* ]] || fail "_NET_WM_STATE is $state"
transient=$(window_property "$window" WM_TRANSIENT_FOR)
[[ $transient == *"not found."* ]] || fail "the window is transient for $transient"
type=$(window_property "$window" _NET_WM_WINDOW_TYPE)
[[ $type == _NET_WM_WINDOW_TYPE_NORMAL ]] || fail "the window's type is $type"
expect_fixed_frame "$window" "the window"

read -r frame_x frame_y _ < <(window_frame "$window")
((frame_x == 192 && frame_y == 166)) || fail "the frame's corner is at $frame_x, $frame_y"
# The green client area fills exactly 632 x 426 pixels below the menu bar.
expect_field "$client_width" "$client_height"

wmctrl -c "$game_title"
await_game_end
echo "PASS: desktop"
