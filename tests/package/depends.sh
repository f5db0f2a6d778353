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
  tr ',' '\n' <<<"$1" | sed -E 's/\([^)]*\)|<[^>]*>|\[[^]]*\]|:[a-z0-9-]+|[[:space:]]//g; /^$/d'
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

# linked_depends BINARY: what the libraries BINARY links ask of a package
# that holds it, one entry of a Depends field a line, as this machine's
# packages of them say: the package of each library BINARY names, where the
# dynamic loader finds it, and the packages that its symbols file ties to
# the symbols BINARY takes from it (Qt's private ABI, at one version).
# Versions only where they are fixed, not the least one (#MINVER#).
linked_depends() {
  local binary=$1 soname path package symbols
  local -A found=()
  while read -r soname path; do found[$soname]=$(realpath -e "$path"); done < <(ldd "$binary" | awk '$2 == "=>" { print $1, $3 }')
  while IFS= read -r soname; do
    [[ -v found[$soname] ]] || fail "$binary links $soname, which the dynamic loader does not find"
    read -r package path < <(file_owners "${found[$soname]}") || fail "no package owns ${found[$soname]}"
    symbols=$(dpkg-query --control-path "$package" symbols 2>/dev/null || true)
    if [[ -z $symbols ]]; then
      echo "$package"
      continue
    fi
    # The templates of SONAME's section, the first and the "|" ones after it
    # in order, and of each symbol the template it names (0 unless given).
    awk -v soname="$soname" '
      FNR == NR { imported[$1] = 1; next }
      /^[^ |*#]/ { in_section = ($1 == soname); templates = 0; if (in_section) template[0] = substr($0, length($1) + 2); next }
      !in_section { next }
      /^\|/ { template[++templates] = substr($0, 3); next }
      /^ / { sub(/^ (\([^)]*\))?/, ""); if ($1 in imported) used[$3 == "" ? 0 : $3] = 1 }
      END {
        used[0] = 1
        for (id in used) {
          n = split(template[id], entries, ",")
          for (i = 1; i <= n; i++) {
            entry = entries[i]
            gsub(/#MINVER#/, "", entry)
            gsub(/^ +| +$/, "", entry)
            if (entry != "") print entry
          }
        }
      }' <(readelf --dyn-syms -W "$binary" | awk '$7 == "UND" && $8 ~ /@/ { print $8 }') "$symbols"
  done < <(readelf -dW "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p') | sort -u
}

# font_package PACKAGE: whether PACKAGE holds fonts for fontconfig.
font_package() {
  dpkg -L "$1" 2>/dev/null | grep -q '^/usr/share/fonts/.'
}

# expect_needs_met PID TREE FIELD WHAT: every file the process has mapped
# comes from a package that FIELD is sure to bring, or is one no package owns
# and the system makes itself (caches), or is the package's own, unpacked in
# TREE; and of each choice in FIELD the process maps a file of one package at
# least.
expect_needs_met() {
  local pid=$1 tree=$2 field=$3 what=$4 files=() file package mapped_font=''
  local -A sure=() owned=() used=()
  # Qt opens libXcursor only when it is there, for the themes' pointers: a
  # plain X pointer otherwise. What it brings comes with it.
  while IFS= read -r package; do sure[$package]=1; done < <(sure_closure "$field, libxcursor1")
  mapfile -t files < <(mapped_files "$pid")
  while read -r package file; do
    owned[$file]=1
    used[$package]=1
    [[ -v sure[$package] ]] && continue
    # Which font the text is set in is fontconfig's choice on the machine
    # (Noto Sans on a desktop): the package brings a font so that there is
    # always one, and any font it maps stands for it.
    if [[ $file == /usr/share/fonts/* ]]; then
      mapped_font=$file
      continue
    fi
    fail "$what maps $file from $package, which its dependencies do not bring for sure"
  done < <(file_owners "${files[@]}")
  if [[ -n $mapped_font ]]; then
    local font=''
    while IFS= read -r package; do
      [[ -v sure[$package] ]] && font_package "$package" && { font=$package; break; }
    done < <(dependency_groups "$field")
    [[ -n $font ]] || fail "$what maps the font $mapped_font, and its dependencies name no font"
    used[$font]=1
  fi
  for file in "${files[@]}"; do
    [[ -v owned[$file] ]] && continue
    # Caches, the game's own tree, and what the test harness made in its own
    # folder (the font cache of its font configuration).
    case $file in
      "$tree"/* | "$work"/* | /memfd:* | /var/cache/fontconfig/* | */icon-theme.cache | */gconv-modules.cache) ;;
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
