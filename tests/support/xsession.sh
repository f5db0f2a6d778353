# shellcheck shell=bash
# The X-session harness of every test that runs the real game on an X server
# (end-to-end, accessibility, package, screenshot, memcheck): a private X
# server, with a window manager when asked for, the program under test on it
# with fonts of the test's own, its windows and their properties, a look at
# the pixels, and patient waiting that gives up at once when the program has
# died. It knows nothing of the game: its window, field and menu are in
# gamesteps.sh, which sources this file, and the Wayland compositors in
# wayland.sh.
#
# The programs a scenario drives come by name, from ctest's environment or
# from the caller, and each scenario says which it needs (needs GAME ...):
#   GAME               the game
#   SCREEN_PROBE       looks at the screen's pixels (screen-probe)
#   APPMENU_REGISTRAR  a stand-in for a global-menu service (appmenu-registrar)
#   CURSOR_PROBE       the pointer as the X server shows it (cursor-probe)
#   MAP_PROBE          a window's property as it was at its map (map-probe)
#   STARTUP_PROBE      the startup notification messages sent (startup-probe)
#
# E2E_WM=openbox or E2E_WM=kwin in the environment makes start_x start that
# window manager on the server as well; start_openbox does it for a scenario
# that always wants openbox, start_wm for one that wants a window manager
# (openbox unless E2E_WM names another).
# E2E_SCREEN=WIDTHxHEIGHT makes the server's screen that large.
# E2E_FONTS=machine keeps the machine's own fonts (below).
#
# Every server and the game are cleaned up when the scenario exits, however it
# exits; a failure shows the game's exit code and every log, also when it is
# a command that failed outright.
set -Eeuo pipefail
trap 'fail "${BASH_SOURCE[0]##*/} line $LINENO: \"$BASH_COMMAND\" failed"' ERR

work=$(mktemp -d)
export LC_ALL=C.UTF-8 # the window's caption is matched in UTF-8
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY SESSION_MANAGER
# No session bus: Qt's accessibility and theme look-ups fail at once instead
# of waiting on one, as on a CI machine.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus

# The sizes of the menu bar and of a box, and so where a compositor places a
# box, follow the fonts. Unless E2E_FONTS=machine keeps the machine's own, for
# the run that is to catch a layout that breaks with a desktop's fonts, the
# program sees DejaVu alone, the font the package brings, with DejaVu Sans as
# the sans-serif, whatever else the machine has and prefers.
if [[ ${E2E_FONTS:-} != machine ]]; then
  cat >"$work/fonts.conf" <<FONTS
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/fontconfig</cachedir>
  <alias binding="same"><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>
  <alias binding="same"><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
</fontconfig>
FONTS
  export FONTCONFIG_FILE=$work/fonts.conf
fi

# Every server started here, in start order; cleanup stops them in reverse,
# after the game.
pids=()
game_pid=''
# The game's output. A caller that keeps it after the run puts it elsewhere,
# and shows it itself on a failure (show_own_logs).
game_log=$work/game.log

