#!/usr/bin/env bash
# The clean root of this machine's release that the package's tests copy
# (testbed.sh), made anew by mmdebstrap into BUILD_DIR/testbed/base, with
# the packages it downloads kept for the next one.
#
#   new-testbed.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/testbed.sh"

base=$(testbed_base "$1")
logs=$1/testbed
cache=$testbed_cache/mmdebstrap
rm -rf "$1/testbed"
mkdir -p "$logs" "$cache"
# What only makes installing slow is left out, as in Debian's build roots:
# dpkg's syncs to disk. The packages it downloads are kept, not unlinked, for
# the hook that copies them to the cache, and apt's lists, which every copy
# of the root reads as they are: they are this run's.
# shellcheck disable=SC2016 # $1 is the hook's
mmdebstrap --variant=apt --dpkgopt=force-unsafe-io --skip=essential/unlink --skip=cleanup/apt/lists \
  --setup-hook='mkdir -p "$1/var/cache/apt/archives"' \
  --setup-hook="find '$cache' -maxdepth 1 -name '*.deb' -exec cp -t \"\$1/var/cache/apt/archives\" {} +" \
  --customize-hook="find \"\$1/var/cache/apt/archives\" -maxdepth 1 -name '*.deb' -exec cp -n -t '$cache' {} +" \
  --customize-hook='find "$1/var/cache/apt/archives" -maxdepth 1 -name "*.deb" -delete' \
  "$codename" "$base" >"$logs/mmdebstrap.log" 2>&1 || fail "mmdebstrap could not make a $codename root"
echo "PASS: a $codename testbed in $base"
