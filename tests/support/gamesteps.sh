# shellcheck shell=bash
# The game as the scenarios drive it, on the X-session harness (xsession.sh)
# and on the Wayland compositors (wayland.sh), both sourced here: where its
# window, field, menu and box lie, the geometry of Qt's own title bar on
# weston, and the moves a player makes (Start, a level, a game lost at once,
# the exit through the menu), each awaiting what the screen shows of it. The
# same steps serve the bare X server, weston and sway.
# shellcheck source-path=SCRIPTDIR source=xsession.sh
source "${BASH_SOURCE[0]%/*}/xsession.sh"
# shellcheck source-path=SCRIPTDIR source=wayland.sh
source "${BASH_SOURCE[0]%/*}/wayland.sh"

# The game window's caption, and the message boxes': the application's title,
# which is the file name the game was started from.
readonly game_title='Петляшка' box_title='petlyashka'
# The Wayland client's name for the game, which sway shows as each of its
# windows' app_id.
readonly game_app_id=io.github.petlyashka.Petlyashka
readonly client_width=632 client_height=426
readonly field_colour='#008000'
# Qt's Fusion style: an open drop-down's background, and its highlighted
# entry; neither is a colour of the field or its pieces.
readonly drop_down_colour='#ffffff' highlight_colour='#308cc6'
# The background of a message box, as Qt's Fusion style paints it.
readonly box_colour='#efefef'
# Where the game was found, x11 or wayland: how its menu bar takes the
# keyboard and where "Старт" is clicked.
game_on=x11

# start_game: starts the game and finds its window and client area on screen.
start_game() {
  launch_game "$GAME"
  find_game_window 20
}

# find_game_window SECONDS: waits for the window of the game launched and
# finds it and its client area on screen: window, window_x, window_y,
# client_x, client_y, menu_bar_height.
find_game_window() {
  local width height
  window=''
  await_window window "$1" "$game_title"
  read -r window_x window_y width height < <(window_geometry "$window") || fail "no window $window"
  ((width == client_width)) || fail "window is $width wide"
  game_on=x11
  # The client area fills the window below the menu bar.
  client_x=$window_x
  client_y=$((window_y + height - client_height))
  menu_bar_height=$((client_y - window_y))
}

# start_game_on_compositor [full-screen]: the game with no X server to go
# to, on the compositor started, full-screen when asked (on sway), and its
# field found there.
start_game_on_compositor() {
  launch_on_compositor "$GAME"
  if [[ ${1:-} == full-screen ]]; then
    await 20 "the game window on sway" sway_node "$game_title"
    swaymsg "[app_id=\"$game_app_id\" title=\"^$game_title\$\"] fullscreen enable" >/dev/null
    await 20 "the game window full-screen" sway_full_screen "$game_title"
  fi
  await_field "the green field"
}

# await_field WHAT: waits for the game's green field in the compositor's
# window, wherever the compositor placed it, and leaves its top left corner
# in client_x and client_y: the first green block of its size (the icon in
# Qt's title bar has green in it too).
await_field() {
  local found
  await 20 "$1" field_on_compositor
  found=$(field_on_compositor) || fail "$1 went away"
  read -r client_x client_y <<<"$found"
  game_on=wayland
}

# expect_field WIDTH HEIGHT: the field's green fills the rectangle of that
# size from client_x, client_y to its corners, and reaches no further.
expect_field() {
  local right=$((client_x + $1 - 1)) bottom=$((client_y + $2 - 1)) corner x y
  for corner in "$client_x $client_y" "$right $bottom"; do
    read -r x y <<<"$corner"
    screen_finds "$x" "$y" 1 1 "$field_colour" >/dev/null || fail "no field at $x, $y"
  done
  for corner in "$client_x $((client_y - 1))" "$((right + 1)) $client_y" "$client_x $((bottom + 1))"; do
    read -r x y <<<"$corner"
    ! screen_finds "$x" "$y" 1 1 "$field_colour" >/dev/null || fail "the field reaches $x, $y"
  done
}

# field_on_compositor: prints where the field's top left corner is.
field_on_compositor() {
  screen_finds 0 0 "$compositor_width" "$compositor_height" "$field_colour" "$client_width" "$client_height"
}

# Qt's own frame on weston (its bradient decoration): 3 px round the window's
# inside, and a title bar of 30 px above it; its buttons, 18 px wide and 5
# apart, are centred in the title bar's height, the last 8 px from the
# frame's right edge.
readonly qt_frame=3 qt_title_bar=30 qt_button_step=$((18 + 5)) qt_buttons_end=$((8 + 18 / 2))

# window_inside CAPTION: "x y width height" of the window's inside, the
# client's own frame left out, where the compositor shows it.
window_inside() {
  local x y width height
  case $compositor in
    weston)
      read -r x y width height < <(compositor_frame "$1") || return 1
      echo "$((x + qt_frame)) $((y + qt_title_bar)) $((width - 2 * qt_frame)) $((height - qt_title_bar - qt_frame))"
      ;;
    sway) sway_inside "$1" ;;
  esac
}

