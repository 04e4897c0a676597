#!/usr/bin/env bash
# Builds the Debian package as "cpack -G DEB" does in the build folder and checks it: lintian
# finds no error, the binaries are stripped and the audio module is not executable, every program
# has its manual page in English and in Korean, and the package depends on the C and C++
# libraries as well as on the runtime list of tools/install-deps.sh. Skipped (exit 77) where
# lintian is not installed.
# usage: check_package.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1 source=$2
if ! command -v lintian >/dev/null; then
  echo "SKIP: lintian is not installed (tools/install-deps.sh lists it)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The tree is built before the tests run. With Makefiles, cpack would first make the build's
# "preinstall" target, which walks every target again (half a minute, most of it the automoc
# checks) to find nothing to do; a generator without that step leaves it out. The package is
# the same: cpack installs it through the build's own cmake_install.cmake either way.
(cd "$build" && cpack -G DEB -B "$work" -D CPACK_CMAKE_GENERATOR=Ninja >"$work/cpack.log" 2>&1) \
  || { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
debs=("$work"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: not one package in $work"; exit 1; }
deb=${debs[0]}

# lintian's own verdict (errors fail it; the warnings are shown), while the checks below run.
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 &
lintian=$!

tree=$work/tree
dpkg-deb -x "$deb" "$tree" || { echo "FAIL: dpkg-deb -x"; exit 1; }
suite=$tree/usr/lib/tavomi-suite

# Stripped: no ELF file keeps a symbol table or debug sections.
while IFS= read -r -d '' elf; do
  if readelf -S "$elf" 2>/dev/null | grep -qE '\.(symtab|debug_info)\b'; then
    fail "${elf#"$tree"} is not stripped"
  fi
done < <(find "$tree" -type f -print0 | xargs -0 file -0 | awk -F '\0' '/ELF/ {printf "%s\0", $1}')
[ -f "$suite/libsuite_audio.so" ] || fail "no audio module in the program folder"
[ ! -x "$suite/libsuite_audio.so" ] || fail "the audio module is executable"
[ -f "$suite/libtavomi_records_window.so" ] || fail "no records window library in the program folder"
[ ! -x "$suite/libtavomi_records_window.so" ] || fail "the records window library is executable"

for program in Tavomi Kairel Portavo; do
  [ -x "$suite/$program" ] || fail "$program is not an executable in the program folder"
  for page in "usr/share/man/man1/$program.1.gz" "usr/share/man/ko/man1/$program.1.gz"; do
    # gzip -9n: no name or time stamp in the header (bytes 4-7 are the time).
    if [ ! -f "$tree/$page" ]; then fail "no $page"; continue; fi
    [ "$(od -An -tu4 -j4 -N4 "$tree/$page" | tr -d ' ')" = 0 ] || fail "$page carries a time stamp"
    zcat "$tree/$page" | grep -q "^$program \\\\- ." || fail "$page has no NAME line for $program"
  done
done
for file in copyright changelog.Debian.gz; do
  [ -f "$tree/usr/share/doc/tavomi-suite/$file" ] || fail "no /usr/share/doc/tavomi-suite/$file"
done

# Depends: the C and C++ libraries (dpkg-shlibdeps) and every package of the runtime list.
depends=$(dpkg-deb -f "$deb" Depends)
depended=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")  # names alone, one a line
eval "$(sed -n '/^RUNTIME=(/,/^)/p' "$source/tools/install-deps.sh")"
for package in libc6 libstdc++6 "${RUNTIME[@]}"; do
  grep -qxF "$package" <<<"$depended" || fail "Depends lacks $package: $depends"
done
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ $maintainer =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] || fail "Maintainer '$maintainer' has no e-mail address"

wait $lintian || fail "lintian reports errors"
cat "$work/lintian.log"

echo "Installed-Size: $(dpkg-deb -f "$deb" Installed-Size) kB"
[ $failures -eq 0 ] && echo "package checked: $(basename "$deb")" || exit 1
