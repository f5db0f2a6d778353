# shellcheck shell=bash
# The game as the scenarios drive it, on the X-session harness (xsession.sh,
# sourced here): where its window, field and menu lie, the geometry of Qt's
# own title bar on weston, and the moves a player makes (Start, a level, the
# exit through the menu), each awaiting what the screen shows of it.
# shellcheck source-path=SCRIPTDIR source=xsession.sh
source "${BASH_SOURCE[0]%/*}/xsession.sh"

# The game window's caption, and the message boxes': the application's title,
# which is the file name the game was started from.
readonly game_title='Петляшка' box_title='petlyashka'
readonly client_width=632 client_height=426
# Qt's Fusion style: an open drop-down's background, and its highlighted
# entry; neither is a colour of the field or its pieces.
readonly drop_down_colour='#ffffff' highlight_colour='#308cc6'
# The background of a message box, as Qt's Fusion style paints it.
readonly box_colour='#efefef'
# Where the game was found, x11 or weston: how its menu bar takes the keyboard
# and where "Старт" is clicked.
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
  window=''
  await_window window "$1" "$game_title"
  read_geometry "$window"
  ((WIDTH == client_width)) || fail "window is $WIDTH wide"
  game_on=x11
  window_x=$X
  window_y=$Y
  # The client area fills the window below the menu bar.
  client_x=$X
  client_y=$((Y + HEIGHT - client_height))
  menu_bar_height=$((client_y - Y))
}

# await_field_on_weston WHAT: waits for the game's green field in weston's
# window and leaves its top left corner in client_x and client_y. weston
# places the window where it likes: the field is the first green block of its
# size (the icon in Qt's title bar has green in it too).
await_field_on_weston() {
  local found
  await 20 "$1" field_on_weston
  found=$(field_on_weston) || fail "$1 went away"
  read -r client_x client_y <<<"$found"
  game_on=weston
}

# field_on_weston: prints where the field's top left corner is on weston.
field_on_weston() {
  screen_finds 0 0 "$weston_width" "$weston_height" '#008000' "$client_width" "$client_height"
}

# start_worm_on_weston: weston with no X server for the game, the game on it
# and its field found, and a worm started from "Старт".
start_worm_on_weston() {
  start_x
  start_weston
  launch_game env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" "$GAME"
  await_field_on_weston "the green field"
  start_worm "after Start"
}

# Qt's own title bar on weston (its bradient decoration), from the field
# found by await_field_on_weston: title_bar_y is a line through it, 30 px above the menu
# bar; title_bar_button_x N the middle of its Nth button from the right (1
# close, 2 maximise, 3 minimise), 18 px wide and 5 apart, the last 8 px from
# the frame's right edge, which is 3 px right of the field.
title_bar_y() {
  echo "$((client_y - 40))"
}
title_bar_button_x() {
  echo "$((client_x + client_width + 3 - 8 - 9 - ($1 - 1) * 23))"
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
# end; on weston right above the field's left end, the pointer coming in from
# outside weston's window first.
click_start() {
  if [[ $game_on == weston ]]; then
    pointer_into_weston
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
# lone Alt tap on X; F10 on weston, which loses a lone Alt now and then), then
# the keys. The game takes them in the order the server queued them, and Qt
# hands each key to an open drop-down, also those sent before its window came
# up: there is nothing to wait for between them. What they do, the caller
# awaits.
menu_keys() {
  local opener=alt
  [[ $game_on == x11 ]] || opener=F10
  xdotool key "$opener" "$@"
}

# choose_level N: level N chosen by keys from "Уровень сложности", the fourth
# item of the menu bar: its drop-down seen open with "1" highlighted, the
# highlight seen to move down at each further Down, and the drop-down seen
# closed once Return has chosen the entry.
choose_level() {
  local row from
  menu_keys Right Right Right Down
  await 10 "the drop-down of \"Уровень сложности\"" drop_down_highlight
  for ((row = 2; row <= $1; row++)); do
    from=$(drop_down_highlight) || fail "the drop-down of \"Уровень сложности\" closed"
    xdotool key Down
    await 10 "level $row highlighted" highlight_below "${from#* }"
  done
  xdotool key Return
  await 10 "the drop-down to close after level $1" drop_down_closed
}

# box_over_field: a stretch of message box is seen inside the field: the box
# is there, above the game window.
box_over_field() {
  screen_finds "$client_x" "$client_y" "$client_width" "$client_height" "$box_colour" 100 20 >/dev/null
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
  [[ $("$SCREEN_PROBE" find "$client_x" "$client_y" "$client_width" "$client_height" \
    "$drop_down_colour" 40 8) == none ]]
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
