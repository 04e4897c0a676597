#!/usr/bin/env bash
# In a Wayland session with no X server at all (weston, headless), or with a DISPLAY that names
# no X server: each program starts on Wayland itself, says so once on stderr, and keeps running.
# Usage: starts_on_wayland.sh SUITE_DIR
set -euo pipefail
suite=$1
runtime=$(mktemp -d)
chmod 700 "$runtime"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$runtime"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$runtime
unset DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
weston --backend=headless-backend.so --socket=suite-test --width=1024 --height=768 --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$runtime/suite-test" ] && break; sleep 0.1; done
if [ ! -S "$runtime/suite-test" ]; then
    echo "weston did not start:"; cat "$runtime/weston.log"; exit 1
fi
export WAYLAND_DISPLAY=suite-test

free=90
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

failed=0
for display in "" ":$free"; do
for program in Portavo Kairel Tavomi; do
    log=$runtime/$program.log
    DISPLAY=$display "$suite/$program" >"$log" 2>&1 &
    pid=$!
    pids+=("$pid")
    sleep 5
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "$program (DISPLAY=$display): ended within 5 s on Wayland:"; cat "$log"; failed=1; continue
    fi
    said=$(grep -c "Wayland로 바로 실행합니다" "$log" || true)
    if [ "$said" != 1 ]; then
        echo "$program: said the Wayland note $said times:"; cat "$log"; failed=1
    fi
    if grep -Eiq "could not (load|connect)|cannot open display|Segmentation" "$log"; then
        echo "$program: complained:"; cat "$log"; failed=1
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$program (DISPLAY=$display): started on Wayland and kept running"
done
done
exit $failed
