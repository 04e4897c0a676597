#!/usr/bin/env bash
# No window system to open: no display at all, a DISPLAY with no X server behind it, or that and
# a Wayland compositor that is gone. Each program says so in Korean on stderr and ends with a
# non-zero status of its own, not by a signal. Usage: no_display.sh SUITE_DIR
set -uo pipefail
suite=$1
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT

free=90
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

failed=0
for program in Portavo Kairel Tavomi; do
    for case in "nothing" "DISPLAY=:$free" "DISPLAY=:$free WAYLAND_DISPLAY=suite-gone"; do
        settings=()
        [ "$case" != nothing ] && read -ra settings <<<"$case"
        env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
            XDG_RUNTIME_DIR="$runtime" "${settings[@]}" timeout 30 "$suite/$program" \
            >"$runtime/out" 2>"$runtime/err"
        status=$?
        if [ "$status" -eq 0 ] || [ "$status" -gt 125 ]; then
            echo "$program ($case): ended with status $status:"; cat "$runtime/err"; failed=1; continue
        fi
        if ! grep -q "화면이 없어 끝냅니다" "$runtime/err"; then
            echo "$program ($case): said no word of it:"; cat "$runtime/err"; failed=1; continue
        fi
        echo "$program ($case): status $status, $(head -1 "$runtime/err")"
    done
done
exit $failed
