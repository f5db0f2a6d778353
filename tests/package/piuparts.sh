#!/usr/bin/env bash
# The game's package that make deb built into BUILD_DIR, installed, removed
# and purged by piuparts in a clean root of this machine's release
# (testbed.sh), and upgraded to from the release's own version once the
# archive has one: any error of a maintainer script, any file left behind
# and anything changed that the package does not own fails it. Its log
# stays in BUILD_DIR/piuparts.log.
#
#   piuparts.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/testbed.sh"

build=$1
debs=("$build"/petlyashka_*.deb)
[[ -f ${debs[0]} ]] || fail "$build has no package: make deb builds it"
base=$(testbed_base "$build")
[[ -d $base/usr ]] || fail "no testbed in $base: package.testbed makes it"

# piuparts copies the root it is given, and mounts what its copy needs
# itself; the copy keeps the root's sources, those mmdebstrap took from this
# machine's, security updates among them.
status=0
piuparts --existing-chroot="$base" --keep-sources-list --distribution="$codename" \
  --tmpdir="$build/testbed" "${debs[0]}" >"$build/piuparts.log" 2>&1 || status=$?
grep -E '^[0-9:m.]+ (PASS|FAIL|ERROR|WARN)|^0m' "$build/piuparts.log" | tail -n 20 || true
((status == 0)) || { tail -n 60 "$build/piuparts.log" >&2; fail "piuparts ended with $status"; }
echo "PASS: piuparts"
