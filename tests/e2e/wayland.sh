#!/usr/bin/env bash
# The game on a Wayland compositor: weston, shown in a window of the private
# X server so that xdotool can drive it and the probe can look at it. With
# the X server there as well, the game takes the X server, where its window
# keeps its place. With no X server to go to, it takes Wayland: it starts,
# draws its green field, "Старт" starts a game, and "Выход" ends it with
# code 0.
source "$(dirname "$0")/../support/xsession.sh"
needs GAME SCREEN_PROBE

readonly socket=petlyashka-e2e

start_x
# A bare desktop: no panel with launchers to hit by mistake, no on-screen
# keyboard, no screen lock.
cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
panel-position=none
locking=false
[input-method]
path=/bin/true
INI
# Smaller than the screen, so that the pointer can come into its window from
# outside.
weston --backend=x11-backend.so --use-pixman --config="$work/weston.ini" --socket="$socket" \
  --width="$weston_width" --height="$weston_height" </dev/null >"$work/weston.log" 2>&1 &
started $!
await 20 "weston" test -S "$XDG_RUNTIME_DIR/$socket"

# No DISPLAY: the game picks Wayland itself.
echo "Wayland alone"
launch_game env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" "$GAME"
await_field_on_weston "the green field"
# Drawn by weston, not by a window of the game on the X server.
if xdotool search --name "^$game_title\$" >/dev/null 2>&1; then
  fail "the game opened its window on the X server"
fi

# "Старт" is the menu bar's first item, right above the field's left end.
# The pointer comes from outside weston's window: weston follows it only
# from then on.
xdotool mousemove --sync "$((weston_width + 10))" "$((weston_height + 10))" mousemove --sync "$((client_x + 14))" "$((client_y - 10))" click 1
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

echo "PASS: wayland"
