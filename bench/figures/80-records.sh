# The typing records: the time writing a unit costs the user interface's thread (targets: median
# under 1 ms, at most 5 ms), and the time from opening "타자 기록" on 100 000 records to its
# first full paint (target: under 300 ms). The database is opened on the writer's own thread
# after the splash, so Tavomi's start-up figure above already includes it.

read -r median_us max_us written < <("$build/bench/recordsbench" write 2000)
echo "Writing a record (a sentence judged, its keys traced, handed to the writer): median ${median_us} µs, max ${max_us} µs on the user interface's thread; ${written} of 2000 rows written"
records_folder=$(mktemp -d)
"$build/bench/recordsbench" window 100000 "$records_folder" >/dev/null  # fills the database once
firsts=()
alls=()
for _ in 1 2 3; do
    read -r first all < <("$build/bench/recordsbench" window 100000 "$records_folder")
    firsts+=("$first"); alls+=("$all")
done
echo "\"타자 기록\" with 100 000 records: first full paint $(printf '%s\n' "${firsts[@]}" | median) ms (last 30 days); every day: $(printf '%s\n' "${alls[@]}" | median) ms more (median of 3)"
echo "   method: bench/recordsbench.cpp; the write is timed around the drill's own work on a judged line (TypingTally, record()); the window from its construction to the first paint of its first tab's charts"
rm -rf "$records_folder"
