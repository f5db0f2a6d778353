# shellcheck shell=bash
# Wayland compositors for the X-session harness (xsession.sh, sourced first):
# weston or sway, each in a window at the X screen's top left, so that
# xdotool's pointer and keys reach it as a player's would and the screen probe
# sees what it draws, and each asked what it shows: the windows it places, by
# caption, from weston's scene graph or sway's tree. It knows nothing of the
# game.
#
# start_weston or start_sway starts one; then compositor names it and
# wayland_display is the Wayland display its clients go to.

# The size of the compositor's output in its own pixels, smaller than the X
# screen so that the pointer can come into its window from outside, and its
# scale: E2E_OUTPUT=WIDTHxHEIGHT and E2E_OUTPUT_SCALE (a whole one on weston)
# where given.
readonly compositor_output=${E2E_OUTPUT:-1000x740} compositor_scale=${E2E_OUTPUT_SCALE:-1}
readonly compositor_width=${compositor_output%x*} compositor_height=${compositor_output#*x}
compositor=''
wayland_display=''

# weston with a bare desktop: no panel with launchers to hit by mistake, no
# on-screen keyboard, no screen lock, and no key repeat, so that a key held
# until the screen answers is one key. --debug lets weston-debug read its
# scene graph.
start_weston() {
  local socket=petlyashka-e2e
  cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
panel-position=none
locking=false
[input-method]
path=/bin/true
[keyboard]
repeat-rate=0
INI
  weston --debug --backend=x11-backend.so --use-pixman --config="$work/weston.ini" --socket="$socket" \
    --width="$((compositor_width / compositor_scale))" --height="$((compositor_height / compositor_scale))" \
    --scale="$compositor_scale" </dev/null >"$work/weston.log" 2>&1 &
  started $!
  await 20 "weston" test -S "$XDG_RUNTIME_DIR/$socket"
  compositor=weston
  wayland_display=$socket
}

# sway refuses to run as root, and CI runs everything as root: there it runs
# as nobody, in a runtime folder of its own. Its clients stay the caller's;
# root connects to nobody's socket all the same, and a caller who is not root
# runs sway as himself.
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
  # own title bar, and no key repeat, as on weston. A window that asks for the keyboard (xdg-activation) gets
  # it when it is in sight, as on GNOME and KDE; sway's own default only marks
  # it urgent, and then nothing a program can do brings the keyboard to a box
  # over a full-screen window.
  cat >"$runtime/config" <<CONFIG
output * resolution ${compositor_width}x$compositor_height scale $compositor_scale
default_border normal
xwayland disable
focus_on_window_activation smart
input type:keyboard repeat_rate 0
CONFIG
  ((EUID != 0)) || chown -R nobody:nogroup "$runtime"
  # The pixman renderer: Xvfb has no GPU.
  env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$runtime" DISPLAY="$DISPLAY" \
    WLR_BACKENDS=x11 WLR_RENDERER=pixman "${as_user[@]}" sway -c "$runtime/config" \
    </dev/null >"$work/sway.log" 2>&1 &
  started $!
  await 20 "sway" sway_sockets "$runtime"
  read -r wayland_display SWAYSOCK < <(sway_sockets "$runtime")
  export SWAYSOCK
  await 20 "sway to answer" swaymsg -t get_version
  compositor=sway
}

# sway_sockets RUNTIME: sway's Wayland display and its IPC socket, once both
# are there.
sway_sockets() {
  local wayland ipc
  wayland=$(find "$1" -maxdepth 1 -type s -name 'wayland-*' -print -quit)
  ipc=$(find "$1" -maxdepth 1 -type s -name 'sway-ipc.*' -print -quit)
  [[ -n $wayland && -n $ipc ]] && echo "$wayland $ipc"
}

# launch_on_compositor COMMAND...: launch_game with no X server to go to, on
# the compositor.
launch_on_compositor() {
  launch_game env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$wayland_display" "$@"
}

# pointer_into_compositor: the pointer comes into the compositor's window from
# outside it, below and right of it: weston and sway follow the pointer only
# from then on.
pointer_into_compositor() {
  xdotool mousemove --sync "$((compositor_width + 10))" "$((compositor_height + 10))"
}

