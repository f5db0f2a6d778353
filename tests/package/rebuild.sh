#!/usr/bin/env bash
# The source package make deb built into BUILD_DIR, unpacked at another path
# and built again, once, for the two tests that read that build: under
# strace where the kernel lets one process trace another, for what the build
# uses (build-depends.sh), and at a deeper path under another parent, so that
# any path that leaks into a package shows against the first build
# (reproducible.sh). strace changes nothing that the build writes. There is
# no SOURCE_DATE_EPOCH from the caller: dpkg-buildpackage takes the
# changelog's date. It is the whole build, with the tests that run in it,
# whatever DEB_BUILD_OPTIONS the first build had (make deb's has nocheck):
# the same bytes with the tests as without them.
#
#   rebuild.sh BUILD_DIR
# It leaves BUILD_DIR/rebuild/somewhere/else with the packages, and
# BUILD_DIR/rebuild/trace if the build was traced.
set -euo pipefail

build=$1
rebuild=$build/rebuild
unset SOURCE_DATE_EPOCH DEB_BUILD_OPTIONS

source "$(dirname "$0")/fail.sh"

dscs=("$build"/petlyashka_*.dsc)
dsc=${dscs[0]}
[[ -f $dsc ]] || fail "$build has no source package: make deb builds it"
rm -rf "$rebuild"
# The folder's own name (petlyashka-1.0) is the one dpkg-source packs.
name=${dsc##*/}
name=${name%.dsc}
other=$rebuild/somewhere/else/${name/_/-}
mkdir -p "${other%/*}"
dpkg-source -x "$dsc" "$other" >"$rebuild/unpack.log" 2>&1 ||
  { cat "$rebuild/unpack.log" >&2; fail "dpkg-source could not unpack $dsc"; }

build_command=(dpkg-buildpackage --no-sign -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$("$other/scripts/jobs")}")
# Only calls that succeeded: a compiler looks for every header in every
# folder of its path, and what it did not find it did not use. The forks
# tell which program each process runs.
if strace -f -qq -e trace=none true 2>/dev/null; then
  build_command=(strace -f --seccomp-bpf -qq -y -e 'trace=open,openat,execve,clone,clone3,fork,vfork'
    -e status=successful -o "$rebuild/trace" "${build_command[@]}")
else
  echo "strace cannot trace here: the build is not traced"
fi
(cd "$other" && "${build_command[@]}") >"$rebuild/build.log" 2>&1 ||
  { tail -n 40 "$rebuild/build.log" >&2; fail "the source package does not build at $other"; }
echo "PASS: rebuilt at $other"
