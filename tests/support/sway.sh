# shellcheck shell=bash
# sway, the tiling Wayland compositor, for scenarios that source gamesteps.sh
# first: in a window of the private X server, so that xdotool's pointer and
# keys reach it as a player's would, and asked through swaymsg what it shows.
#
# sway refuses to run as root, and CI runs everything as root: there it runs
# as nobody, in a runtime folder of its own. The game stays the caller's; root
# connects to nobody's socket all the same, and a caller who is not root runs
# sway as himself.

# The size of sway's output, smaller than the X screen so that the pointer
# can come into its window from outside.
readonly sway_width=1000 sway_height=740
# The Wayland client's name for the game, which sway shows as each of its
# windows' app_id.
readonly game_app_id=io.github.petlyashka.Petlyashka

# Starts sway; sway_socket is then its Wayland display, a full path.
start_sway() {
  local runtime=$work/sway home=$work/sway/home as_user=()
  if ((EUID == 0)); then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    # nobody passes through the work folder to its own.
    chmod 711 "$work"
  fi
  mkdir -m 700 "$runtime"
  mkdir "$home"
  # No bar, no wallpaper, no X clients: the windows alone, each with sway's
  # own title bar. A window that asks for the keyboard (xdg-activation) gets it when it is in sight, as
  # on GNOME and KDE; sway's own default only marks it urgent, and then
  # nothing a program can do brings the keyboard to a box over a full-screen
  # window.
  cat >"$runtime/config" <<CONFIG
output * resolution ${sway_width}x$sway_height
default_border normal
xwayland disable
focus_on_window_activation smart
CONFIG
  ((EUID != 0)) || chown -R nobody:nogroup "$runtime"
  # The pixman renderer: Xvfb has no GPU.
  env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$runtime" DISPLAY="$DISPLAY" \
    WLR_BACKENDS=x11 WLR_RENDERER=pixman "${as_user[@]}" sway -c "$runtime/config" \
    </dev/null >"$work/sway.log" 2>&1 &
  started $!
  await 20 "sway" sway_sockets "$runtime"
  read -r sway_socket SWAYSOCK < <(sway_sockets "$runtime")
  export SWAYSOCK
  await 20 "sway to answer" swaymsg -t get_version
}

# sway_sockets RUNTIME: its Wayland display and its IPC socket, once both are
# there.
sway_sockets() {
  local wayland ipc
  wayland=$(find "$1" -maxdepth 1 -type s -name 'wayland-*' -print -quit)
  ipc=$(find "$1" -maxdepth 1 -type s -name 'sway-ipc.*' -print -quit)
  [[ -n $wayland && -n $ipc ]] && echo "$wayland $ipc"
}

# sway_node NAME: the window captioned NAME as sway's tree has it, as JSON, or
# failure while there is none.
sway_node() {
  swaymsg -t get_tree | jq -e --arg name "$1" --arg app "$game_app_id" \
    'first(.. | objects | select(.app_id? == $app and .name == $name))'
}

# sway_rect NAME: X, Y, WIDTH and HEIGHT of the window's inside on the screen.
sway_rect() {
  local node
  node=$(sway_node "$1") || fail "sway shows no window \"$1\""
  read -r X Y WIDTH HEIGHT < <(jq -r \
    '"\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) \(.window_rect.width) \(.window_rect.height)"' \
    <<<"$node")
}

# sway_focused NAME: sway gives the window captioned NAME the keyboard.
sway_focused() {
  [[ $(sway_node "$1" | jq -r .focused) == true ]]
}

# The game, with no X server to go to, on sway, its field found on the
# screen: client_x and client_y are its top left corner.
launch_game_on_sway() {
  launch_game env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$sway_socket" "$GAME"
  await 20 "the game window on sway" sway_node "$game_title"
}

# The green field wherever sway shows it; client_x and client_y are its top
# left corner.
await_field_on_sway() {
  await 20 "$1" field_on_sway
  read -r client_x client_y < <(field_on_sway)
  # Qt's Wayland client, like weston's, loses a lone Alt now and then.
  game_on=sway
}

field_on_sway() {
  screen_finds 0 0 "$sway_width" "$sway_height" '#008000' "$client_width" "$client_height"
}

# lose_on_sway [full-screen]: the game on sway, full-screen when asked, a
# worm started and run into the top border at the fastest level, and the
# lose box on the screen.
lose_on_sway() {
  launch_game_on_sway
  if [[ ${1:-} == full-screen ]]; then
    swaymsg "[app_id=\"$game_app_id\" title=\"^$game_title\$\"] fullscreen enable" >/dev/null
    await 20 "the game window full-screen" game_full_screen
  fi
  await_field_on_sway "the green field"
  # The pointer comes from outside sway's window, and stays over it so that
  # the keys go to it too. "Старт" is right above the field's left end.
  xdotool mousemove --sync "$((sway_width + 10))" "$((sway_height + 10))" \
    mousemove --sync "$((client_x + 14))" "$((client_y - 10))" click 1
  await_head 10 "after Start" 'top == 250'
  # Up, then level 5, the fastest: the worm runs into the top border at once.
  xdotool key Up
  choose_level 5
  await 30 "the lose box" box_shown
}

# The lose box is on the screen where sway says it is: sway knows of a window
# before it draws it, and a click meanwhile is lost.
box_shown() {
  sway_node "$box_title" >/dev/null || return 1
  sway_rect "$box_title"
  [[ $("$SCREEN_PROBE" find "$X" "$Y" "$WIDTH" "$HEIGHT" "$box_colour" "$WIDTH" "$HEIGHT") != none ]]
}

game_full_screen() {
  [[ $(sway_node "$game_title" | jq -r .fullscreen_mode) == 1 ]]
}

# The lose box's "OK", in the bottom right corner of its inside.
click_box_ok() {
  sway_rect "$box_title"
  xdotool mousemove --sync "$((X + WIDTH - 53))" "$((Y + HEIGHT - 26))" click 1
}
