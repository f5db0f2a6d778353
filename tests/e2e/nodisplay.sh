#!/usr/bin/env bash
# No display the game can open: an X server that refuses it (it asks for a
# cookie the game does not have) and no Wayland display, or no display named
# at all. The game says so in one line on standard error, naming the display,
# and ends with code 1: no abort, no core dump.
source "$(dirname "$0")/../support/xsession.sh"
needs GAME

# await_refusal WHAT: the game ended with code 1 and said why in one line.
await_refusal() {
  await 20 "the game to end" test -s "$work/game.rc"
  local code lines
  code=$(<"$work/game.rc")
  ((code == 1)) || fail "the game ended with code $code $1"
  lines=$(wc -l <"$game_log")
  ((lines == 1)) || fail "the game wrote $lines lines $1"
  [[ $(<"$game_log") == *"no display could be opened"* ]] ||
    fail "the game did not say that no display could be opened $1"
}

# A server that lets in only the clients that show its cookie.
cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
xauth -q -f "$work/server-auth" add :0 . "$cookie" 2>/dev/null
Xvfb -displayfd 3 -auth "$work/server-auth" -screen 0 1024x768x24 -nolisten tcp -noreset \
  3>"$work/display" </dev/null >"$work/xvfb.log" 2>&1 &
started $!
await 20 "the X server" test -s "$work/display"
display=:$(<"$work/display")
# Its own clients, the readiness probe among them, know the cookie.
xauth -q -f "$work/client-auth" add "$display" . "$cookie" 2>/dev/null
await 20 "the X server to take clients" \
  env DISPLAY="$display" XAUTHORITY="$work/client-auth" xprop -root _XSERVER_READY_PROBE

echo "a server that refuses"
launch_game env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" \
  XAUTHORITY="$work/no-such-cookie" "$GAME"
await_refusal "on a server that refuses it"
[[ $(<"$game_log") == *"\"$display\""* ]] || fail "the game did not name $display"

echo "no display named"
launch_game env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$GAME"
await_refusal "with no display named"

echo "PASS: nodisplay"
