# shellcheck shell=bash
# Shared by the end-to-end scenarios: a private X server with no window
# manager, the real game on it, a look at its pixels, and patient waiting.
# Sourced with the game's and the screen probe's paths as $1 and $2.
set -euo pipefail

game=$1
probe=$2
work=$(mktemp -d)
export LC_ALL=C.UTF-8  # the window's caption is matched in UTF-8
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY

readonly client_width=632 client_height=426
xvfb_pid=''
game_pid=''

cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do
    [[ -s $log ]] && { echo "--- $(basename "$log")" >&2; cat "$log" >&2; }
  done
  exit 1
}

# await SECONDS WHAT COMMAND...: runs COMMAND until it succeeds. Generous
# limits: a loaded machine is slow, and a pass is quick anyway.
await() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "gave up waiting for $what"
    sleep 0.05
  done
}

start_x() {
  # -displayfd lets the server take a free display itself: no race with
  # other servers on this machine.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  await 20 "the X server" test -s "$work/display"
  DISPLAY=:$(<"$work/display")
  export DISPLAY
  await 20 "the X server to take clients" xdotool getmouselocation
}

# Starts the game and finds its window and client area on screen.
start_game() {
  ("$game" >"$work/game.log" 2>&1 &
    echo $! >"$work/game.pid"
    wait $! && echo 0 >"$work/game.rc" || echo $? >"$work/game.rc") &
  await 20 "the game to start" test -s "$work/game.pid"
  game_pid=$(<"$work/game.pid")
  await 20 "the window \"Петляшка\"" xdotool search --onlyvisible --name '^Петляшка$'
  window=$(xdotool search --onlyvisible --name '^Петляшка$' | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  ((WIDTH == client_width)) || fail "window is $WIDTH wide"
  window_x=$X
  window_y=$Y
  # The client area fills the window below the menu bar.
  client_x=$X
  client_y=$((Y + HEIGHT - client_height))
  menu_bar_height=$((client_y - Y))
}

# The head's Left and Top, from its lime fill, or "none" while nothing lime
# is seen (before Start, or with a food item on the head's cell).
head_at() {
  local found x y
  found=$("$probe" find "$client_x" "$client_y" "$client_width" "$client_height" '#00ff00')
  if [[ $found == none ]]; then
    echo none
    return
  fi
  read -r x y <<<"$found"
  echo "$((x - 1 - client_x)) $((y - 1 - client_y))"
}

# head_where CONDITION: succeeds once the head is seen where the arithmetic
# CONDITION on $left and $top holds, and leaves them set.
head_where() {
  local position
  position=$(head_at)
  [[ $position != none ]] || return 1
  # shellcheck disable=SC2034 # read by the condition and by the callers
  read -r left top <<<"$position"
  (("$1"))
}

await_head() {
  local seconds=$1 what=$2 condition=$3 deadline=$((SECONDS + $1))
  until head_where "$condition"; do
    ((SECONDS < deadline)) || fail "gave up waiting for the head $what (last seen: $(head_at))"
    sleep 0.05
  done
}

click_start() {
  # "Старт" is the menu bar's first item, at its left end.
  xdotool mousemove --sync "$((window_x + 14))" "$((window_y + menu_bar_height / 2))" click 1
}

# A lone Alt tap gives the menu bar the keyboard, "Старт" highlighted.
menu_keys() {
  xdotool key alt
  sleep 0.3
  local key
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.15
  done
}

await_game_end() {
  await 20 "the game to end" test -s "$work/game.rc"
  local code
  code=$(<"$work/game.rc")
  game_pid=''
  ((code == 0)) || fail "the game ended with code $code"
  if xdotool search --onlyvisible --name 'Петляшка|Petlyashka' >/dev/null 2>&1; then
    fail "a window is still on screen after the end"
  fi
}
