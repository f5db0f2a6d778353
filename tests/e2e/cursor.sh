#!/usr/bin/env bash
# The pointer over the client area as the X server shows it: the game's own
# 18 x 18 no-drop bitmap with its hot spot at 2, 2, not the desktop theme's
# pointer. At scale factor 2, the same bitmap with every pixel a 2 x 2 block
# and the hot spot at 4, 4 of the server's pixels, on the same spot of it.
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME CURSOR_PROBE

# pointer_is WIDTH HEIGHT XHOT YHOT
pointer_is() {
  [[ $("$CURSOR_PROBE" | head -n 1) == "$*" ]]
}

start_x
start_game
xdotool mousemove --sync "$((client_x + client_width / 2))" "$((client_y + client_height / 2))"
await 10 "the game's pointer over the client area" pointer_is 18 18 2 2
"$CURSOR_PROBE" | tail -n +2 >"$work/pointer-1"
grep -q o "$work/pointer-1" || fail "the pointer has no white in it"
if grep -q '[?]' "$work/pointer-1"; then
  fail "the pointer has colours other than black and white: $(cat "$work/pointer-1")"
fi
exit_by_keys

# start_game expects the window at scale factor 1, so this one is launched
# here.
launch_game env QT_SCALE_FACTOR=2 "$GAME"
await_window window 20 "$game_title"
read -r x y _ height < <(window_geometry "$window")
# The window is larger than the screen now; its client area's top left part
# is on it.
xdotool mousemove --sync "$((x + 100))" "$((y + height - 2 * client_height + 100))"
await 10 "the game's pointer at scale factor 2" pointer_is 36 36 4 4
"$CURSOR_PROBE" | tail -n +2 >"$work/pointer-2"
sed 's/./&&/g; p' "$work/pointer-1" | cmp -s - "$work/pointer-2" ||
  fail "at scale factor 2 the pointer is not the same bitmap in 2 x 2 blocks: $(cat "$work/pointer-2")"
exit_by_keys
echo "PASS: cursor"
