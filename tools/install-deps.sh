#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, run and test.
# Skips everything at once when nothing is missing; uses sudo when not root. With "fuzz", also
# what fuzzing needs.
set -euo pipefail

# What the installed programs need to run: also the Debian package's dependencies (CMakeLists.txt
# reads this list, one package a line up to the closing parenthesis).
RUNTIME=(
  libqt6core6
  libqt6gui6
  libqt6widgets6
  libqt6sql6
  libqt6sql6-sqlite
  libqt6charts6
  qt6-qpa-plugins
  qt6-wayland
  qt6-translations-l10n
  libhangul1
  libsdl2-2.0-0
  libsdl2-mixer-2.0-0
  libfluidsynth3
  timgm6mb-soundfont
  libespeak-ng1
  espeak-ng-data
  fonts-nanum
)
# What building and testing need besides.
BUILD=(
  cmake g++ make pkg-config ccache
  qt6-base-dev qt6-base-dev-tools
  qt6-charts-dev libqt6opengl6-dev  # the records window's charts (Qt Charts needs Qt OpenGL's CMake files)
  libhangul-dev libsdl2-dev libsdl2-mixer-dev libespeak-ng-dev
  libsndfile1-dev  # records the background tracks at build time (MP3, through LAME)
  libx11-dev libxcb1-dev libfontconfig-dev
  xvfb xauth xdotool x11-utils imagemagick procps openbox
  desktop-file-utils appstream
  weston
  dbus at-spi2-core python3-pyatspi  # the screen readers' view of the windows (AT-SPI)
  dpkg-dev file lintian  # the Debian package: its dependencies (dpkg-shlibdeps) and its check
)
# Only for fuzzing (tools/fuzz, which runs "tools/install-deps.sh fuzz"): clang++ and its
# runtime libraries, libFuzzer and the sanitizers among them.
FUZZ=(
  clang
  libclang-rt-14-dev
)
PACKAGES=("${RUNTIME[@]}" "${BUILD[@]}")
if [ "${1:-}" = fuzz ]; then
  PACKAGES+=("${FUZZ[@]}")
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "Need root (or sudo) to install: ${missing[*]}" >&2; exit 1
  fi
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
