#!/usr/bin/env bash
# The window at one screen scale, on a large screen under openbox: its
# frame's corner at 192, 166 of the screen's own pixels, the whole window on
# the screen, the field 632 x 426 times the scale, and after Start and a
# steered path to the first food item every piece seen, head, segment and
# food, the same square in the same ring, read off the X server's pixels;
# the lose box's frame in the middle of the screen, to a pixel.
# A row of the table in CMakeLists.txt sets the scale: E2E_GAME_ENV, the
# game's environment; E2E_XFT_DPI, the X resources' Xft.dpi; E2E_EXPECT_SCALE,
# the whole scale, in screen pixels per pixel of the design, to be seen.
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME SCREEN_PROBE

read -r -a game_env <<<"${E2E_GAME_ENV:-}"
readonly scale=${E2E_EXPECT_SCALE:?}
readonly field_width=$((client_width * scale)) field_height=$((client_height * scale))
readonly lime=00ff00 teal=008080 aqua=00ffff

start_x
if [[ -n ${E2E_XFT_DPI:-} ]]; then
  # As a desktop sets its scale for the programs that start after it.
  echo "Xft.dpi: $E2E_XFT_DPI" | xrdb -merge
fi
start_openbox
launch_game env "${game_env[@]}" "$GAME"
await_window window 20 "$game_title"

await 10 "the window's frame" framed "$window"
read -r frame_x frame_y frame_width frame_height < <(window_frame "$window")
((frame_x == 192 && frame_y == 166)) || fail "the frame's corner is at $frame_x, $frame_y"
read -r screen_width screen_height < <(screen_size)
((frame_x + frame_width <= screen_width && frame_y + frame_height <= screen_height)) ||
  fail "the window, ${frame_width}x$frame_height at 192, 166, runs off the ${screen_width}x$screen_height screen"
read -r client_x y window_width window_height < <(window_geometry "$window")
((window_width == field_width)) || fail "the window is $window_width wide, not $field_width"
client_y=$((y + window_height - field_height))
expect_field "$field_width" "$field_height"

# The pieces seen whole in the client area, at one look at the screen.
look() {
  "$SCREEN_PROBE" pieces "$client_x" "$client_y" "$field_width" "$field_height" >"$work/pieces"
}

# look_sees COLOUR...: a new look shows pieces of every colour named.
look_sees() {
  local colour
  look
  for colour in "$@"; do
    seen "$colour" >/dev/null || return 1
  done
}

# seen COLOUR: Left and Top of the first piece of that fill in the last look.
seen() {
  awk -v colour="$1" -v s="$scale" -v x0="$client_x" -v y0="$client_y" \
    '$1 == colour { print ($2 - x0) / s - 1, ($3 - y0) / s - 1; found = 1; exit }
     END { exit !found }' "$work/pieces"
}

# expect_even_pieces COLOUR...: even_pieces, a ring 2 pixels of the design
# wide where two pieces meet, in a look that shows pieces of every colour
# named. A look can catch a tick's repaint half-way, so it looks again
# before it gives up.
expect_even_pieces() {
  local attempt colour
  for attempt in {1..5}; do
    if even_pieces 2; then
      for colour in "$@"; do
        seen "$colour" >/dev/null || continue 2
      done
      return 0
    fi
  done
  fail "uneven pieces: $(cat "$work/uneven" 2>/dev/null || echo "no $* seen")"
}

# Level 1, a step a second: the steering below sees the head well within a
# step, also on a slow machine.
choose_level 1
# Alt gives the menu bar the keyboard, "Старт" highlighted: one Return starts.
# A first food item that is not seen whole, or on the start row, or far from
# the start, or so near the border that the worm would reach it soon after,
# is placed anew by Start.
for attempt in {1..40}; do
  menu_keys Return
  await 10 "the head after Start" look_sees "$lime"
  expect_even_pieces "$lime"
  food=$(seen "$aqua") || continue
  read -r food_left food_top <<<"$food"
  ((food_left >= 150 && food_left <= 550 && food_top >= 130 && food_top <= 370 && food_top != 250)) &&
    break
  ((attempt < 40)) || fail "no first food item to steer to in 40 games"
done
expect_even_pieces "$lime" "$aqua"

reverse_of() {
  case $1 in
    Left) echo Right ;; Right) echo Left ;; Up) echo Down ;; Down) echo Up ;;
  esac
}

# Row first, then column. A look can come a step late, so the steering
# corrects itself; the worm turns back only by going round, towards the
# middle of the field, away from the border.
heading=Left
deadline=$((SECONDS + 60))
while ! seen "$teal" >/dev/null; do
  ((SECONDS < deadline)) || fail "the head did not reach the food at $food_left, $food_top"
  game_ended && fail "the game ended while steering"
  look || continue
  head=$(seen "$lime") || continue
  read -r left top <<<"$head"
  if ((top != food_top)); then
    ((top > food_top)) && wanted=Up || wanted=Down
  else
    ((left > food_left)) && wanted=Left || wanted=Right
  fi
  if [[ $wanted == "$(reverse_of "$heading")" ]]; then
    case $wanted in
      Up | Down) ((left > 350)) && wanted=Left || wanted=Right ;;
      *) ((top > 250)) && wanted=Up || wanted=Down ;;
    esac
  fi
  if [[ $wanted != "$heading" ]]; then
    xdotool key "$wanted"
    heading=$wanted
  fi
done
expect_even_pieces "$lime" "$teal"

# Level 5, a step every 10 ms, runs the worm into the border; the food lay far
# enough from it for the keys to be through first.
choose_level 5
await_window box 30 "$box_title"
await 10 "the lose box's frame" framed "$box"
# Its centre within a pixel of the screen's: Qt places the box in the
# design's pixels, every second or third of the screen's at a scale.
expect_centred "$box" "the lose box" 2
xdotool windowfocus --sync "$box" key Return
await_game_end
# A start anew at a smaller scale tells the player nothing.
[[ ! -s $game_log ]] || fail "the game wrote $(<"$game_log")"
echo "PASS: scales"
