#!/usr/bin/env bash
# The Debian packages as a player gets them: the game's and its debug
# symbols', built by make deb into BUILD_DIR with their source package,
# checked by lintian and the validators and against themselves, unpacked
# with dpkg-deb into a temporary folder (never installed), and the unpacked
# game played under a private Xvfb until "Выход" ends it with code 0, then
# started on Wayland. What it loads, on each, its dependencies must bring.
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

readonly desktop_id=io.github.petlyashka.Petlyashka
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
for file in usr/games/petlyashka \
  usr/share/applications/$desktop_id.desktop usr/share/metainfo/$desktop_id.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/$desktop_id.svg usr/share/man/man6/petlyashka.6.gz \
  usr/share/doc/petlyashka/copyright usr/share/doc/petlyashka/changelog.gz; do
  [[ -f $root/$file ]] || fail "the package has no /$file"
done
[[ ! -e $root/usr/bin ]] || fail "the package installs into /usr/bin, not /usr/games"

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

check "desktop-file-validate" desktop desktop-file-validate "$root/usr/share/applications/$desktop_id.desktop"
# Without --pedantic: the id's capitals are a pedantic note, and the id is ours.
appstreamcli validate --no-net "$root/usr/share/metainfo/$desktop_id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli validate"
# The developer is named as AppStream 0.16 (Debian 12) reads it, which 1.0
# (Debian 13) still reads, and notes that it has a newer form for; 0.16
# does not know that form.
! grep -v -E '^I: [^ ]+: (developer-name-tag-deprecated|developer-info-missing)$' "$work/appstream.log" |
  grep -q '^[EWI]:' || fail "appstreamcli validate has notes"
rm "$work/appstream.log"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/petlyashka.6.gz" \
  2>"$work/man.log" >/dev/null || fail "man"
[[ ! -s $work/man.log ]] || fail "man --warnings has something to say"
check "the icons" icons "$icon_check" "$root/usr/share/icons/hicolor"
dpkg-deb -x "$debug_deb" "$work/debug"
[[ $(readelf -n "$root/usr/games/petlyashka") == *"Build ID: $build_id"* ]] ||
  fail "the game's build ID is not $build_id"
[[ -f $work/debug/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug ]] ||
  fail "the -dbgsym package has no debug file for $build_id"

# The package against itself: the entry's icon at every size the package
# ships, and the AppStream data naming the entry and the program installed.
entry=$root/usr/share/applications/$desktop_id.desktop
metainfo=$root/usr/share/metainfo/$desktop_id.metainfo.xml
entry_key() {
  sed -n "s/^$1=//p" "$entry"
}
metainfo_text() {
  sed -n "s:.*<$1>\(.*\)</${1%% *}>.*:\1:p" "$metainfo"
}
icon=$(entry_key Icon)
for folder in "$root"/usr/share/icons/hicolor/*/apps; do
  [[ -f $folder/$icon.png || -f $folder/$icon.svg ]] ||
    fail "Icon=$icon names no icon in ${folder#"$root"}"
done
[[ $(metainfo_text id) == "$desktop_id" ]] || fail "the AppStream id is $(metainfo_text id), not $desktop_id"
launchable=$(metainfo_text 'launchable type="desktop-id"')
[[ -f $root/usr/share/applications/$launchable ]] || fail "the AppStream launchable $launchable is not installed"
binary=$(metainfo_text binary)
[[ -x $root/usr/games/$binary ]] || fail "the AppStream binary $binary is not installed"
[[ $(entry_key Exec) == "$binary" ]] || fail "the entry runs $(entry_key Exec), not $binary"
# Software centres lay the screenshot out before it has loaded.
screenshot_size=$(sed -n 's:.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*:\1 x \2:p' "$metainfo")
[[ $(file "$(dirname "$0")/../../packaging/screenshot.png") == *"PNG image data, ${screenshot_size:-no size},"* ]] ||
  fail "the AppStream screenshot's size ${screenshot_size:-is missing}, the picture's is not"
# Launchers show the game starting until it says it has.
[[ $(entry_key StartupNotify) == true ]] || fail "the entry does not ask for startup notification"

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
for corner in "$client_x $client_y" "$((client_x + client_width - 1)) $((client_y + client_height - 1))"; do
  # shellcheck disable=SC2086 # two coordinates
  [[ $("$SCREEN_PROBE" find $corner 1 1 '#008000') != none ]] || fail "no green field at $corner"
done
# Desktops match the window to its entry by its class.
wm_class=$(window_property "$window" WM_CLASS)
[[ $wm_class == "\"$(entry_key StartupWMClass)\", \"$(entry_key StartupWMClass)\"" ]] ||
  fail "WM_CLASS $wm_class does not match the entry's StartupWMClass=$(entry_key StartupWMClass)"
# The icon the game draws itself, at the sizes task bars and title bars show.
icon_sizes() {
  xprop -len 1000000 -id "$window" _NET_WM_ICON | grep -o "Icon ([0-9]* x [0-9]*)"
}
has_small_icons() {
  local icons
  icons=$(icon_sizes) && [[ $icons == *'Icon (16 x 16)'* && $icons == *'Icon (24 x 24)'* ]]
}
await 20 "the window's 16 and 24 px icons" has_small_icons
start_worm "after Start"
# Drawn, its menu shown and a game on: what it has loaded by now is what it
# needs.
expect_needs_met "$game_pid" "$root" "$(dpkg-deb -f "$deb" Depends), $(dpkg-deb -f "$deb" Pre-Depends)" \
  "the packaged game on X"
exit_by_keys

# With no X server, on Wayland, it loads the plugin of the package it
# recommends, and what that brings: weston in a window of the X server.
# The game on X has ended: waiting for weston is not waiting for it.
game_pid=''
start_weston
launch_game env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$wayland_display" "$GAME"
await_field "the green field on Wayland"
expect_needs_met "$game_pid" "$root" "$(dpkg-deb -f "$deb" Depends), $(dpkg-deb -f "$deb" Recommends)" \
  "the packaged game on Wayland"
# weston gives the window the keyboard once the pointer has come in from
# outside and clicked it.
pointer_on_field
xdotool click 1
exit_by_keys
echo "PASS: package"
