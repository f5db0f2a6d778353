#!/usr/bin/env bash
# The game with no X server, on a compositor's output of a scale of its own:
# from the compositor's own picture of its output, the field 632 x 426 times
# the whole scale in the output's pixels, and after Start and a few steps
# every piece seen the same square in the same ring, no pixel of a colour the
# game does not draw and no black off the pieces (a row the worm left). The
# game ends from its menu with code 0, having said nothing.
# A row of the table in CMakeLists.txt sets it: E2E_COMPOSITOR, sway or
# weston; E2E_OUTPUT and E2E_OUTPUT_SCALE, the output's size in its own pixels
# and its scale (wayland.sh); E2E_EXPECT_SCALE, the whole scale to be seen;
# E2E_RESAMPLED=1 where the output's scale is fractional and Qt draws at a
# whole one.
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME SCREEN_PROBE

readonly scale=${E2E_EXPECT_SCALE:?}
readonly field_width=$((client_width * scale)) field_height=$((client_height * scale))
readonly lime=00ff00
picture=$work/output.png

# look: the pieces in the field, from a new picture of the output.
look() {
  compositor_picture "$picture"
  SCREEN_PROBE_PICTURE=$picture "$SCREEN_PROBE" pieces "$client_x" "$client_y" "$field_width" \
    "$field_height" >"$work/pieces"
}

# seen COLOUR: the last look saw a whole fill of that colour.
seen() {
  grep -q "^$1 " "$work/pieces"
}

# sees_head: a new look sees the head.
sees_head() {
  look && seen "$lime"
}

# even_head: in a new look every piece even (even_pieces; the worm is the
# head alone yet, so every ring is one pixel of the design wide), and the head
# seen.
even_head() {
  even_pieces 1 || return 1
  seen "$lime" || { echo "no head seen" >"$work/uneven"; return 1; }
}

start_x
case ${E2E_COMPOSITOR:?} in
  sway) start_sway ;;
  weston) start_weston ;;
esac
launch_on_compositor "$GAME"

# Qt 6.4's Wayland client has no fractional scale: it draws at the whole
# buffer scale above the output's, and the compositor shrinks the buffer,
# blending the field's edges and every ring. There the field's size is
# checked, to the one pixel at each edge that the blending takes.
if [[ ${E2E_RESAMPLED:-} == 1 ]]; then
  await 20 "the green field" screen_finds 0 0 "$compositor_width" "$compositor_height" \
    "$field_colour" "$((field_width - 1))" "$((field_height - 1))"
  read -r x y < <(screen_finds 0 0 "$compositor_width" "$compositor_height" "$field_colour" \
    "$((field_width - 1))" "$((field_height - 1))")
  compositor_picture "$picture"
  export SCREEN_PROBE_PICTURE=$picture
  for block in "$((field_width + 1)) $((field_height - 1))" "$((field_width - 1)) $((field_height + 1))"; do
    # shellcheck disable=SC2086 # the block's width and height
    ! screen_finds "$x" "$y" 1 1 "$field_colour" $block >/dev/null || fail "the field at $x, $y is larger than ${field_width}x$field_height"
  done
  unset SCREEN_PROBE_PICTURE
  game_on=wayland
  menu_keys Return
  sleep 1
  exit_by_keys
  [[ ! -s $game_log ]] || fail "the game wrote $(<"$game_log")"
  echo "PASS: waylandscales (resampled)"
  exit 0
fi

await_field "the green field"

# The field's corners, from the compositor's picture.
compositor_picture "$picture"
export SCREEN_PROBE_PICTURE=$picture
expect_field "$field_width" "$field_height"
unset SCREEN_PROBE_PICTURE

# Start, then steps at level 2's half a second, straight on from the start.
menu_keys Return
await 10 "the head after Start" sees_head
for step in 1 2 3; do
  sleep 0.5
  for attempt in {1..5}; do
    # A picture can catch a step's repaint half-way.
    even_head && break
    ((attempt < 5)) || fail "after $step steps, uneven pieces: $(cat "$work/uneven")"
  done
done
exit_by_keys
[[ ! -s $game_log ]] || fail "the game wrote $(<"$game_log")"
echo "PASS: waylandscales"
