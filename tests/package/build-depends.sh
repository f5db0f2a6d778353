#!/usr/bin/env bash
# What building the package uses against what its source package names: the
# source package make deb built, unpacked and built again under strace
# (rebuild.sh). Every file the build opens or runs comes from a package that
# Build-Depends and build-essential bring to any machine (the essential
# packages with them), or is the build's own or the machine's configuration;
# and every package that Build-Depends names is used. A clean root with only those packages would
# say the same, but costs a download of them all.
#
#   build-depends.sh BUILD_DIR
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/fail.sh"
source "$(dirname "$0")/depends.sh"

# Where the kernel lets no process trace another (a container's seccomp
# profile), the build was not traced and there is nothing to check.
trace=$build/rebuild/trace
if [[ ! -f $trace ]]; then
  echo "SKIP: the source package's second build was not traced"
  exit 77
fi
dscs=("$build"/petlyashka_*.dsc)
dsc=${dscs[0]}
rebuilt=$build/rebuild/somewhere/else

# Each file as the program that opened it, the name it asked for (made
# absolute against the folder strace shows, with no . or ..) and the file
# the kernel opened, symbolic links followed, separated by tabs; a program
# run is named as run.
awk '
  function clean(path,   parts, n, i, out, depth, kept) {
    n = split(path, parts, "/")
    depth = 0
    for (i = 1; i <= n; i++) {
      if (parts[i] == "" || parts[i] == ".") continue
      if (parts[i] == "..") { if (depth > 0) depth--; continue }
      kept[++depth] = parts[i]
    }
    out = ""
    for (i = 1; i <= depth; i++) out = out "/" kept[i]
    return out == "" ? "/" : out
  }
  # strace writes a call down when it returns: on a busy machine, a child
  # may run a program before the fork that made it returns in the parent.
  match($0, /^[0-9]+ +(clone3?|v?fork)\(.*\) = [0-9]+$/) {
    if (!ran[$NF]) program[$NF] = program[$1]
    ran[$NF] = 0
    next
  }
  match($0, /^[0-9]+ +execve\("[^"]*"/) {
    path = substr($0, RSTART, RLENGTH)
    sub(/^[0-9]+ +execve\("/, "", path)
    program[$1] = clean(substr(path, 1, length(path) - 1))
    ran[$1] = 1
    print program[$1] "\t" program[$1] "\t"
    next
  }
  match($0, /^[0-9]+ +open(at\([^<]*<[^>]*>, |\()"[^"]*"/) {
    call = substr($0, RSTART, RLENGTH)
    folder = call
    sub(/^[^<]*</, "", folder)
    sub(/>.*/, "", folder)
    name = call
    sub(/^[^"]*"/, "", name)
    name = substr(name, 1, length(name) - 1)
    if (name !~ /^\//) name = folder "/" name
    opened = ""
    if (match($0, /\) = [0-9]+<[^>]*>$/)) {
      opened = substr($0, RSTART, RLENGTH)
      sub(/^\) = [0-9]+</, "", opened)
      opened = substr(opened, 1, length(opened) - 1)
    }
    print program[$1] "\t" clean(name) "\t" opened
  }' "$trace" | sort -u >"$work/files"
[[ -s $work/files ]] || fail "strace saw the build open nothing"

# What binutils loads because it is there: every plugin in its folder, for
# link-time optimisation by whichever compiler installed one, and what each
# plugin loads in turn. This build has no use for them.
declare -A passed_over=()
for plugin in /usr/lib/bfd-plugins/*; do
  [[ -e $plugin ]] || continue
  passed_over[$plugin]=1
  passed_over[$(realpath "$plugin")]=1
  while read -r library; do
    passed_over[$library]=1
    passed_over[$(realpath "$library")]=1
  done < <(ldd "$plugin" | sed -n 's:.* => \(/[^ ]*\) .*:\1:p')
done
# The build's own files, the machine's configuration and state (files in
# /etc, which the tools read as they find them, and dpkg's database), and
# the kernel's.
ours_or_the_machines() {
  case $1 in
    "$work"/* | "$rebuilt"/* | /etc/* | /var/lib/dpkg/* | /proc/* | /sys/* | /dev/* | /tmp/* | /run/*) return 0 ;;
  esac
  return 1
}

declare -A sure=() owner=() used=()
bd=$(sed -n '/^Build-Depends:/,/^[^ ]/{/^Build-Depends:/{s/^[^:]*://;p;d};/^ /p}' "$dsc" | paste -s -d' ')
[[ -n $bd ]] || fail "$dsc names no Build-Depends"
while IFS= read -r package; do sure[$package]=1; done < <(sure_closure "build-essential, $bd")
[[ -v sure[build-essential] ]] || fail "build-essential is not installed"

# A program run is opened as its links lead.
while IFS=$'\t' read -r program named opened; do
  printf '%s\t%s\t%s\n' "$program" "$named" "${opened:-$(realpath -e "$named" 2>/dev/null || true)}"
done <"$work/files" >"$work/opens"
# Every form of every file the build used, regular files only: the folders a
# tool lists are shared by many packages.
mapfile -t forms < <(cut -f2,3 "$work/opens" | tr '\t' '\n' | sort -u | while IFS= read -r file; do
  [[ -f $file ]] && ! ours_or_the_machines "$file" && echo "$file"
done)
while read -r package file; do
  owner[$file]=$package
done < <(file_owners "${forms[@]}")

# Debian's own packaging tools, which Build-Depends names as debhelper and
# build-essential as dpkg-dev, load what they find there and do without it
# elsewhere: Perl modules their packages recommend, the time zone, the
# libraries of other architectures on the library path. What they run is
# checked as what it is.
declare -A debian_tool=([dpkg-dev]=1 [debhelper]=1 [dh-strip-nondeterminism]=1 [dh-autoreconf]=1)
faults=()
while IFS=$'\t' read -r program named opened; do
  # The machine's configuration, under whatever name the build asked for it
  # (/etc/localtime, /usr/share/locale/locale.alias).
  { ours_or_the_machines "$named" || ours_or_the_machines "${opened:-/proc}"; } && continue
  [[ -f $opened ]] || continue
  # The build's own tests, which it runs, are Qt programs: fontconfig reads
  # every configuration, font and font cache the machine has, and Qt's
  # plugin loader the metadata of every plugin in its folders, to choose
  # among them.
  if [[ $program == "$rebuilt"/*/tests/* ]]; then
    case $named in
      /usr/share/fonts/* | /usr/share/fontconfig/* | /var/cache/fontconfig/* | /usr/lib/*/qt6/plugins/*) continue ;;
    esac
  fi
  if [[ ! -v owner[$named] && ! -v owner[$opened] ]]; then
    faults+=("$named, which no package owns, opened by $program")
    continue
  fi
  for file in "$named" "$opened"; do
    [[ -v owner[$file] ]] || continue
    package=${owner[$file]}
    used[$package]=1
    [[ -v sure[$package] || -v passed_over[$file] ]] && continue
    [[ $program != "$file" && -v debian_tool[${owner[$program]:-}] ]] && continue
    faults+=("$file from $package, opened by $program")
  done
done <"$work/opens"
if ((${#faults[@]} > 0)); then
  printf '  %s\n' "${faults[@]}" | sort -u | head -n 40 >&2
  fail "the build uses what Build-Depends does not bring: ${#faults[@]} files"
fi
expect_each_used "$bd" "the build"
echo "PASS: build-depends: $(cut -f3 "$work/opens" | sort -u | wc -l) files of ${#used[@]} packages"
