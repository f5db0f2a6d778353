#!/usr/bin/env bash
# The game as a screen reader meets it: a private X server, a private session
# bus with the accessibility bus on it, the real game with its accessibility
# bridge on, and reader.py beside this script as the screen reader.
# shellcheck source=../support/gamesteps.sh
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME SCREEN_PROBE

reader=$(dirname "$0")/reader.py

# Nothing of the caller's desktop may leak in.
unset AT_SPI_BUS_ADDRESS

# A session bus of this test's own, and the accessibility bus on it; the
# harness stops both, helpers first, however the test ends.
start_buses() {
  dbus-daemon --session --nofork --print-address=3 3>"$work/session-bus" \
    2>"$work/session-bus.log" &
  started $!
  await 20 "the session bus" test -s "$work/session-bus"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/session-bus")
  export DBUS_SESSION_BUS_ADDRESS
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/a11y-bus.log" 2>&1 &
  started $!
  # Asking the launcher's name before it is taken would have the session bus
  # start a launcher of its own.
  await 20 "the accessibility bus" a11y_bus_up
}

a11y_bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}

start_x
start_buses
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game

/usr/bin/python3 "$reader" "$SCREEN_PROBE" "$client_x" "$client_y" >"$work/reader.log" 2>&1 &
started $!
wait $! || fail "the reader found fault"
cat "$work/reader.log"
await_game_end
echo "PASS: a11y.reader"
