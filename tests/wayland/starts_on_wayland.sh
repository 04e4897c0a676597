#!/usr/bin/env bash
# In a Wayland session with no X server at all (weston, headless), or with a DISPLAY that names
# no X server: each program starts on Wayland itself, says so once on stderr, shows its window
# and keeps running. All starts share one compositor.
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
for _ in $(seq 200); do [ -S "$runtime/suite-test" ] && break; sleep 0.05; done
if [ ! -S "$runtime/suite-test" ]; then
    echo "weston did not start:"; cat "$runtime/weston.log"; exit 1
fi
export WAYLAND_DISPLAY=suite-test

# Portavo shows its window only until the installation is finished; a build folder where a
# developer finished it holds a flag file that makes Portavo start the clock and end at once.
# Its first run is the one to see: a program folder of its own, the suite's files linked into it
# but the flag file.
first_run=$runtime/first-run
mkdir "$first_run"
for entry in "$suite"/*; do
    [ "${entry##*/}" = 체크.txt ] || ln -s "$(realpath "$entry")" "$first_run/"
done
rm "$first_run/Portavo"
cp "$suite/Portavo" "$first_run/Portavo"  # a copy: the program folder is where the program lies

free=90
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

drawn() { grep -Eq -- '-> wl_surface@[0-9]+\.attach\(wl_buffer@' "$1"; }
# Past its start: a window drawn, and for Tavomi the main menu its splash hands over to, set up
# and drawn after the splash.
started_up() {
    case $1 in
        Tavomi) awk '/-> xdg_toplevel@[0-9]+\.set_title\("타자 프로그램"\)/ { menu = 1 }
                     menu && /-> wl_surface@[0-9]+\.attach\(wl_buffer@/ { drawn = 1; exit }
                     END { exit !drawn }' "$2" ;;
        *) drawn "$2" ;;
    esac
}
alive() { kill -0 "$1" 2>/dev/null; }
failed=0

# The three programs side by side, as they run together in a session, once with no DISPLAY and
# once with one naming no X server: the two sets at the same time, each program a process of its
# own that shares nothing with its twin but the compositor. The client library's own trace
# (WAYLAND_DEBUG) tells when a program hands the compositor its first drawn window.
names=() started=() logs=() displays=()
for display in "" ":$free"; do
    for program in Portavo Kairel Tavomi; do
        log=$runtime/$program$display.log
        folder=$suite
        [ "$program" = Portavo ] && folder=$first_run
        DISPLAY=$display WAYLAND_DEBUG=client "$folder/$program" >"$log" 2>&1 &
        pids+=($!)
        names+=("$program") started+=($!) logs+=("$log") displays+=("$display")
    done
done

# Until every program is past its start (Tavomi's splash, 2.5 s, and the menu it hands over
# to drawn) or has ended, for 30 s at most; however long a busy machine takes to get there.
seen=()
deadline=$((SECONDS + 30))
while [ $SECONDS -lt $deadline ]; do
    waiting=0
    for i in "${!started[@]}"; do
        [ -n "${seen[$i]:-}" ] && continue
        if started_up "${names[$i]}" "${logs[$i]}" || ! alive "${started[$i]}"; then seen[$i]=1; else waiting=1; fi
    done
    [ $waiting = 0 ] && break
    sleep 0.05
done
# And still running a second later, with the windows they showed.
sleep 1

for i in "${!started[@]}"; do
    program=${names[$i]} log=${logs[$i]} pid=${started[$i]} display=${displays[$i]}
    problems=()
    if alive "$pid"; then
        kill "$pid"
    else
        wait "$pid" && status=0 || status=$?
        problems+=("ended with status $status")
    fi
    drawn "$log" || problems+=("showed no window within 30 s")
    drawn "$log" && ! started_up "$program" "$log" && problems+=("drew no main menu within 30 s")
    said=$(grep -c "Wayland로 바로 실행합니다" "$log" || true)
    [ "$said" = 1 ] || problems+=("said the Wayland note $said times")
    if grep -Eiq "could not (load|connect)|cannot open display|Segmentation" "$log"; then
        problems+=("complained")
    fi
    wait "$pid" 2>/dev/null || true
    if [ ${#problems[@]} -eq 0 ]; then
        echo "$program (DISPLAY=$display): started on Wayland, showed its window and kept running"
    else
        (IFS=,; echo "$program (DISPLAY=$display) on Wayland: ${problems[*]}:")
        grep -v '^\[' "$log" || true  # its own words, without the protocol trace
        { grep -E '^\[.*\.error\(' "$log" || true; } | tail -3  # and a protocol error, if any
        failed=1
    fi
done
exit $failed
