#!/usr/bin/env bash
# The lose box of a full-screen game on sway, with no X server for the game,
# dismissed by a pointer click on its "OK": the game ends with code 0, round
# after round. Taking the window that was active back from the box once
# crashed Qt's Wayland client now and then, so one round proves little: a
# fault that struck one round in six would pass 20 rounds less than once in 30.
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME SCREEN_PROBE

start_x
start_sway
for ((round = 1; round <= ${E2E_ROUNDS:-20}; round++)); do
  echo "round $round"
  lose_on_compositor full-screen
  click_box_ok
  await_game_end
done
echo "PASS: swayok"
