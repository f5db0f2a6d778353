#!/usr/bin/env bash
# The game on a Wayland compositor: weston, shown in a window of the private
# X server so that xdotool can drive it and the probe can look at it. With
# the X server there as well, the game takes the X server, where its window
# keeps its place, unless the player asked for Wayland in QT_QPA_PLATFORM.
# With no X server to go to, it takes Wayland: it starts, draws its green
# field, "Старт" starts a game, and "Выход" ends it with code 0.
source "$(dirname "$0")/../support/xsession.sh"

start_x
start_weston

# No DISPLAY: the game picks Wayland itself.
echo "Wayland alone"
launch_game env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" "$game"

await_field
# Drawn by weston, not by a window of the game on the X server.
if xdotool search --name '^Петляшка$' >/dev/null 2>&1; then
  fail "the game opened its window on the X server"
fi

# "Старт" is the menu bar's first item, right above the field's left end.
# The pointer comes from outside weston's window: weston follows it only
# from then on.
xdotool mousemove --sync 1010 750 mousemove --sync "$((client_x + 14))" "$((client_y - 10))" click 1
await_head 10 "after Start" 'top == 250'

# The window has the keyboard. F10 gives the menu bar the keyboard, "Старт"
# highlighted; "Выход" is the last of five items.
xdotool key --delay 150 F10 Right Right Right Right Return
await_game_end

# Both there, and no platform chosen for it: the X server.
echo "both servers there"
launch_game env -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" "$game"
await 20 "the window on the X server" xdotool search --onlyvisible --name '^Петляшка$'
read_geometry "$(xdotool search --onlyvisible --name '^Петляшка$' | head -n 1)"
((X == 192 && Y == 166)) || fail "the window is at $X, $Y on the X server"
menu_keys Right Right Right Right Return
await_game_end

# Both there, and the player asked for Wayland: Wayland.
echo "both servers there, Wayland asked for"
launch_game env QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" "$game"
await_field
if xdotool search --name '^Петляшка$' >/dev/null 2>&1; then
  fail "the game opened its window on the X server, not on Wayland as asked"
fi
xdotool key --delay 150 F10 Right Right Right Right Return
await_game_end

echo "PASS: wayland"
