#!/usr/bin/env bash
# The game on a Wayland compositor: weston, shown in a window of the private
# X server so that xdotool can drive it and the probe can look at it. With
# the X server there as well, the game takes the X server, where its window
# keeps its place, unless the player asked for Wayland in QT_QPA_PLATFORM.
# With no X server to go to, it takes Wayland: it starts, draws its green
# field, "Старт" starts a game, and "Выход" ends it with code 0.
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME SCREEN_PROBE

# The game's window is drawn by weston, not opened on the X server.
expect_on_wayland() {
  await_field "the green field"
  if xdotool search --name "^$game_title\$" >/dev/null 2>&1; then
    fail "the game opened its window on the X server $1"
  fi
}

start_x
start_weston

# No DISPLAY: the game picks Wayland itself.
echo "Wayland alone"
launch_on_compositor "$GAME"
expect_on_wayland "with none named for it"

start_worm
# The window has the keyboard.
exit_by_keys

# Both there, and no platform chosen for it: the X server.
echo "both servers there"
launch_game env -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$wayland_display" "$GAME"
find_game_window 20
((window_x == 192 && window_y == 166)) || fail "the window is at $window_x, $window_y on the X server"
exit_by_keys

# Both there, and the player asked for Wayland: Wayland.
echo "both servers there, Wayland asked for"
launch_game env QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$wayland_display" "$GAME"
expect_on_wayland "though Wayland was asked for"
exit_by_keys

echo "PASS: wayland"
