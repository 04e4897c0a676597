# The typing records: the time writing a unit costs the user interface's thread (targets: median
# under 1 ms, at most 5 ms), and the time from opening "타자 기록" on 100 000 records to its
# first full paint (target: under 300 ms); Tavomi's start with and without that file in place.

read -r median_us max_us written < <("$build/bench/recordsbench" write 2000)
echo "Writing a record (a sentence judged, its keys traced, handed to the writer): median ${median_us} µs, max ${max_us} µs on the user interface's thread; ${written} of 2000 rows written"
records_folder=$(mktemp -d)
"$build/bench/recordsbench" window 100000 "$records_folder" >/dev/null  # fills the database once
firsts=()
alls=()
cpus=()
for _ in 1 2 3 4 5; do
    read -r first all cpu < <("$build/bench/recordsbench" window 100000 "$records_folder")
    firsts+=("$first"); alls+=("$all"); cpus+=("$cpu")
done
echo "\"타자 기록\" with 100 000 records: first full paint $(printf '%s\n' "${firsts[@]}" | median) ms ($(printf '%s\n' "${cpus[@]}" | median) ms of CPU; last 30 days); every day: $(printf '%s\n' "${alls[@]}" | median) ms more (median of 5)"
echo "   method: bench/recordsbench.cpp; the write is timed around the drill's own work on a judged line (TypingTally, record()); the window from its construction to the first paint of its first tab's charts, and the CPU time of the process (all its threads) over the same span"

# Tavomi's start with no records file and with those 100 000 records in place, each from a
# program folder of its own, taking turns: to the splash (bench/mapwatch, as 05-start.sh) and to
# the main menu, whose coming starts the records writer's thread, which opens the file and checks
# it while the menu is up.
start_bare=$(mktemp -d)
start_full=$(mktemp -d)
cp -r "$suite"/. "$start_bare"
rm -f "$start_bare"/records.sqlite*
cp -r "$start_bare"/. "$start_full"
cp "$records_folder"/records.sqlite* "$start_full"/
# Start to "타자 프로그램" shown, in ms: menu_ms FOLDER
menu_ms() {
    local t0 shown=0
    t0=$(date +%s%N)
    "$1/Tavomi" 2>/dev/null &
    local pid=$!
    for _ in $(seq 1000); do
        xdotool search --all --onlyvisible --pid "$pid" --name "^타자 프로그램\$" >/dev/null 2>&1 && { shown=1; break; }
        sleep 0.01
    done
    [ "$shown" = 1 ] && echo $((($(date +%s%N) - t0) / 1000000)) || echo 99999
    stop_program "$pid"
}
declare -A splash_ms menu_at
for round in 1 2 3 4 5 6 7 8 9; do
    for kind in bare full; do
        folder=$start_bare; [ "$kind" = full ] && folder=$start_full
        read -r wall _ < <("$build/bench/mapwatch" -c 5000 "$folder/Tavomi" 2>/dev/null || echo "5000 0")
        splash_ms[$kind]+="$wall"$'\n'
        if [ "$round" -le 3 ]; then menu_at[$kind]+="$(menu_ms "$folder")"$'\n'; fi
    done
done
records_range() { printf '%s' "$1" | sort -n | sed -n '1p;$p' | paste -sd' ' | awk '{printf "%s–%s", $1, $2}'; }
read -r open_ms check_ms < <("$build/bench/recordsbench" open 100000 "$records_folder")
echo "Tavomi start to splash shown: $(printf '%s' "${splash_ms[bare]}" | median) ms with no records file ($(records_range "${splash_ms[bare]}")), $(printf '%s' "${splash_ms[full]}" | median) ms with 100 000 records ($(records_range "${splash_ms[full]}")), median of 9 taking turns; to the main menu: $(printf '%s' "${menu_at[bare]}" | median) ms and $(printf '%s' "${menu_at[full]}" | median) ms (median of 3)"
echo "   method: bench/mapwatch to the first window mapped; the menu by polling xdotool every 10 ms, the splash's time included; the writer's thread opens the 100 000-record file (WAL, quick_check, migration check) in ${open_ms} ms and reads the keys' totals in ${check_ms} ms, off the user interface's thread"
rm -rf "$records_folder" "$start_bare" "$start_full"
