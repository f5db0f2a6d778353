#!/usr/bin/env bash
# The README's own lines that install the package and remove it again, run
# as written on this machine's dpkg: as root the lines for root, as a user
# those with sudo. The game is installed with all its files, and after the
# remove line nothing of it is left; then what apt installed with it (its
# Depends and Recommends that were missing) is removed too, and dpkg's list
# of packages must be as it was before.
#
#   PETLYASHKA_TEST_INSTALL=1 install.sh BUILD_DIR README
# Exit code 77 (skipped) without PETLYASHKA_TEST_INSTALL=1, which a
# developer's own machine is better off without, and where it would touch
# what is not the test's own: no root and no sudo without a password, or the
# game installed already. The README's lines are checked all the same.
set -euo pipefail

build=$1
readme=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  [[ ! -s $work/apt.log ]] || cat "$work/apt.log" >&2
  exit 1
}

installed() {
  [[ $(dpkg-query -W -f='${db:Status-Status}' petlyashka 2>/dev/null) == installed ]]
}

# The README's command lines, indented as code, that call apt.
mapfile -t user_lines < <(grep -E '^    sudo apt ' "$readme" | sed 's/^    //')
mapfile -t root_lines < <(grep -E '^    apt ' "$readme" | sed 's/^    //')
((${#root_lines[@]} >= 2)) || fail "the README has no apt lines for root"
# Both sets say the same: the user's are the root's with sudo in front.
for i in "${!root_lines[@]}"; do
  [[ ${user_lines[i]:-} == "sudo ${root_lines[i]%%#*}"* ]] ||
    fail "the README's line for a user \"${user_lines[i]:-}\" is not \"sudo ${root_lines[i]}\""
done
((${#user_lines[@]} == ${#root_lines[@]})) || fail "the README has apt lines for a user only"

if [[ ${PETLYASHKA_TEST_INSTALL:-} != 1 ]]; then
  echo "SKIP: installing into this machine's dpkg only with PETLYASHKA_TEST_INSTALL=1"
  exit 77
fi
if ((EUID == 0)); then
  lines=("${root_lines[@]}")
  as_root=()
elif sudo -n true 2>/dev/null; then
  lines=("${user_lines[@]}")
  as_root=(sudo -n)
else
  echo "SKIP: installing needs root or sudo without a password"
  exit 77
fi
if installed; then
  echo "SKIP: petlyashka is installed on this machine already"
  exit 77
fi

# The lines name the package where make deb leaves it, from the source folder.
cd "$(dirname "$readme")"
debs=(build/deb/petlyashka_*.deb)
[[ -f ${debs[0]} && ${debs[0]} -ef $build/${debs[0]##*/} ]] || fail "make deb left no package in $build"
files=$(dpkg-deb --fsys-tarfile "${debs[0]}" | tar -t | sed -n 's:^\./\(.*[^/]\)$:/\1:p')

# Every package dpkg knows, with its version and state.
packages() {
  dpkg-query -W -f='${binary:Package} ${Version} ${db:Status-Abbrev}\n' | sort
}
packages >"$work/before"
# Whatever happens, dpkg is left as it was: what was not installed before
# and is now, the game and what came with it, is purged, or only removed
# where dpkg kept its configuration from before.
restore() {
  local package purge=() remove=()
  while read -r package; do
    if awk -v p="$package" '$1 == p { found = 1 } END { exit !found }' "$work/before"; then
      remove+=("$package")
    else
      purge+=("$package")
    fi
  done < <(comm -13 <(awk '$3 == "ii" { print $1 }' "$work/before") <(packages | awk '$3 == "ii" { print $1 }'))
  ((${#purge[@]} == 0)) || "${as_root[@]}" dpkg --purge "${purge[@]}" >>"$work/restore.log" 2>&1
  ((${#remove[@]} == 0)) || "${as_root[@]}" dpkg --remove "${remove[@]}" >>"$work/restore.log" 2>&1
}
trap 'restore; rm -rf "$work"' EXIT
export DEBIAN_FRONTEND=noninteractive
for line in "${lines[@]}"; do
  echo "$ $line"
  # apt asks before it removes; the answer is a player's.
  bash -c "$line" < <(yes) >"$work/apt.log" 2>&1 || fail "\"$line\" failed"
  case $line in
    *' install '*)
      installed || fail "\"$line\" did not install petlyashka"
      while IFS= read -r file; do
        [[ -e $file ]] || fail "\"$line\" did not install $file"
      done <<<"$files"
      ;;
    *' remove '* | *' purge '*)
      ! installed || fail "\"$line\" left petlyashka installed"
      [[ -z $(dpkg-query -W -f='${db:Status-Status}' petlyashka 2>/dev/null) ||
        $(dpkg-query -W -f='${db:Status-Status}' petlyashka) == not-installed ]] ||
        fail "\"$line\" left petlyashka $(dpkg-query -W -f='${db:Status-Status}' petlyashka)"
      while IFS= read -r file; do
        [[ ! -e $file ]] || fail "\"$line\" left $file"
      done <<<"$files"
      ;;
  esac
done
restore || { cat "$work/restore.log" >&2; fail "what apt installed with the game could not be removed"; }
if ! diff "$work/before" <(packages) >"$work/changed"; then
  cat "$work/changed" >&2
  fail "dpkg's packages are not as they were before"
fi
echo "PASS: install"
