#!/usr/bin/env bash
# The same sources give the same packages, byte for byte, wherever they are
# built: the source and binary packages make deb built into BUILD_DIR
# against those that its source package, unpacked at another path, builds
# afresh, with no SOURCE_DATE_EPOCH from the caller (dpkg-buildpackage
# takes the changelog's date).
#
#   reproducible.sh BUILD_DIR
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

dscs=("$build"/petlyashka_*.dsc)
dsc=${dscs[0]}
[[ -f $dsc ]] || fail "$build has no source package: make deb builds it"
# Deeper, under another parent, so that any path that leaks into a package
# shows as a difference; the folder's own name (petlyashka-1.0) is the one
# dpkg-source packs.
name=${dsc##*/}
name=${name%.dsc}
other=$work/somewhere/else/${name/_/-}
mkdir -p "${other%/*}"
dpkg-source -x "$dsc" "$other" >"$work/unpack.log" 2>&1 ||
  { cat "$work/unpack.log" >&2; fail "dpkg-source could not unpack $dsc"; }
# The build alone takes most of this test's time.
(cd "$other" && dpkg-buildpackage --no-sign -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$("$other/scripts/jobs")}") \
  >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log" >&2; fail "the source package does not build"; }

there=${other%/*}
compared=0
for package in "$build"/petlyashka*.dsc "$build"/petlyashka*.tar.* "$build"/petlyashka*.deb; do
  name=${package##*/}
  [[ -f $there/$name ]] || fail "the second build made no $name"
  if ! cmp -s "$package" "$there/$name"; then
    # diffoscope says where they differ; cmp alone decides.
    if command -v diffoscope >/dev/null; then
      diffoscope --text - "$package" "$there/$name" | head -n 200 >&2 || true
    fi
    fail "$name differs between $build and $there"
  fi
  echo "same $name: $(sha256sum <"$package" | cut -d' ' -f1)"
  compared=$((compared + 1))
done
((compared == 4)) || fail "$compared files compared, not the source, its tarball, the game and its debug symbols"
echo "PASS: reproducible"