# Workaround(weston-late-pointer, weston 14; not 10): weston sends a click made just after the pointer came to no window.
# pointer_on_field: the pointer comes into the compositor's window and onto
# the game's field, and is left there until the compositor has handed it to
# the game. weston 14 (Debian 13's) tells a window that the pointer is on it
# only a moment after it came in, later on a loaded machine, and sends a click
# made before then to no window at all. It draws the pointer into its output,
# so the game's own no-drop pointer on the field (a white ring, its hot spot
# 2 pixels into it) shows that the game has it.
pointer_on_field() {
  local x=$((client_x + 100)) y=$((client_y + 100))
  pointer_into_compositor
  xdotool mousemove --sync "$x" "$y"
  [[ $compositor != weston ]] ||
    await 10 "the game's pointer on the field" screen_finds "$((x - 2))" "$((y - 2))" 18 18 '#ffffff'
}

# weston_windows: a line for every window weston shows, the topmost first:
# its caption, a tab, then "x y width height" of it with the frame a client
# draws round it.
weston_windows() {
  WAYLAND_DISPLAY=$wayland_display timeout 10 weston-debug scene-graph | awk '
    /top-level window / {
      caption = $0
      sub(/.*top-level window ./, "", caption)
      sub(/. of [^ ]*, 0x[0-9a-f]*\):$/, "", caption)
      next
    }
    caption != "" && /position:/ {
      gsub(/[(),]/, " ")
      print caption "\t" $2, $3, $5 - $2, $6 - $3
      caption = ""
    }'
}

# sway_node CAPTION: the window so captioned in sway's tree, as JSON, or
# failure while there is none.
sway_node() {
  swaymsg -t get_tree | jq -e --arg name "$1" 'first(.. | objects | select(.name? == $name and .pid?))'
}

# compositor_frame CAPTION: "x y width height" of the window so captioned as
# the compositor places it, with the frame drawn round it (the client's own on
# weston, sway's on sway), or failure while there is none.
compositor_frame() {
  case $compositor in
    weston) weston_windows | awk -F '\t' -v caption="$1" \
      '$1 == caption { print $2; found = 1; exit } END { exit !found }' ;;
    sway) sway_node "$1" | jq -r '"\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)"' ;;
  esac
}

# sway_inside CAPTION: "x y width height" of the window's inside, within the
# frame sway draws round it.
sway_inside() {
  sway_node "$1" | jq -r \
    '"\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) \(.window_rect.width) \(.window_rect.height)"'
}

# compositor_stacks_above UPPER LOWER: the compositor shows the window
# captioned UPPER above the one captioned LOWER: weston's scene graph lists
# windows in the order it stacks them, and sway keeps floating windows,
# dialogs among them, above tiled ones.
compositor_stacks_above() {
  case $compositor in
    weston) weston_windows | awk -F '\t' -v upper="$1" -v lower="$2" '
      $1 == lower { exit 1 }
      $1 == upper { found = 1; exit }
      END { exit !found }' ;;
    sway) sway_node "$1" | jq -e '.type == "floating_con"' >/dev/null ;;
  esac
}

# sway_focused CAPTION: sway gives the window so captioned the keyboard.
sway_focused() {
  [[ $(sway_node "$1" | jq -r .focused) == true ]]
}

# sway_full_screen CAPTION: sway shows the window so captioned full-screen.
sway_full_screen() {
  [[ $(sway_node "$1" | jq -r .fullscreen_mode) == 1 ]]
}

# Workaround(grim-whole-units, grim 1.4.0): grim resamples an output to its size in whole units.
# compositor_picture FILE: the compositor's picture of its output, in the
# output's pixels, as a PNG: on sway its window on the X screen, which shows
# the output one to one; weston's screenshooter's (which its --debug lets in)
# on weston, which names the file itself. grim lays an output out at its size
# in whole units times one scale and resamples it to that: 2560 x 1440 at
# 175 %, 1462 x 822 units, comes out 1439 rows high, every row's edge blended
# that sway drew crisp.
compositor_picture() {
  case $compositor in
    sway) SCREEN_PROBE_PICTURE='' "$SCREEN_PROBE" grab 0 0 "$compositor_width" "$compositor_height" "$1" ;;
    weston)
      local shots=$work/shots
      rm -rf "$shots"
      mkdir "$shots"
      (cd "$shots" && WAYLAND_DISPLAY=$wayland_display timeout 10 weston-screenshooter) >/dev/null
      mv "$shots"/*.png "$1"
      ;;
  esac
}
