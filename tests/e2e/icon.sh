#!/usr/bin/env bash
# The window's icon as a window manager reads it: _NET_WM_ICON holds the
# game's own picture at the sizes task bars and window lists draw, no larger,
# as the window is mapped, when a window manager reads it, and still does a
# while after the first frame, with the game run from its build folder, where
# no icon theme knows it.
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME SCREEN_PROBE MAP_PROBE

readonly green='#008000'
readonly sizes='16 24 32 48 64'
# The 16 px picture: 5 px cells from its very corner. x y ARGB of the head's
# ring, then of each cell's centre, row by row: the head, the field, the
# food; the body, then the field twice; the body three times along the
# bottom.
readonly pixels_16='0 0 ff000000
2 2 ff00ff00
7 2 ff008000
12 2 ff00ffff
2 7 ff80e0e0
7 7 ff008000
12 7 ff008000
2 12 ff80e0e0
7 12 ff80e0e0
12 12 ff80e0e0'

# icon_images: one line per image of the _NET_WM_ICON that xprop prints on
# the input, "WIDTHxHEIGHT" and then, for the 16 px one, the colours at the
# points of pixels_16.
icon_images() {
  awk -v points="$pixels_16" '
      BEGIN { n = split(points, p, /[ \n]/) }
      {
        sub(/^[^=]*= /, "")
        count = split($0, v, /, /)
        for (i = 1; i + 1 <= count; i += 2 + v[i] * v[i + 1]) {
          line = v[i] "x" v[i + 1]
          if (v[i] == 16 && v[i + 1] == 16) {
            for (j = 1; j <= n; j += 3) {
              line = line sprintf(" %08x", v[i + 2 + p[j + 1] * 16 + p[j]])
            }
          }
          print line
        }
      }'
}

# expect_game_icon WHEN IMAGES: the images are the game's picture at every
# size of sizes.
expect_game_icon() {
  local images=$2 expected colours
  [[ -n $images ]] || fail "the window has no _NET_WM_ICON $1"
  expected=$(for size in $sizes; do echo "${size}x$size"; done)
  [[ $(cut -d' ' -f1 <<<"$images" | sort -n) == "$expected" ]] ||
    fail "$1, the window's icon comes in $(cut -d' ' -f1 <<<"$images" | tr '\n' ' ')instead of $sizes"
  colours=$(awk '{ printf " %s", $3 }' <<<"$pixels_16")
  [[ $(grep '^16x16 ' <<<"$images") == "16x16$colours" ]] ||
    fail "$1, the 16 px icon is not the game's: $(grep '^16x16 ' <<<"$images"), expected$colours"
}

start_x
# Watching before the game starts: the property as the window maps.
"$MAP_PROBE" "$work/map-probe.ready" _NET_WM_ICON >"$work/at-map" 2>"$work/map-probe.log" &
map_probe=$!
started "$map_probe"
await 20 "the map probe" test -e "$work/map-probe.ready"
start_game
wait "$map_probe" || fail "the map probe could not tell the icon at the map"
[[ $(head -n 1 "$work/at-map") == "$game_title" ]] ||
  fail "the first window mapped is \"$(head -n 1 "$work/at-map")\", not the game's"
expect_game_icon "as it is mapped" "$(tail -n +2 "$work/at-map" | icon_images)"
await 20 "the first frame" "$SCREEN_PROBE" find "$((client_x + client_width / 2))" \
  "$((client_y + client_height / 2))" 1 1 "$green"

# A moving head shows that the game has gone on with its work since the
# first frame; a second on top leaves time for anything queued behind it. No
# event marks an icon that is not changed: it is looked at, all that second.
start_worm
start_left=$left
await_head 10 "moving" "left != $start_left"

# icon_is_the_game_s: the icon, as the window has it now, is the game's.
icon_is_the_game_s() {
  (expect_game_icon "a second after its first frame" \
    "$(xprop -len 100000000 -id "$window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | icon_images)") \
    >"$work/icon-check" 2>&1
}
holds 1 icon_is_the_game_s || fail "$(sed -n '1s/^FAIL: //p' "$work/icon-check")"

exit_by_keys
echo "PASS: icon"
