#!/usr/bin/env bash
# The README's own lines that install the package and remove it again, run
# as written on this machine's dpkg: as root the lines for root, as a user
# those with sudo. The game is installed with all its files, and after the
# remove line nothing of it is left.
#
#   install.sh BUILD_DIR README
# Exit code 77 (skipped) where it would touch what is not the test's own: no
# root and no sudo without a password, or the game installed already.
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

if ((EUID == 0)); then
  lines=("${root_lines[@]}")
elif sudo -n true 2>/dev/null; then
  lines=("${user_lines[@]}")
else
  echo "SKIP: installing needs root or sudo without a password"
  exit 77
fi
if installed; then
  echo "SKIP: petlyashka is installed on this machine already"
  exit 77
fi

# The lines name the package where make deb leaves it, from the source folder.
cpack --config "$build/CPackConfig.cmake" -B "$work/build/deb" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$work"/build/deb/petlyashka_*.deb)
files=$(dpkg-deb --fsys-tarfile "${debs[0]}" | tar -t | sed -n 's:^\./\(.*[^/]\)$:/\1:p')

# Whatever happens, the machine is left as it was.
trap 'installed && dpkg --remove petlyashka >/dev/null 2>&1; rm -rf "$work"' EXIT
cd "$work"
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
echo "PASS: install"
