#!/usr/bin/env bash
# The game reads no command line, not even the options Qt would take for
# itself: started with -reverse and -style windows, the window is laid out
# as ever, with "Старт" at the left end of the menu bar, and plays as ever.
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME SCREEN_PROBE

# The game through a stand-in that adds the options; exec keeps its pid.
with_options=$work/petlyashka-with-options
printf '#!/bin/sh\nexec "%s" -reverse -style windows "$@"\n' "$GAME" >"$with_options"
chmod +x "$with_options"
GAME=$with_options

start_x
start_game
start_worm "after a click at the left end of the menu bar"

# "Выход" is still the fifth item counted from the left.
exit_by_keys
echo "PASS: arguments"
