#!/usr/bin/env bash
# Tavomi on an X server of its own, in a session bus with the accessibility bus: tavomi_tree.py
# reads the main menu and a caption through AT-SPI. Skipped (77) where AT-SPI is not installed.
# Usage: tavomi_tree.sh SUITE_DIR
set -uo pipefail
suite=$1
here=$(cd "$(dirname "$0")" && pwd)
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
# The system's Python, where the distribution puts pyatspi, before any other on the path.
python=
for candidate in /usr/bin/python3 "$(command -v python3 || true)"; do
    [ -n "$candidate" ] && "$candidate" -c 'import pyatspi' 2>/dev/null && python=$candidate && break
done
if [ -z "$launcher" ] || [ -z "$python" ] || ! command -v dbus-run-session >/dev/null || ! command -v Xvfb >/dev/null; then
    echo "AT-SPI (at-spi2-core, python3-pyatspi, dbus) or Xvfb missing: skipped"
    exit 77
fi

dir=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.05; done
if [ ! -s "$dir/display" ]; then
    echo "Xvfb did not start:"; cat "$dir/xvfb.log"; exit 1
fi
export DISPLAY=:$(head -1 "$dir/display")
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data XDG_RUNTIME_DIR=$dir/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=dummy LAUNCHER=$launcher SUITE=$suite HERE=$here PYTHON=$python

dbus-run-session -- bash -c '
    "$LAUNCHER" --launch-immediately >/dev/null 2>&1 &
    bus=$!
    # Tavomi looks for the accessibility bus as it starts: it is there once its launcher owns
    # its name on the session bus (10 s at most).
    for _ in $(seq 200); do
        [ "$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
              org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | tr -d " ")" = booleantrue ] && break
        sleep 0.05
    done
    "$SUITE/Tavomi" >"$XDG_RUNTIME_DIR/tavomi.log" 2>&1 &
    tavomi=$!
    "$PYTHON" "$HERE/tavomi_tree.py"
    status=$?
    kill $tavomi 2>/dev/null; wait $tavomi 2>/dev/null
    kill $bus 2>/dev/null; wait $bus 2>/dev/null
    exit $status
'
