# shellcheck shell=bash
# The clean roots that the package's own tests are run in, as Debian's CI
# runs them: this machine's release as mmdebstrap makes it from Debian's
# archive, with apt and nothing else. Made anew for every make deb, into
# BUILD_DIR/testbed/base, so that no root from an earlier run can hide a
# fault; only the packages downloaded are kept between runs, each user's in a
# folder of its own under $PETLYASHKA_TESTBED_CACHE
# (/var/cache/petlyashka-testbed/CODENAME), since apt locks its folder of
# downloads while it installs and the tests run side by side.
# shellcheck source-path=SCRIPTDIR source=fail.sh
source "${BASH_SOURCE[0]%/*}/fail.sh"

if ((EUID != 0)); then
  echo "SKIP: only root makes a root and enters it"
  exit 77
fi

codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
testbed_cache=${PETLYASHKA_TESTBED_CACHE:-/var/cache/petlyashka-testbed}/$codename

# testbed_base BUILD_DIR: the root that the copies are taken from.
testbed_base() {
  echo "$1/testbed/base"
}

# testbed_copy BUILD_DIR NAME: a copy of the root of its own for NAME, at
# BUILD_DIR/testbed/NAME, its downloads in NAME's cache.
testbed_copy() {
  local base root=$1/testbed/$2
  base=$(testbed_base "$1")
  [[ -d $base/usr ]] || fail "no testbed in $base: package.testbed makes it"
  rm -rf "$root"
  cp -a "$base" "$root"
  mkdir -p "$testbed_cache/$2/partial"
  echo "$root"
}

# in_testbed ROOT NAME COMMAND...: COMMAND, on this machine, with ROOT's
# /proc, /sys, /dev, /tmp and its apt downloads (NAME's cache) mounted, in a
# mount namespace of its own: the mounts go with it, however it ends, and
# none reaches the machine's. In a chroot, as in make debian13, there is no
# mount at / to make private, and the namespace that the chroot runs in
# keeps its mounts to itself already.
in_testbed() {
  local root=$1 cache=$testbed_cache/$2 propagation=private
  shift 2
  unshare --mount --propagation private true 2>/dev/null || propagation=unchanged
  # shellcheck disable=SC2016 # expanded in the namespace
  unshare --mount --propagation "$propagation" bash -c '
    set -e
    root=$1 cache=$2
    shift 2
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mkdir -p "$root/dev"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
    mount -t tmpfs -o mode=1777,nosuid,nodev tmp "$root/tmp"
    mount --bind "$cache" "$root/var/cache/apt/archives"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    "$@"
  ' testbed "$root" "$cache" "$@"
}