# Stops the game and every server started here and removes the work folder.
# It runs on any exit and must not stop half-way, so nothing in it may fail.
cleanup() {
  local code=$? i pid
  set +e
  trap - ERR
  # The game's pid is only the game's while it has not ended.
  [[ -n $game_pid && ! -s $work/game.rc ]] && kill "$game_pid" 2>/dev/null
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid=${pids[i]}
    # A server's own helpers (weston's shell) go first, while the server is
    # still there to reap them.
    # shellcheck disable=SC2046 # one pid a word
    stop $(pgrep -P "$pid")
    stop "$pid"
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
  exit "$code"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# stop PID...: asks the processes to end, and gives those that ignore it 5 s
# before they have no choice.
stop() {
  local pid
  (($# > 0)) || return 0
  kill "$@" 2>/dev/null
  for pid in "$@"; do
    for _ in {1..50}; do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
  done
  return 0
}

# started PID: the server is stopped by cleanup.
started() {
  pids+=("$1")
}

# A caller with logs of its own outside the work folder defines
# show_own_logs; they come before the work folder's.
show_logs() {
  local log
  if [[ -s $work/game.rc ]]; then
    echo "--- the game ended with code $(<"$work/game.rc")" >&2
  fi
  if declare -F show_own_logs >/dev/null; then
    show_own_logs
  fi
  for log in "$work"/*.log; do
    [[ -s $log ]] && { echo "--- $(basename "$log")" >&2; cat "$log" >&2; }
  done
  return 0
}

# show_stuck_game: where a game that still runs stands, for a failure that
# waited on it: its state, its own variables, its threads' stacks and the
# windows the X server has. Short: the failure is what matters.
show_stuck_game() {
  local task line id stacks=''
  # Only the scenario's own shell: a failure in a command substitution, such
  # as every look for a window not there yet, would stop the game each time.
  ((BASHPID == $$)) || return 0
  [[ -n $game_pid && ! -s $work/game.rc && -d /proc/$game_pid ]] || return 0
  echo "--- the game still runs: $(grep '^State:' "/proc/$game_pid/status")" >&2
  tr '\0' '\n' <"/proc/$game_pid/environ" | grep -E '^(PETLYASHKA|QT)_' >&2
  if command -v gdb >/dev/null; then
    stacks=$(timeout 60 gdb -p "$game_pid" -batch -nx -iex 'set debuginfod enabled off' \
      -ex 'thread apply all bt 30' 2>&1 | grep -E '^(Thread |#)')
  fi
  # Without gdb, or where it may not attach, the kernel's side of each thread.
  if [[ -z $stacks ]]; then
    for task in "/proc/$game_pid"/task/*; do
      stacks+="thread ${task##*/} $(<"$task/comm") in $(<"$task/wchan")"$'\n'
      stacks+=$(cat "$task/stack" 2>/dev/null)$'\n'
    done
  fi
  echo "$stacks" >&2
  if [[ -n ${DISPLAY:-} ]]; then
    echo "--- the windows on $DISPLAY" >&2
    # The top-level windows and every named one, with whether it is mapped:
    # a frame's own parts say nothing.
    timeout 10 xwininfo -root -tree | grep -E '^     0x|^ +0x[0-9a-f]+ "' | head -n 40 |
      while IFS= read -r line; do
        read -r id _ <<<"$line"
        [[ $line == *\"* ]] &&
          line+=" $(timeout 10 xwininfo -id "$id" | awk '/Map State:/ { print $3 }')"
        echo "$line"
      done >&2
  fi
}

fail() {
  trap - ERR
  echo "FAIL: $*" >&2
  show_stuck_game || true
  show_logs
  exit 1
}

# needs NAME...: each names a program this scenario runs, which must be there.
needs() {
  local name
  for name in "$@"; do
    [[ -n ${!name:-} ]] ||
      fail "$name is not set: the path of the program, given by ctest or the caller"
    [[ -x ${!name} ]] || fail "$name is ${!name}, which is not a program"
  done
}

# The game has ended, when it was started.
game_ended() {
  [[ -n $game_pid && -s $work/game.rc ]]
}

# await SECONDS WHAT COMMAND...: runs COMMAND until it succeeds. Generous
# limits: a loaded machine is slow, and a pass is quick anyway. Should the
# game end meanwhile, there is nothing left to wait for.
await() {
  try_await "$@" || fail "gave up waiting for $2"
}

# try_await SECONDS WHAT COMMAND...: await, but once the time is up it
# returns 1, for a caller that then says what it saw instead.
try_await() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds)) ended
  while true; do
    # Asked first: an attempt made after the end saw all there is to see.
    game_ended && ended=1 || ended=0
    nudge_wm
    attempt "$@" >/dev/null 2>&1 && return 0
    ((ended == 0)) || fail "the game ended while waiting for $what"
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# Workaround(openbox-event-queue, openbox 3.6): openbox leaves events it has read unhandled until another comes.
# nudge_wm: under openbox, a property of the harness's own changed on the
# root window, an event for openbox. While it handles one event openbox reads
# the others that have come in into a queue of its own, and then waits for
# the next event before it looks at that queue: a window's request to be
# mapped, or to be moved, that came in meanwhile waits with it, and a game
# that sends nothing more stays unseen. Its start is one such moment, after it
# has announced itself; a loaded machine makes more. The harness's own event
# wakes it.
nudge_wm() {
  [[ -n ${openbox_started:-} ]] || return 0
  attempt xprop -root -f _E2E_NUDGE 32c -set _E2E_NUDGE 1 >/dev/null 2>&1 || true
}

# holds SECONDS COMMAND...: COMMAND succeeds at every look for that long (a
# whole number of seconds). Only for what must NOT happen for a while, where
# no event marks that it will not: every caller says why it holds, and for
# how long.
holds() {
  local deadline=$((${EPOCHREALTIME/./} + $1 * 1000000))
  shift
  while ((${EPOCHREALTIME/./} < deadline)); do
    "$@" || return 1
    sleep 0.1
  done
}

# attempt COMMAND...: one try, which a server that stopped answering cannot
# hold up for long.
attempt() {
  if declare -F "$1" >/dev/null; then
    "$@"
  else
    timeout 10 "$@"
  fi
}

# start_xvfb VAR NAME [OPTION...]: a private X server with those options,
# its log NAME.log; its display in VAR once it has one.
start_xvfb() {
  local variable=$1 name=$2
  shift 2
  # -displayfd lets the server take a free display itself: no race with
  # other servers on this machine. -noreset: a server resets when its last
  # client leaves, and the readiness probe below is one that leaves, so a
  # game connecting then lands in the reset and dies (SIGPIPE in xcb_connect,
  # or no display at all). Its output goes to its log, never to the test's
  # own pipe, which would keep the test runner waiting on it.
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768}x24" -nolisten tcp -noreset "$@" \
    3>"$work/$name.display" </dev/null >"$work/$name.log" 2>&1 &
  started $!
  await 20 "the X server" test -s "$work/$name.display"
  printf -v "$variable" ':%s' "$(<"$work/$name.display")"
}

# await_x_clients DISPLAY [VAR=value...]: the server takes clients, such as
# one with that environment; its display number comes before.
await_x_clients() {
  await 20 "the X server to take clients" env DISPLAY="$1" "${@:2}" xprop -root _XSERVER_READY_PROBE
}

start_x() {
  start_xvfb DISPLAY xvfb
  export DISPLAY
  await_x_clients "$DISPLAY"
  # A key held until the screen answers is one key, however long that takes.
  xset r off
  [[ -z ${E2E_WM:-} ]] || start_wm
}

# Starts the window manager that E2E_WM names, openbox when it names none;
# once only, as start_x may have started it already. A second KWin would
# --replace the first, and the windows it managed go through being unmanaged
# and managed anew, clicks lost on the way.
start_wm() {
  [[ -z ${wm_started:-} ]] || return 0
  wm_started=1
  case ${E2E_WM:-openbox} in
    openbox) start_openbox ;;
    kwin) start_kwin ;;
    *) fail "unknown window manager $E2E_WM" ;;
  esac
}

