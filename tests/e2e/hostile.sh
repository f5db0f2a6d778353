#!/usr/bin/env bash
# A hostile environment, one case a line: no display the game can open (an X
# server that refuses it, for it asks for a cookie the game does not have, or
# none named, and Wayland displays that are a file or a folder), a platform
# named that cannot start, too few files, too little memory or no thread to
# spare, soft limits too low that the game raises, and scale factors that are
# no scales. Each ends within seconds either with code 1 and
# one line on standard error that says why (no abort, no core dump), or with
# the window on the screen at scale 1, played and left by "Выход"; a factor
# that is no scale says so in one line and is ignored.
source "$(dirname "$0")/../support/gamesteps.sh"
needs GAME

# expect_one_line PATTERN WHAT: the game wrote one line, matching PATTERN.
expect_one_line() {
  local lines
  lines=$(wc -l <"$game_log")
  ((lines == 1)) || fail "the game wrote $lines lines $2"
  [[ $(<"$game_log") == *$1* ]] || fail "the game did not say \"$1\" $2"
  echo "  $(<"$game_log")"
}

# refused WHAT PATTERN COMMAND...: the game, started by COMMAND, ends with
# code 1 and says PATTERN in one line.
refused() {
  local what=$1 pattern=$2 code
  shift 2
  echo "$what"
  launch_game "$@"
  await 10 "the game to end $what" test -s "$work/game.rc"
  code=$(<"$work/game.rc")
  ((code == 1)) || fail "the game ended with code $code $what"
  expect_one_line "$pattern" "$what"
}

# plays WHAT PATTERN COMMAND...: the game, started by COMMAND, shows its window at scale 1 and ends by "Выход"; it wrote PATTERN
# in one line, or nothing where PATTERN is empty.
plays() {
  local what=$1 pattern=$2
  shift 2
  echo "$what"
  launch_game env -u QT_QPA_PLATFORM "$@"
  find_game_window 10
  if [[ -n $pattern ]]; then
    expect_one_line "$pattern" "$what"
  else
    [[ ! -s $game_log ]] || fail "the game wrote $(<"$game_log") $what"
  fi
  exit_by_keys
}

# A server that lets in only the clients that show its cookie.
cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
xauth -q -f "$work/server-auth" add :0 . "$cookie" 2>/dev/null
start_xvfb refusing refusing-xvfb -auth "$work/server-auth"
# Its own clients, the readiness probe among them, know the cookie.
xauth -q -f "$work/client-auth" add "$refusing" . "$cookie" 2>/dev/null
await_x_clients "$refusing" XAUTHORITY="$work/client-auth"
# And one that takes every client, for the cases that play.
start_x

touch "$work/a-file"
mkdir "$work/a-folder"
no_display="no display could be opened"
refused "on a server that refuses it" "the X display \"$refusing\" could not be opened" \
  env -u QT_QPA_PLATFORM DISPLAY="$refusing" XAUTHORITY="$work/no-such-cookie" "$GAME"
refused "with no display named" "$no_display: DISPLAY is not set" \
  env -u QT_QPA_PLATFORM -u DISPLAY "$GAME"
refused "with WAYLAND_DISPLAY a file" "$no_display" \
  env -u QT_QPA_PLATFORM -u DISPLAY WAYLAND_DISPLAY="$work/a-file" "$GAME"
refused "with WAYLAND_DISPLAY a folder" "$no_display" \
  env -u QT_QPA_PLATFORM -u DISPLAY WAYLAND_DISPLAY="$work/a-folder" "$GAME"
refused "with an unknown platform named" "the platform \"nonsense\" chosen in QT_QPA_PLATFORM" \
  env QT_QPA_PLATFORM=nonsense "$GAME"
refused "with Wayland named and no compositor" "the platform \"wayland\" chosen in QT_QPA_PLATFORM" \
  env QT_QPA_PLATFORM=wayland "$GAME"
refused "with 8 files allowed" "ulimit -n" \
  bash -c 'ulimit -n 8 && exec "$@"' - env -u QT_QPA_PLATFORM "$GAME"
plays "with 8 files allowed until it asks for more" "" bash -c 'ulimit -S -n 8 && exec "$@"' - "$GAME"
# A sanitizer's shadow memory alone takes terabytes of address space. The
# bounds lie far below what the game asks for, wherever its start would fail
# with the fonts and plugins installed.
if ! ldd "$GAME" | grep -q libasan; then
  refused "with 256 MiB of address space" "ulimit -v" \
    bash -c 'ulimit -v 262144 && exec "$@"' - env -u QT_QPA_PLATFORM "$GAME"
  plays "with 256 MiB of address space until it asks for more" "" \
    bash -c 'ulimit -S -v 262144 && exec "$@"' - "$GAME"
  # Each thread's stack as large as the stack limit, and that beyond the
  # address space: no thread of Qt's can start.
  refused "with no thread to spare" "Thread creation error" \
    bash -c 'ulimit -v 4194304 && ulimit -s 8388608 && exec "$@"' - env -u QT_QPA_PLATFORM "$GAME"
fi

for factor in 0 -1 1e9 abc nan inf; do
  plays "at QT_SCALE_FACTOR=$factor" "QT_SCALE_FACTOR=\"$factor\" is not a scale and is ignored" \
    env QT_SCALE_FACTOR="$factor" "$GAME"
done
# A factor too large for the screen plays at the largest that fits.
plays "at QT_SCALE_FACTOR=100" "" env QT_SCALE_FACTOR=100 "$GAME"

echo "PASS: hostile"
