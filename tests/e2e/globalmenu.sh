#!/usr/bin/env bash
# A desktop with a global menu: a service owns com.canonical.AppMenu.Registrar
# on the session bus. The game ignores it: its menu bar stays in the window
# above the client area, no window is handed to the service, and "Старт" and
# "Выход" work from the window as ever.
if [[ -z ${PETLYASHKA_PRIVATE_BUS:-} ]]; then
  # The bus ends with this script, and the stand-in with the bus.
  PETLYASHKA_PRIVATE_BUS=1 exec dbus-run-session \
    --config-file="$(dirname "$0")/session-bus.conf" -- bash "$0" "$@"
fi
bus=$DBUS_SESSION_BUS_ADDRESS
source "$(dirname "$0")/../support/gamesteps.sh"
# The harness takes the session bus away; this scenario is about one.
export DBUS_SESSION_BUS_ADDRESS=$bus
needs GAME SCREEN_PROBE APPMENU_REGISTRAR

# Not a child of this shell, which waits for its children at the end: it
# ends when the bus does.
("$APPMENU_REGISTRAR" >"$work/registrar.log" 2>&1 &)
await 20 "the registrar to own its name" grep -qx ready "$work/registrar.log"

start_x
start_game
# Else the game never reached the bus, and nothing here would be checked.
await 10 "the game on the session bus" grep -qx "connected $game_pid" "$work/registrar.log"
((menu_bar_height > 0)) || fail "the window has no menu bar above its client area"
start_worm
exit_by_keys
if grep -q RegisterWindow "$work/registrar.log"; then
  fail "the game handed its menu bar to the registrar"
fi
echo "PASS: globalmenu"
