# Acid Rain: CPU use while the words fall, and the rain ticks achieved (the timer asks for 100 a second).

# The window's place on screen: acidrain_window_origin NAME prints "X Y".
acidrain_window_origin() {
    local id
    id=$(xdotool search --sync --onlyvisible --name "$1" | head -1)
    xdotool getwindowgeometry "$id" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}'
}

ticks_log=$(mktemp)
# Tavomi reports its timers' achieved tick rates on stderr once a second when asked to.
TAVOMI_TICK_STATS=1 start_program Tavomi "$ticks_log"
tavomi=$started_pid
sleep 4  # the splash, then the main menu

read -r mx my < <(acidrain_window_origin "타자 프로그램")
read -r x y < <(place menu Mumain Label6)
xdotool mousemove $((mx + x)) $((my + y)) click 1  # "산성비"
read -r fx fy < <(acidrain_window_origin "산성비")
read -r x y < <(place acidrain Acidrain Option3)
xdotool mousemove $((fx + x)) $((fy + y)) click 1  # "초보자": the game lasts about 35 s
read -r x y < <(place acidrain Acidrain Label13)
xdotool mousemove $((fx + x)) $((fy + y)) click 1  # "GO"
sleep 1
lines_before=$(wc -l <"$ticks_log")
echo "Acid Rain CPU while the rain falls: $(cpu_percent $tavomi 10) % of one core over 10 s (target < 5 %)"
echo "   method: CPU time of all threads 10 s apart (their schedstat, or the process total of /proc/PID/stat when a thread ended meanwhile), from 1 s after GO at 초보자, seven words falling, nobody typing"
rates=$(tail -n +"$((lines_before + 1))" "$ticks_log" | awk '/^산성비, 10 ms timer: .* ticks\/s/ {print $(NF-1)}')
echo "Acid Rain rain ticks achieved: $(echo "$rates" | median) per second, median of $(echo "$rates" | wc -l) seconds (the timer asks for 100)"
echo "   method: TAVOMI_TICK_STATS=1 makes every form timer count its ticks and print the rate (these are the rain timer's) to stderr once a second"
stop_program $tavomi
rm -f "$ticks_log"
