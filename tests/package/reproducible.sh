#!/usr/bin/env bash
# The same sources give the same packages, byte for byte, wherever they are
# built: the packages of this Release tree against those of a second tree
# of the same sources at another path, configured and built afresh, with no
# SOURCE_DATE_EPOCH from the caller.
#
#   reproducible.sh SOURCE_DIR BUILD_DIR
set -euo pipefail

source=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# pack BUILD_DIR OUTPUT: the packages of the tree, into OUTPUT.
pack() {
  cpack --config "$1/CPackConfig.cmake" -B "$2" >"$2.log" 2>&1 ||
    { cat "$2.log" >&2; fail "cpack could not pack $1"; }
}

# The second tree lies deeper and under another name, so that any path that
# leaks into a package shows as a difference.
other=$work/somewhere/else/petlyashka-copy
mkdir -p "$other"
if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
  # A clone at the same commit, which gives the same commit time; the files
  # as they are now, committed or not, over it, so that a change on its way
  # is what is tested.
  git clone --quiet --shared --no-checkout "$source" "$other"
  git -C "$other" checkout --quiet --detach "$(git -C "$source" rev-parse HEAD)"
  git -C "$source" ls-files -z --cached --others --exclude-standard |
    tar -C "$source" --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -C "$other" -xf -
else
  # An exported tree: both take the changelog's date.
  tar -C "$source" --exclude=./build -cf - . | tar -C "$other" -xf -
fi

(
  cd "$other"
  cmake --preset deb >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log" >&2; fail "the second tree does not configure"; }
  # The build alone takes most of this test's time.
  cmake --build --preset deb -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(scripts/jobs)}" >"$work/build.log" 2>&1 ||
    { cat "$work/build.log" >&2; fail "the second tree does not build"; }
)

pack "$build" "$work/here"
pack "$other/build/deb" "$work/there"
for package in "$work"/here/*.deb "$work"/here/*.ddeb; do
  name=${package##*/}
  [[ -f $work/there/$name ]] || fail "the second tree made no $name"
  if ! cmp -s "$package" "$work/there/$name"; then
    # diffoscope says where they differ; cmp alone decides.
    if command -v diffoscope >/dev/null; then
      diffoscope --text - "$package" "$work/there/$name" | head -n 200 >&2 || true
    fi
    fail "$name differs between $build and $other/build/deb"
  fi
  echo "same $name: $(sha256sum <"$package" | cut -d' ' -f1)"
done
echo "PASS: reproducible"
