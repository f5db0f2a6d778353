#!/usr/bin/env bash
# scripts/install-deps on a machine whose apt is busy: a stand-in holds
# apt's locks as apt and dpkg take them (fcntl), the lists' as an update
# does and dpkg's front end's a little longer, as an install does, while two
# install-deps start at once. Both wait for it, say so in one line each, and
# pass. They ask apt for a package that is there already and upgrade
# nothing: the update is real, no package is installed.
#
#   apt-locks.sh SOURCE_DIR
# Exit code 77 (skipped) when not root: only root takes dpkg's lock.
set -euo pipefail

source_dir=$1
work=$(mktemp -d)
holder=''
cleanup() {
  [[ -z $holder ]] || kill "$holder" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/fail.sh"
logs=$work

if ((EUID != 0)); then
  echo "SKIP: only root can hold dpkg's lock"
  exit 77
fi

# Another suite on this machine runs this test too: one at a time.
exec 7>>/tmp/petlyashka-apt-locks-test.lock
flock -w 100 7 || fail "another suite's apt-locks test did not end"

# The stand-in: python3 takes both locks with lockf, which is fcntl's, as
# soon as no other apt holds either (a suite's install-deps, or the
# machine's own upgrades), says when it holds both, and lets go of the
# lists' after 3 s, as an update does, and of dpkg's after 6 s.
python3 - "$work/held" <<'EOF' &
import fcntl, sys, time

def take(path):
    lock = open(path, "a")
    try:
        fcntl.lockf(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        return lock
    except OSError:
        lock.close()
        return None

deadline = time.monotonic() + 60
while True:
    lists = take("/var/lib/apt/lists/lock")
    frontend = lists and take("/var/lib/dpkg/lock-frontend")
    if frontend:
        break
    if lists:
        lists.close()
    if time.monotonic() > deadline:
        sys.exit(1)
    time.sleep(0.1)
open(sys.argv[1], "w").close()
time.sleep(3)
lists.close()
time.sleep(3)
EOF
holder=$!
while [[ ! -e $work/held ]] && kill -0 "$holder" 2>/dev/null; do
  sleep 0.1
done
[[ -e $work/held ]] || fail "the stand-in could not take apt's locks: another apt held them for a minute"
released=$((SECONDS + 6))

# make, which building needs and every Debian with a compiler has.
pids=()
for run in 1 2; do
  PETLYASHKA_APT_ANYWAY=1 "$source_dir/scripts/install-deps" packages make >"$work/$run.log" 2>&1 &
  pids+=($!)
done
for run in 1 2; do
  wait "${pids[run - 1]}" || fail "install-deps $run failed while another apt held the locks"
done
((SECONDS >= released - 1)) || fail "install-deps ended before the locks were let go"
for run in 1 2; do
  [[ $(grep -c '^install-deps: waiting' "$work/$run.log") == 1 ]] ||
    fail "install-deps $run did not say once what it waited for"
  ! grep -q 'Could not get lock\|Waiting for cache lock' "$work/$run.log" ||
    fail "install-deps $run shows apt's own complaint about the lock"
  ! grep -q '^Setting up\|^Unpacking' "$work/$run.log" || fail "install-deps $run installed something"
done
echo "PASS: apt-locks"
