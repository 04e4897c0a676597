#!/usr/bin/env bash
# Installs the built suite into a fresh prefix and checks what a desktop user gets from it: the
# program folder whole, the three programs on the command line, the menu entries with their
# icons and the AppStream description; and that the Debian package depends on the runtime list
# of tools/install-deps.sh.
# usage: check_install.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1 source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
suite="$prefix/lib/tavomi-suite"

# The program folder, file for file as the build assembled it.
if ! diff <(cd "$build/suite" && find . | sort) <(cd "$suite" && find . | sort); then
  fail "the installed program folder differs from $build/suite"
fi

# Each program starts from the command line, and through its link finds the real folder.
for program in Tavomi Kairel Portavo; do
  [ -x "$suite/$program" ] || fail "$suite/$program is not an executable"
  [ -L "$prefix/bin/$program" ] || { fail "bin/$program is not a link"; continue; }
  [ "$(readlink -f "$prefix/bin/$program")" = "$(readlink -f "$suite/$program")" ] \
    || fail "bin/$program leads to $(readlink -f "$prefix/bin/$program"), not the program folder"
done

# The menu entries: valid, Korean and English words, a command of bin/ and an icon at every size.
for entry in tavomi kairel portavo; do
  file="$prefix/share/applications/$entry.desktop"
  [ -f "$file" ] || { fail "no $entry.desktop"; continue; }
  desktop-file-validate "$file" || fail "$entry.desktop does not validate"
  for key in 'Name' 'Name\[ko\]' 'Comment' 'Comment\[ko\]' 'Categories'; do
    grep -q "^$key=." "$file" || fail "$entry.desktop has no $key"
  done
  command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$file")
  [ -x "$prefix/bin/$command" ] || fail "$entry.desktop starts '$command', not a program of bin/"
  icon=$(sed -n 's/^Icon=//p' "$file")
  pngs=()
  for n in 16 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${n}x${n}/apps/$icon.png"
    if [ ! -f "$png" ]; then fail "no ${n}x${n} icon $icon"; continue; fi
    pngs+=("$png")
  done
  # Each icon's format and size, and its opacity in a corner and in the middle, read by one
  # identify for all sizes: "path|PNG 16x16|0 1" a line (none for a file it cannot read).
  declare -A seen=()
  if [ ${#pngs[@]} -gt 0 ]; then
    while IFS='|' read -r png size alpha; do
      seen[$png]="$size|$alpha"
    done < <(identify -format '%i|%m %wx%h|%[fx:p{0,0}.a] %[fx:p{w/2,h/2}.a]\n' "${pngs[@]}" 2>/dev/null)
  fi
  for png in "${pngs[@]}"; do
    n=$(basename "$(dirname "$(dirname "$png")")"); n=${n%%x*}
    size=${seen[$png]:-}; size=${size%%|*}
    alpha=${seen[$png]:-}; alpha=${alpha#*|}
    [ "$size" = "PNG ${n}x${n}" ] || fail "$png is '$size', not a PNG of ${n}x${n}"
    # See-through around the rounded tile, drawn in the middle.
    [ "$alpha" = "0 1" ] || fail "$png: corner and middle opacity '$alpha', not '0 1'"
  done
  unset seen
done

# The AppStream description, and the entry it launches.
metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
if [ ${#metainfo[@]} -ne 1 ] || [ ! -f "${metainfo[0]}" ]; then
  fail "not one metainfo file in share/metainfo"
else
  appstreamcli validate --no-net "${metainfo[0]}" >/dev/null || { appstreamcli validate --no-net "${metainfo[0]}"; fail "the metainfo does not validate"; }
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "${metainfo[0]}")
  [ -f "$prefix/share/applications/$launchable" ] || fail "the metainfo launches '$launchable', not an installed entry"
fi

# The Debian package's dependencies are the runtime list of tools/install-deps.sh.
eval "$(sed -n '/^RUNTIME=(/,/^)/p' "$source/tools/install-deps.sh")"
expected=$(IFS=,; echo "${RUNTIME[*]}" | sed 's/,/, /g')
depends=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "${RUNTIME[*]:-}" ] && [ "$depends" = "$expected" ] \
  || fail "the package depends on '$depends', tools/install-deps.sh lists '$expected'"

[ $failures -eq 0 ] && echo "install tree checked: $prefix" || exit 1