# openbox with its stock settings, or with the configuration file that
# E2E_OPENBOX_CONFIG names, ready once it has announced itself on the root
# window. From then on every wait nudges it (nudge_wm).
start_openbox() {
  openbox --sm-disable ${E2E_OPENBOX_CONFIG:+--config-file "$E2E_OPENBOX_CONFIG"} \
    </dev/null >"$work/openbox.log" 2>&1 &
  started $!
  openbox_started=1
  await 20 "openbox to manage the screen" wm_running
}

# KWin as on a KDE Plasma desktop, with its Breeze frames. It keeps its
# settings and caches in a home of its own, so that it neither reads the
# machine's nor leaves any; without a session bus it goes without its global
# shortcuts and says so once in its log. No compositing: Xvfb has no GPU, and
# the pixels the tests look at are then the windows' own.
start_kwin() {
  local home=$work/kwin-home
  mkdir -p "$home"
  HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
    KWIN_COMPOSE=N kwin_x11 --replace </dev/null >"$work/kwin.log" 2>&1 &
  started $!
  await 20 "KWin to manage the screen" wm_running
}

wm_running() {
  local check
  check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK) || return 1
  [[ $check == *"window id #"* ]]
}

# launch_game COMMAND...: runs the game, its output to its log, and keeps its
# exit code for game_ended and await_game_end.
launch_game() {
  rm -f "$work/game.pid" "$work/game.rc"
  (
    "$@" </dev/null >"$game_log" 2>&1 &
    echo $! >"$work/game.pid"
    code=0
    wait $! || code=$?
    echo "$code" >"$work/game.rc"
  ) </dev/null >/dev/null 2>&1 &
  started $!
  await 20 "the game to start" test -s "$work/game.pid"
  game_pid=$(<"$work/game.pid")
}

