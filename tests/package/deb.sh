#!/usr/bin/env bash
# The Debian package as a player gets it: packed by CPack from this Release
# tree, checked by lintian and the validators, unpacked with dpkg-deb into a
# temporary folder (never installed), and the unpacked game played under a
# private Xvfb until "Выход" ends it with code 0.
#
#   SCREEN_PROBE=... deb.sh BUILD_DIR ICON_CHECK
build=$1
icon_check=$2
# The harness gives $work, removed on exit, and the X session; the game is
# the unpacked one, set below.
source "$(dirname "$0")/../support/xsession.sh"
needs SCREEN_PROBE

readonly id=io.github.petlyashka.Petlyashka
root=$work/root

# check WHAT LOG COMMAND...: COMMAND must pass and print nothing into LOG
# but what fail() shows.
check() {
  local what=$1 log=$work/$2.log
  shift 2
  "$@" >"$log" 2>&1 || fail "$what"
  [[ ! -s $log ]] || fail "$what: it has something to say"
}

cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 ||
  fail "cpack could not build the package"
debs=("$work"/cpack/petlyashka_*.deb)
deb=${debs[0]}
[[ -f $deb ]] || fail "cpack made no .deb"
rm "$work/cpack.log"

[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the package is not in section games"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
  [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] ||
    fail "Depends does not name $lib: $depends"
done

# lintian's info tags may stay; errors and warnings may not.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || fail "lintian"
rm "$work/lintian.log"

dpkg-deb -x "$deb" "$root"
for file in usr/games/petlyashka \
  usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/man/man6/petlyashka.6.gz \
  usr/share/doc/petlyashka/copyright usr/share/doc/petlyashka/changelog.gz; do
  [[ -f $root/$file ]] || fail "the package has no /$file"
done
[[ ! -e $root/usr/bin ]] || fail "the package installs into /usr/bin, not /usr/games"

check "desktop-file-validate" desktop desktop-file-validate "$root/usr/share/applications/$id.desktop"
# Without --pedantic: the id's capitals are a pedantic note, and the id is ours.
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli validate"
! grep -q '^[EWI]:' "$work/appstream.log" || fail "appstreamcli validate has notes"
rm "$work/appstream.log"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/petlyashka.6.gz" \
  2>"$work/man.log" >/dev/null || fail "man"
[[ ! -s $work/man.log ]] || fail "man --warnings has something to say"
check "the icons" icons "$icon_check" "$root/usr/share/icons/hicolor"

# The unpacked game, finding its icons in the unpacked theme as an
# installed one finds them in /usr/share.
GAME=$root/usr/games/petlyashka
export XDG_DATA_DIRS=$root/usr/share:/usr/share
start_x
start_game
for corner in "$client_x $client_y" "$((client_x + client_width - 1)) $((client_y + client_height - 1))"; do
  # shellcheck disable=SC2086 # two coordinates
  [[ $("$SCREEN_PROBE" find $corner 1 1 '#008000') != none ]] || fail "no green field at $corner"
done
[[ $(xprop -id "$window" WM_CLASS) == *'"petlyashka", "petlyashka"' ]] ||
  fail "WM_CLASS does not match the entry's StartupWMClass: $(xprop -id "$window" WM_CLASS)"
icons=$(xprop -len 1000000 -id "$window" _NET_WM_ICON | grep -o "Icon ([0-9]* x [0-9]*)")
[[ $icons == *'Icon (16 x 16)'* && $icons == *'Icon (24 x 24)'* ]] ||
  fail "the window has no 16 and 24 px icons: ${icons//$'\n'/, }"
start_worm
exit_by_keys
echo "PASS: package"