# title_bar_y CAPTION: a line through the middle of the window's title bar,
# where its buttons are.
title_bar_y() {
  local y
  read -r _ y _ < <(compositor_frame "$1") || fail "weston shows no window \"$1\""
  echo "$((y + qt_title_bar / 2))"
}

# title_bar_button_x CAPTION N: the middle of the Nth button from the right
# of the window's title bar (1 close, 2 maximise, 3 minimise).
title_bar_button_x() {
  local x width
  read -r x _ width _ < <(compositor_frame "$1") || fail "weston shows no window \"$1\""
  echo "$((x + width - qt_buttons_end - ($2 - 1) * qt_button_step))"
}

# covers CAPTION X Y: the window so captioned, frame and all, lies over that
# point of the screen.
covers() {
  local x y width height
  read -r x y width height < <(compositor_frame "$1") || return 1
  (($2 >= x && $2 < x + width && $3 >= y && $3 < y + height))
}

# expect_fixed_frame WINDOW WHAT: the window asks for a title bar and a
# border, and for the functions move and close only, and the window manager
# lets it be neither maximised nor resized. openbox keeps minimising (and
# full screen, for a normal window or a dialog) whatever the hints say.
expect_fixed_frame() {
  local hints actions
  hints=$(window_property "$1" _MOTIF_WM_HINTS)
  # Flags functions and decorations; functions move and close; decorations
  # title and border.
  [[ $hints == '0x3, 0x24, 0xa, 0x0, 0x0' ]] || fail "$2 asks for _MOTIF_WM_HINTS $hints"
  actions=$(window_property "$1" _NET_WM_ALLOWED_ACTIONS)
  [[ $actions != *MAXIMIZE* && $actions != *RESIZE* ]] ||
    fail "the window manager allows $2 $actions"
}

