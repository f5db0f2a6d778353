#!/usr/bin/env bash
# A launcher's start-up notification, seen from the X server: the game,
# started with a DESKTOP_STARTUP_ID as a launcher starts it, sends the
# "remove" message with that id to the root window once its window shows,
# which ends the launcher's "starting" feedback; also when it starts anew at
# a smaller whole scale, here at QT_SCALE_FACTOR=2 on a screen too small for
# the window at 2 (E2E_SCREEN). Without it a launcher shows the game starting
# until a time-out of its own.
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME STARTUP_PROBE

start_x
# The launcher's side: it listens on the root window before it starts the game.
"$STARTUP_PROBE" >"$work/startup.log" 2>&1 &
started $!
await 20 "the startup probe" grep -qx ready "$work/startup.log"

# launched_by_launcher CASE ENVIRONMENT...: the game started with an id of
# its own, shown at scale 1, ends the notice with that id, and is left.
launched_by_launcher() {
  local id=petlyashka-e2e-$1-$$_TIME0
  shift
  echo "$id"
  launch_game env DESKTOP_STARTUP_ID="$id" "$@" "$GAME"
  find_game_window 20
  await 20 "the startup notification's end for $id" grep -qxF "remove: ID=$id" "$work/startup.log"
  exit_by_keys
}
launched_by_launcher plain
launched_by_launcher anew QT_SCALE_FACTOR=2
echo "PASS: startup"
