#!/usr/bin/env bash
# What no Debian tool checks of the packages that make deb built into
# BUILD_DIR with their source package, the game's and its debug symbols':
# lintian silent on them all; Depends exactly what debian/control and the
# libraries the game links ask for; the icons as drawn at every size; the
# debug symbols those of the packaged binary; and the game, unpacked with
# dpkg-deb into a temporary folder (never installed), ending a launcher's
# startup notification on a private Xvfb, with nothing loaded that its
# dependencies do not bring. autopkgtest plays the installed game
# (debian/tests), piuparts installs and purges it.
#
#   SCREEN_PROBE=... deb.sh BUILD_DIR ICON_CHECK STARTUP_PROBE
build=$1
icon_check=$2
startup_probe=$3
# The harness gives $work, removed on exit, and the X session; the game is
# the unpacked one, set below.
source "$(dirname "$0")/../support/gamesteps.sh"
needs SCREEN_PROBE
source "$(dirname "$0")/depends.sh"

root=$work/root

# check WHAT LOG COMMAND...: COMMAND must pass and print nothing into LOG
# but what fail() shows.
check() {
  local what=$1 log=$work/$2.log
  shift 2
  "$@" >"$log" 2>&1 || fail "$what"
  [[ ! -s $log ]] || fail "$what: it has something to say"
}

# One build's packages: scripts/build-deb removes the last one's first.
changes=("$build"/petlyashka_*.changes)
[[ -f ${changes[0]} ]] || fail "$build has no .changes: make deb builds the packages"
deb=$(echo "$build"/petlyashka_*.deb)
[[ -f $deb ]] || fail "$build has no petlyashka .deb"
debug_deb=$(echo "$build"/petlyashka-dbgsym_*.*deb)
[[ -f $debug_deb ]] || fail "$build has no -dbgsym package"

[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the package is not in section games"

# Not one tag, of any kind, experimental ones included, on the source
# package and every binary package the .changes lists; but for Debian 13's
# note that Policy has moved on since 4.6.2, the Debian 12 Policy that the
# package follows: Debian 12's lintian warns of any Standards-Version newer
# than that.
lintian -EviIL +pedantic --display-experimental --suppress-tags out-of-date-standards-version "${changes[0]}" \
  >"$work/lintian.log" 2>"$work/lintian-errors.log" || fail "lintian"
[[ ! -s $work/lintian.log ]] || { cat "$work/lintian.log" >&2; fail "lintian has something to say"; }
[[ $(sed -n '/^Files:/,$p' "${changes[0]}" | grep -cE ' (petlyashka_[^ ]*\.(dsc|tar\.xz)|[^ ]*\.deb)$') == 4 ]] ||
  fail "the .changes lists not the source package, the game and its debug symbols"
# As root it says so; anything else it says is a fault.
! grep -v '^running with root privileges is not recommended!$' "$work/lintian-errors.log" ||
  fail "lintian complains"
rm "$work"/lintian*.log

# The debug symbols are those of the packaged binary, under its build ID.
build_id=$(dpkg-deb -f "$debug_deb" Build-Ids)
[[ $(dpkg-deb -f "$debug_deb" Depends) == "petlyashka (= $(dpkg-deb -f "$deb" Version))" ]] ||
  fail "the -dbgsym package is not tied to this version: $(dpkg-deb -f "$debug_deb" Depends)"

dpkg-deb -x "$deb" "$root"

# Depends names what debian/control names itself, and what the libraries
# the game links ask for as this release's packages of them say (the t64
# names of Debian 13, Qt's private ABI while the game takes a symbol of
# it), and nothing else; a fixed version as the library's symbols fix it.
depends=$(dpkg-deb -f "$deb" Depends)
declare -A named=()
while IFS= read -r entry; do named[${entry%% (*}]=$entry; done < <(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ *$//')
while IFS= read -r wanted; do
  name=${wanted%% (*}
  [[ -v named[$name] ]] || fail "Depends does not name $wanted: $depends"
  [[ $wanted != *'('* || ${named[$name]} == "$wanted" ]] || fail "Depends has ${named[$name]}, not $wanted"
  unset "named[$name]"
done < <(
  sed -n '/^Package: petlyashka$/,/^$/p' "$(dirname "$0")/../../debian/control" |
    sed -n '/^Depends:/,/^[^ #]/{/^ [a-z0-9]/s/^ *\([^,]*\),*$/\1/p}'
  linked_depends "$root/usr/games/petlyashka"
)
((${#named[@]} == 0)) || fail "Depends names ${!named[*]}, which neither debian/control nor the game's libraries ask for"

check "the icons" icons "$icon_check" "$root/usr/share/icons/hicolor"
dpkg-deb -x "$debug_deb" "$work/debug"
[[ $(readelf -n "$root/usr/games/petlyashka") == *"Build ID: $build_id"* ]] ||
  fail "the game's build ID is not $build_id"
[[ -f $work/debug/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug ]] ||
  fail "the -dbgsym package has no debug file for $build_id"

# The unpacked game, on X.
GAME=$root/usr/games/petlyashka
start_x
# A launcher gives the game an ID and listens on the root window for the
# message that ends its "starting" feedback.
"$startup_probe" >"$work/startup.log" 2>&1 &
started $!
await 20 "the startup probe" grep -qx ready "$work/startup.log"
startup_id=petlyashka-package-test-$$_TIME0
DESKTOP_STARTUP_ID=$startup_id start_game
await 20 "the startup notification's end" grep -qxF "remove: ID=$startup_id" "$work/startup.log"
start_worm "after Start"
# Drawn, its menu shown and a game on: what it has loaded by now is what it
# needs.
expect_needs_met "$game_pid" "$root" "$(dpkg-deb -f "$deb" Depends), $(dpkg-deb -f "$deb" Pre-Depends)" \
  "the packaged game on X"
exit_by_keys
echo "PASS: package"
