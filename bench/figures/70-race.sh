# Running race: CPU use while the six runners run, and the ticks achieved by the animation timer
# (asks for 100 a second) and the runners' timers (six of them, each asking for 33.3).

race_ticks=$(mktemp)
# Tavomi reports its timers' achieved tick rates on stderr once a second when asked to.
TAVOMI_TICK_STATS=1 start_program Tavomi "$race_ticks"
tavomi=$started_pid
sleep 4  # the splash, then the main menu

read -r mx my < <(window_origin "타자 프로그램")
read -r x y < <(place menu Mumain Label9)
xdotool mousemove $((mx + x)) $((my + y)) click 1  # "달리기"
read -r fx fy < <(window_origin "달리기")
read -r x y < <(place race Form9 Option3)
xdotool mousemove $((fx + x)) $((fy + y)) click 1  # "초보자": the slowest runners take about 50 s
read -r x y < <(place race Form9 Label17)
xdotool mousemove $((fx + x)) $((fy + y)) click 1  # "GO click"
sleep 1
race_lines_before=$(wc -l <"$race_ticks")
echo "Running race CPU while the runners run: $(cpu_percent $tavomi 10) % of one core over 10 s (target ≤ 5 %)"
echo "   method: CPU time of all threads 10 s apart (their schedstat, or the process total of /proc/PID/stat when a thread ended meanwhile), from 1 s after GO at 초보자, six runners animated, nobody typing"
race_window=$(tail -n +"$((race_lines_before + 1))" "$race_ticks")
race_rates() { echo "$race_window" | awk -v t="^달리기, $1 ms timer: " '$0 ~ t {print $(NF-1)}'; }
animation=$(race_rates 10)
runners=$(race_rates 30)
echo "Running race animation ticks achieved: $(echo "$animation" | median) per second, median of $(echo "$animation" | wc -l) seconds (the timer asks for 100)"
echo "Running race runner ticks achieved: $(echo "$runners" | median) per second and timer, median of $(echo "$runners" | wc -l) timer-seconds of six timers (each asks for 33.3)"
echo "   method: TAVOMI_TICK_STATS=1 makes every form timer count its ticks and print the rate to stderr once a second; these are the race window's 10 ms and 30 ms timers"
stop_program $tavomi
rm -f "$race_ticks"