# window_titled TITLE: the first window on screen captioned exactly TITLE.
# xdotool's own match ignores case, and the case of a title is the game's.
window_titled() {
  local candidate
  for candidate in $(timeout 10 xdotool search --onlyvisible --name "^$1\$"); do
    if [[ $(timeout 10 xdotool getwindowname "$candidate") == "$1" ]]; then
      echo "$candidate"
      return 0
    fi
  done
  return 1
}

# await_window VAR SECONDS TITLE: waits for a window captioned TITLE and
# leaves its id in VAR (a waiting that can fail is no command substitution).
await_window() {
  local found
  await "$2" "the window \"$3\"" window_titled "$3"
  found=$(window_titled "$3") || fail "the window \"$3\" went away"
  printf -v "$1" '%s' "$found"
}

# window_geometry WINDOW: "x y width height" of the window's inside on the
# screen. xdotool's own answer is off under a window manager that puts a
# frame round the window.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { if (h == "") exit 1; print x, y, w, h }'
}

# window_frame WINDOW: "x y width height" of the window with the frame the
# window manager put round it (none without one).
window_frame() {
  local x y width height left=0 right=0 top=0 bottom=0 extents
  read -r x y width height < <(window_geometry "$1") || return 1
  extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS)
  if [[ $extents == *=* ]]; then
    IFS=', ' read -r left right top bottom <<<"${extents#*= }"
  fi
  echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# framed WINDOW: the window manager has told the window's frame.
framed() {
  [[ $(xprop -id "$1" -notype _NET_FRAME_EXTENTS) == *=* ]]
}

# window_property WINDOW NAME: the property as xprop shows it, without its
# name.
window_property() {
  local line
  line=$(xprop -id "$1" -notype "$2")
  echo "${line#*[=:] }"
}

# screen_finds X Y W H #rrggbb [AW AH]: the colour (an AW x AH block of it)
# is seen in that rectangle of the screen; prints where, "x y".
screen_finds() {
  local found
  found=$("$SCREEN_PROBE" find "$@") && [[ $found != none ]] && echo "$found"
}

# screen_size: "width height" of the X screen.
screen_size() {
  xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }'
}

# centred WINDOW [SLACK]: the window's frame lies in the middle of the screen,
# to the SLACK pixels (1 unless given) that an odd size, or a scale's
# rounding, leaves over.
centred() {
  local slack=${2:-1} screen_width screen_height x y width height dx dy
  read -r screen_width screen_height < <(screen_size)
  read -r x y width height < <(window_frame "$1") || return 1
  dx=$((2 * x + width - screen_width))
  dy=$((2 * y + height - screen_height))
  ((dx >= -slack && dx <= slack && dy >= -slack && dy <= slack))
}

# expect_centred WINDOW WHAT [SLACK]: centred, or the failure says where it is.
expect_centred() {
  centred "$1" "${3:-1}" ||
    fail "$2 is off the screen's centre: frame $(window_frame "$1" | awk '{ print $3 "x" $4, "at", $1 "," $2 }')"
}
