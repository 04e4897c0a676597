#!/usr/bin/env bash
# Runs a test program on an X server of its own (Xvfb, on a display it picks itself), for what
# can only be seen on X. Usage: on_xvfb.sh PROGRAM [ARGS...]
set -euo pipefail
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
export QT_QPA_PLATFORM=xcb
"$@"
