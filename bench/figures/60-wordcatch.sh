# Word Catch: CPU use of a running game (sixteen slots on their own rising and falling timers
# and the clock: 33 timers, 17 of them running at any time), and the clock's achieved ticks.

ticks_log=$(mktemp)
TAVOMI_TICK_STATS=1 start_program Tavomi "$ticks_log"
tavomi=$started_pid
sleep 5                              # the splash, then the main menu
click_in "타자 프로그램" $(place menu Mumain Label8)  # "단어잡기"
lines_before=$(wc -l <"$ticks_log")
# Three games, each started afresh with GO (new intervals for every slot timer; the time field
# holds 100 s, so none ends while measured), 10 s of CPU each, from 1 s after GO.
runs=$(for _ in 1 2 3; do
    click_in "단어 잡기" $(place wordcatch Form8 Label8)  # "GO click"
    sleep 0.5
    cpu_percent "$tavomi" 10; echo
done)
echo "Word Catch CPU while a game runs: $(echo "$runs" | median) % of one core, median of 3 games of 10 s (max $(echo "$runs" | sort -n | tail -1)) (target <= 5 %)"
echo "   method: CPU time of all threads 10 s apart (their schedstat, or the process total of /proc/PID/stat when a thread ended meanwhile), GO pressed before each game so every slot timer draws a new interval, nobody typing"
rates=$(tail -n +"$((lines_before + 1))" "$ticks_log" | awk '/^단어 잡기, 1000 ms timer: .* ticks\/s/ {print $(NF-1)}')
echo "Word Catch clock ticks achieved: $(echo "$rates" | median) per second, median of $(echo "$rates" | wc -l) seconds (the clock asks for 1)"
echo "   method: TAVOMI_TICK_STATS=1 makes every form timer count its ticks and print its rate to stderr about once a second (these are the clock's)"
click_in "단어 잡기" $(place wordcatch Form8 Back)    # "Back ->"
stop_program "$tavomi"
rm -f "$ticks_log"