# head_at: the head's Left and Top, from its lime fill, or "none" while
# nothing lime is seen (before Start, or with a piece drawn over the head).
head_at() {
  local found x y
  found=$("$SCREEN_PROBE" find "$client_x" "$client_y" "$client_width" "$client_height" '#00ff00')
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

# await_head SECONDS WHAT CONDITION: waits for head_where CONDITION, and says
# where the head was last seen when it gives up.
await_head() {
  local what=$2 condition=$3 deadline=$((SECONDS + $1)) ended
  while true; do
    game_ended && ended=1 || ended=0
    head_where "$condition" && return 0
    ((ended == 0)) || fail "the game ended while waiting for the head $what"
    ((SECONDS < deadline)) || fail "gave up waiting for the head $what (last seen: $(head_at))"
    sleep 0.05
  done
}

# cell_shows LEFT TOP COLOUR...: the fill of the client area's cell at LEFT,
# TOP is one of the colours.
cell_shows() {
  local x=$((client_x + $1 + 1)) y=$((client_y + $2 + 1)) colour
  shift 2
  for colour in "$@"; do
    screen_finds "$x" "$y" 8 8 "$colour" >/dev/null && return 0
  done
  return 1
}

# click_start: a click on "Старт", the menu bar's first item, at its left
# end; on Wayland right above the field's left end, once the pointer has come
# onto the field from outside the compositor's window and the game has it.
click_start() {
  if [[ $game_on == wayland ]]; then
    pointer_on_field
    xdotool mousemove --sync "$((client_x + 14))" "$((client_y - 10))" click 1
  else
    xdotool mousemove --sync "$((window_x + 14))" "$((window_y + menu_bar_height / 2))" click 1
  fi
}

# start_worm [WHAT]: "Старт" clicked, the head is seen on its start row.
start_worm() {
  click_start
  await_head 10 "${1:-after Start}" 'top == 250'
}

# Workaround(lone-alt, Qt 6.4.2): Qt's Wayland client loses a lone Alt tap now and then.
# menu_keys KEY...: the menu bar given the keyboard, "Старт" highlighted (a
# lone Alt tap on X; F10 on Wayland, where a lone Alt tap now and then does
# not reach the menu bar), then the keys. The game takes them in the order the server
# queued them, and Qt hands each key to an open drop-down, also those sent
# before its window came up: there is nothing to wait for between them. What
# they do, the caller awaits.
menu_keys() {
  local opener=alt
  [[ $game_on == x11 ]] || opener=F10
  xdotool key "$opener" "$@"
}

# choose_level N: level N chosen by keys from "Уровень сложности", the fourth
# item of the menu bar: its drop-down seen open with "1" highlighted, the
# highlight seen to move down at each further Down, and the drop-down seen
# closed once Return has chosen the entry. The Down that opens the drop-down
# is held until it is seen, as a player holds a key until the screen answers,
# and no key repeats here (xsession.sh and wayland.sh turn it off), however
# long it is held.
# Workaround(weston-popup-grab, weston 10): weston closes a drop-down whose grab comes after its key is up.
# Qt asks for the drop-down's grab only once the game has handled the press,
# and a loaded client has read a short tap's release by then too.
choose_level() {
  local row from
  menu_keys Right Right Right
  xdotool keydown Down
  await 10 "the drop-down of \"Уровень сложности\"" drop_down_highlight
  xdotool keyup Down
  for ((row = 2; row <= $1; row++)); do
    from=$(drop_down_highlight) || fail "the drop-down of \"Уровень сложности\" closed"
    xdotool key Down
    await 10 "level $row highlighted" highlight_below "${from#* }"
  done
  xdotool key Return
  await 10 "the drop-down to close after level $1" drop_down_closed
}

# lose_at_once: Up, then level 5, the fastest: the worm, just started, runs
# into the top border at once and the lose box comes up.
lose_at_once() {
  xdotool key Up
  choose_level 5
}

# lose_on_compositor [full-screen]: the game on the compositor, a worm
# started there and lost at once, and the lose box seen.
lose_on_compositor() {
  start_game_on_compositor "$@"
  start_worm
  lose_at_once
  await_box
}

# await_box: the lose box seen, wherever the compositor placed it.
await_box() {
  await 30 "the lose box" box_shown
}

# box_shown: the lose box is on the screen where the compositor says it is,
# nothing over it: the compositor knows of a window before it draws it, and
# a click meanwhile is lost.
box_shown() {
  local x y width height
  read -r x y width height < <(window_inside "$box_title") || return 1
  screen_finds "$x" "$y" "$width" "$height" "$box_colour" "$width" "$height" >/dev/null
}

# box_in_front: the lose box is seen, and the compositor stacks it above the
# game window.
box_in_front() {
  box_shown && compositor_stacks_above "$box_title" "$game_title"
}

# click_box_ok: a click on the lose box's "OK", in the bottom right corner of
# its inside.
click_box_ok() {
  local x y width height
  read -r x y width height < <(window_inside "$box_title") || fail "no lose box to click"
  xdotool mousemove --sync "$((x + width - 53))" "$((y + height - 26))" click 1
}

# drop_down_highlight: prints where the highlighted entry of an open
# drop-down is, "x y"; the drop-down lies over the field, below the menu bar.
drop_down_highlight() {
  screen_finds "$client_x" "$client_y" "$client_width" "$client_height" "$highlight_colour" 40 8
}

# highlight_below Y: the drop-down's highlight is seen below Y.
highlight_below() {
  local at
  at=$(drop_down_highlight) && ((${at#* } > $1))
}

# drop_down_closed: nothing of a drop-down is seen over the field.
drop_down_closed() {
  ! screen_finds "$client_x" "$client_y" "$client_width" "$client_height" "$drop_down_colour" 40 8 >/dev/null
}

# await_game_end: the game ends with code 0 and leaves none of its windows on
# screen.
await_game_end() {
  await 20 "the game to end" test -s "$work/game.rc"
  local code
  code=$(<"$work/game.rc")
  ((code == 0)) || fail "the game ended with code $code"
  if xdotool search --onlyvisible --name "$game_title|$box_title" >/dev/null 2>&1; then
    fail "a window is still on screen after the end"
  fi
}

# exit_by_keys: the exit through the menu: "Выход", the fifth and last item
# of the menu bar, chosen by keys; the game ends with code 0 and leaves
# nothing on screen.
exit_by_keys() {
  menu_keys Right Right Right Right Return
  await_game_end
}

# even_pieces WIDEST: in a new look (the caller's look, into $work/pieces, at
# the caller's scale), every piece a fill of 8 x 8 pixels of the design with
# black beside it 1 pixel of the design wide on every side, or WIDEST where a
# neighbour's ring adds to it; no pixel of a colour the game does not draw and
# no black off the pieces (a ring the worm left); else why not is in
# $work/uneven.
even_pieces() {
  local widest=$1 colour x y w h left right top bottom side
  look
  while read -r colour x y w h left right top bottom; do
    case $colour in
      stray) ((x == 0)) || { echo "$x pixels of none of the game's colours" >"$work/uneven"; return 1; } ;;
      loose) ((x == 0)) || { echo "$x black pixels off every piece" >"$work/uneven"; return 1; } ;;
    esac
    [[ $colour != stray && $colour != loose ]] || continue
    ((w == 8 * scale && h == 8 * scale)) ||
      { echo "a $colour fill at $x, $y is ${w}x$h" >"$work/uneven"; return 1; }
    for side in "$left" "$right" "$top" "$bottom"; do
      ((side == scale || side == widest * scale)) || {
        echo "a $colour piece at $x, $y has rings $left $right $top $bottom" >"$work/uneven"
        return 1
      }
    done
  done <"$work/pieces"
}
