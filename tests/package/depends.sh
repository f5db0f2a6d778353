# shellcheck shell=bash
# What the running game uses against what its package asks for: the
# packages of the files a process has mapped, and the packages every
# installation of a package is sure to have.

# Installed packages: what each needs, as groups of alternatives ("a|b,c",
# no versions, no architectures), and which virtual names it provides; and
# the essential ones, which every Debian system has without asking.
declare -A needs=() provider=()
essential=''
load_package_database() {
  local package depends provides is_essential name
  # Separated by ";", which no field has: read would run tabs together.
  while IFS=';' read -r package depends provides is_essential; do
    needs[$package]=$depends
    # A package that provides a name at several versions (debhelper-compat)
    # is one provider of it.
    for name in ${provides//,/ }; do
      [[ " ${provider[$name]:-} " == *" $package "* ]] || provider[$name]+=" $package"
    done
    [[ $is_essential != yes ]] || essential+=",$package"
  done < <(dpkg-query -W -f='${db:Status-Status}\t${Package}\t${Depends}, ${Pre-Depends}\t${Provides}\t${Essential}\n' |
    awk 'BEGIN { FS = "\t"; OFS = ";" }
      $1 == "installed" {
        for (i = 3; i <= 4; i++) {
          gsub(/\([^)]*\)|:[a-z0-9-]+| /, "", $i)
          gsub(/^,+|,+$/, "", $i)
        }
        print $2, $3, $4, $5
      }')
}

# dependency_groups FIELD: the choices of a dependency field, one a line, as
# "a|b" without versions or architectures.
dependency_groups() {
  tr ',' '\n' <<<"$1" | sed -E 's/\([^)]*\)|:[a-z0-9-]+|[[:space:]]//g; /^$/d'
}

# sure_closure FIELD: every package that the dependency field FIELD (as in a
# control file) brings into any installation, one per line, and what the
# essential packages bring. A choice of
# several, or a virtual name with several providers, is sure of none of
# them: the font a choice happens to bring here may lack Cyrillic elsewhere.
sure_closure() {
  ((${#needs[@]} > 0)) || load_package_database
  local -A sure=()
  local queue group package
  queue=$(dependency_groups "$1" | paste -s -d,)$essential
  while [[ -n $queue ]]; do
    IFS=, read -r -a groups <<<"$queue"
    queue=''
    for group in "${groups[@]}"; do
      [[ -n $group && $group != *'|'* ]] || continue
      package=$group
      if [[ ! -v needs[$package] ]]; then
        # shellcheck disable=SC2206 # one provider a word
        local providers=(${provider[$package]:-})
        ((${#providers[@]} == 1)) || continue
        package=${providers[0]}
      fi
      [[ ! -v sure[$package] ]] || continue
      sure[$package]=1
      queue+=",${needs[$package]}"
    done
  done
  printf '%s\n' "${!sure[@]}" | sort
}

# mapped_files PID: the files the process has mapped, one per line.
# A file replaced since it was mapped (a cache made anew) keeps its name.
mapped_files() {
  awk '$6 ~ /^\// { $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); sub(/ \(deleted\)$/, ""); print }' \
    "/proc/$1/maps" | sort -u
}

# file_owners FILE...: "PACKAGE FILE" for each file dpkg knows, under its
# own name or, as merged /usr has it, without the /usr in front.
file_owners() {
  local file
  declare -A owner=()
  local packages path
  while IFS= read -r line; do
    [[ $line == diversion* ]] && continue
    packages=${line%%: /*}
    path=/${line#*: /}
    owner[$path]=${packages%%,*}
  done < <(for file in "$@"; do echo "$file" "${file#/usr}"; done | xargs dpkg -S 2>/dev/null || true)
  for file in "$@"; do
    if [[ -v owner[$file] ]]; then
      echo "${owner[$file]%%:*} $file"
    elif [[ -v owner[${file#/usr}] ]]; then
      echo "${owner[${file#/usr}]%%:*} $file"
    fi
  done
}

# expect_needs_met PID TREE FIELD WHAT: every file the process has mapped
# comes from a package that FIELD is sure to bring, or is one no package owns
# and the system makes itself (caches), or is the package's own, unpacked in
# TREE; and of each choice in FIELD the process maps a file of one package at
# least.
expect_needs_met() {
  local pid=$1 tree=$2 field=$3 what=$4 files=() file package
  local -A sure=() owned=() used=()
  # Qt opens libXcursor only when it is there, for the themes' pointers: a
  # plain X pointer otherwise. What it brings comes with it.
  while IFS= read -r package; do sure[$package]=1; done < <(sure_closure "$field, libxcursor1")
  mapfile -t files < <(mapped_files "$pid")
  while read -r package file; do
    owned[$file]=1
    used[$package]=1
    [[ -v sure[$package] ]] || fail "$what maps $file from $package, which its dependencies do not bring for sure"
  done < <(file_owners "${files[@]}")
  for file in "${files[@]}"; do
    [[ -v owned[$file] ]] && continue
    case $file in
      "$tree"/* | /memfd:* | /var/cache/fontconfig/* | */icon-theme.cache | */gconv-modules.cache) ;;
      *) fail "$what maps $file, which no package owns" ;;
    esac
  done
  expect_each_used "$field" "$what"
}

# expect_each_used FIELD WHAT: of each choice in the dependency field FIELD,
# one package at least is in the caller's set `used`.
expect_each_used() {
  local field=$1 what=$2 group package
  ((${#provider[@]} > 0)) || load_package_database
  while IFS= read -r group; do
    # A virtual name (qt6-base-abi) is used when a package providing it is;
    # sure_closure ran in a subshell, so the providers are looked up here.
    for package in ${group//|/ }; do
      for package in "$package" ${provider[$package]:-}; do
        [[ -v used[$package] ]] && continue 3
      done
    done
    fail "$what uses nothing of $group, which its dependencies name"
  done < <(dependency_groups "$field")
}
