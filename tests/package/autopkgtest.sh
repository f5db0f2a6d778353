#!/usr/bin/env bash
# One test of the installed package (debian/tests/control) as Debian's CI
# runs it: autopkgtest, on the source package and the game's package that
# make deb built into BUILD_DIR, in a clean root of this machine's release
# of the test's own (testbed.sh), which it installs the package and the
# test's Depends into, and nothing else. Its log and summary stay in
# BUILD_DIR/autopkgtest/NAME.
#
#   autopkgtest.sh BUILD_DIR NAME
set -euo pipefail
source "$(dirname "$0")/testbed.sh"

build=$1
name=$2
out=$build/autopkgtest/$name
rm -rf "$out"
mkdir -p "${out%/*}"
dscs=("$build"/petlyashka_*.dsc)
debs=("$build"/petlyashka_*.deb)
[[ -f ${dscs[0]} && -f ${debs[0]} ]] || fail "$build has no packages: make deb builds them"
root=$(testbed_copy "$build" "$name")
trap 'rm -rf "$root"' EXIT

# The chroot back-end, on a root of the test's own: autopkgtest's unshare
# back-end makes a user namespace, which the kernel refuses to a process in a
# chroot, as make debian13 runs make deb; the chroot back-end runs as root
# everywhere, and a copy of the root for each test stands in for the revert
# it cannot do.
status=0
in_testbed "$root" "$name" autopkgtest --no-built-binaries --test-name "$name" --output-dir "$out" \
  "${dscs[0]}" "${debs[0]}" -- chroot "$root" >"$out.log" 2>&1 || status=$?
cat "$out/summary" 2>/dev/null || true
# 0: every test passed; 2: one was skipped, which no test of ours asks for.
((status == 0)) || { tail -n 60 "$out.log" >&2; fail "autopkgtest $name ended with $status"; }
echo "PASS: autopkgtest $name"
