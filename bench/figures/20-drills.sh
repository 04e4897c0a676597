# The drills: CPU of the long-text drill started and idle, and of the short-sentence drill while
# a user types.

start_program Tavomi
tavomi=$started_pid
sleep 5
click_in "타자 프로그램" 116 252   # "긴글연습"
click_in "Form10" 168 88           # passage 1
click_in "긴글" 216 132            # "GO click": the 10 ms mark refresh runs
sleep 1
echo "Long-text drill (Form4) started and idle: $(cpu_percent "$tavomi" 10) % of one core over 10 s (target < 3 %)"
echo "   method: CPU time of all threads 10 s apart (their schedstat, or the process total of /proc/PID/stat when a thread ended meanwhile), four lines shown, 108 marks refreshed every 10 ms"
click_in "긴글" 628 376            # "Back ->"

click_in "타자 프로그램" 120 229   # "짧은글 연습"
click_in "짧은글" 628 324          # "GO click"
sleep 4                            # the character has read the sentence
# xdotool waits half its delay after each key down and each key up: 100 ms makes about 20 keys a second.
runs=$(for _ in 1 2 3 4 5; do
    t0=$(cpu_ns "$tavomi"); s0=$(date +%s.%N)
    xdotool type --delay 100 "qodnadpsms rmxdl djq"   # 20 keys in Hangul mode: 배움에는 끝이 없
    t1=$(cpu_ns "$tavomi"); s1=$(date +%s.%N)
    awk -v d=$((t1 - t0)) -v s0="$s0" -v s1="$s1" 'BEGIN {printf "%.1f %.1f\n", 100 * d / 1e9 / (s1 - s0), 20 / (s1 - s0)}'
    xdotool key ctrl+a BackSpace
    sleep 0.5
done)
echo "Short-sentence drill (Form3) while 20 keys are typed: $(echo "$runs" | cut -d' ' -f1 | median) % of one core, median of 5 runs (max $(echo "$runs" | cut -d' ' -f1 | sort -n | tail -1)), at $(echo "$runs" | cut -d' ' -f2 | median) keys a second (target < 5 %)"
echo "   method: CPU time of all threads from /proc/PID/task/*/schedstat around xdotool type of 20 Latin keys composed into Hangul, the sentence shown and read"
stop_program "$tavomi"
