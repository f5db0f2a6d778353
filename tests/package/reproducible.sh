#!/usr/bin/env bash
# The same sources give the same packages, byte for byte, wherever they are
# built and whether the build runs its tests or not: the source and binary
# packages make deb built into BUILD_DIR (without the tests) against those
# that its source package, unpacked at another path, built afresh with them
# (rebuild.sh), with no SOURCE_DATE_EPOCH from the caller.
#
#   reproducible.sh BUILD_DIR
set -euo pipefail

build=$1
there=$build/rebuild/somewhere/else

source "$(dirname "$0")/fail.sh"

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
