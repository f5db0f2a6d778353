#!/usr/bin/env bash
# The game on a Wayland compositor: weston, shown in a window of the private
# X server so that xdotool can drive it and the probe can look at it. With
# the X server there as well, the game takes the X server, where its window
# keeps its place, unless the player asked for Wayland in QT_QPA_PLATFORM.
# With no X server to go to, it takes Wayland: it starts, draws its green
# field, "Старт" starts a game, and "Выход" ends it with code 0.
source "$(dirname "$0")/../support/xsession.sh"
needs GAME SCREEN_PROBE

# The game's window is drawn by weston, not opened on the X server.
expect_on_wayland() {
  await_field_on_weston "the green field"
  if xdotool search --name "^$game_title\$" >/dev/null 2>&1; then
    fail "the game opened its window on the X server $1"
  fi
}

start_x
start_weston

# No DISPLAY: the game picks Wayland itself.
echo "Wayland alone"
launch_game env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" "$GAME"
expect_on_wayland "with none named for it"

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
launch_game env -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" "$GAME"
await_window window 20 "$game_title"
read_geometry "$window"
((X == 192 && Y == 166)) || fail "the window is at $X, $Y on the X server"
exit_by_keys

# Both there, and the player asked for Wayland: Wayland.
echo "both servers there, Wayland asked for"
launch_game env QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" "$GAME"
expect_on_wayland "though Wayland was asked for"
xdotool key --delay 150 F10 Right Right Right Right Return
await_game_end

echo "PASS: wayland"
