# The drills: CPU of the long-text drill started and idle, CPU of the long-text and the
# short-sentence drill while a user types, and the delay from a typed key to the mark it turns.

# A program folder of its own whose sentence list holds one sentence, so the short-sentence drill
# shows the sentence the benchmark types.
drills_folder=$(mktemp -d)
cp -r "$suite"/. "$drills_folder"
for _ in $(seq 100); do printf '배움에는 끝이 없다\r\n'; done >"$drills_folder/txt/타자문장.txt"

drills_log=$(mktemp)
# Tavomi reports each key's delay to the mark it turns on stderr when asked to.
TAVOMI_KEY_STATS=1 start_program Tavomi "$drills_log" "$drills_folder"
tavomi=$started_pid
sleep 5

# The background music off first ("확인" on the help bubble, "option", "배경음 끄기", "Back ->"):
# its synthesis is measured with the main menu, these are the drills' own costs.
click_in "Form12" $(place bubbles Form12 asAssisPopup2)
click_in "타자 프로그램" $(place menu Mumain Label10)
click_in "타자 프로그램" $(place menu Mumain Check2)
click_in "타자 프로그램" $(place menu Mumain Label1)

# Types KEYS five times, the line emptied in between, and prints a line a run: the CPU in percent
# of one core while typing, and the keys a second achieved. xdotool waits half its delay after
# each key down and each key up.
typing_runs() {
    local t0 t1 s0 s1
    for _ in 1 2 3 4 5; do
        t0=$(cpu_ns "$tavomi"); s0=$(date +%s.%N)
        xdotool type --delay 400 "$1"
        t1=$(cpu_ns "$tavomi"); s1=$(date +%s.%N)
        awk -v d=$((t1 - t0)) -v s0="$s0" -v s1="$s1" -v n="${#1}" 'BEGIN {printf "%.2f %.1f\n", 100 * d / 1e9 / (s1 - s0), n / (s1 - s0)}'
        sleep 0.3
        xdotool key ctrl+a BackSpace
        sleep 0.5
    done
}
# Prints the typing figures of one drill: typing_figures NAME RUNS FIRST_LOG_LINE
typing_figures() {
    local delays none
    echo "$1 while 20 keys are typed: $(echo "$2" | cut -d' ' -f1 | median) % of one core, median of 5 runs (max $(echo "$2" | cut -d' ' -f1 | sort -n | tail -1)), at $(echo "$2" | cut -d' ' -f2 | median) keys a second (target <= 4 %)"
    echo "   method: CPU time of all threads from /proc/PID/task/*/schedstat around xdotool type of 20 Latin keys composed into Hangul on the two-set layout, the line emptied between runs; the background music off, the character at rest"
    delays=$(tail -n +"$3" "$drills_log" | awk '/^key-to-mark: [0-9.]+ ms/ {print $2}')
    none=$(tail -n +"$3" "$drills_log" | grep -c '^key-to-mark: none' || true)
    echo "$1 key-to-mark delay: median $(echo "$delays" | median) ms, max $(echo "$delays" | sort -n | tail -1) ms over the $(echo "$delays" | grep -c .) keys that turned a mark ($none keys turned none) (target < 10 ms)"
    echo "   method: TAVOMI_KEY_STATS=1 makes the drill time each key from its arrival in the input box to the end of the first repaint that draws a mark (painted and sent to the display), in the same five runs"
}

click_in "타자 프로그램" $(place menu Mumain Label13)  # "긴글연습"
click_in "Form10" $(place drills Form10 Label1)       # passage 1: "겨울이 물러가고 햇살이 ..."
click_in "긴글" $(place drills Form4 Label1)          # "GO click": the 10 ms mark refresh runs
sleep 1
echo "Long-text drill (Form4) started and idle: $(cpu_percent "$tavomi" 10) % of one core over 10 s (target < 3 %)"
echo "   method: CPU time of all threads 10 s apart (their schedstat, or the process total of /proc/PID/stat when a thread ended meanwhile), four lines shown, 108 marks refreshed every 10 ms"
first=$(($(wc -l <"$drills_log") + 1))
runs=$(typing_runs "rudnfdl anffjrkrh go")  # 20 keys: 겨울이 물러가고 해
typing_figures "Long-text drill (Form4)" "$runs" "$first"
click_in "긴글" $(place drills Form4 Back)            # "Back ->"

click_in "타자 프로그램" $(place menu Mumain Label3)   # "짧은글 연습"
click_in "짧은글" $(place drills Form3 Label16)        # "GO click"
sleep 4                            # the character has read the sentence
first=$(($(wc -l <"$drills_log") + 1))
runs=$(typing_runs "qodnadpsms rmxdl djq")  # 20 keys: 배움에는 끝이 없
typing_figures "Short-sentence drill (Form3)" "$runs" "$first"
stop_program "$tavomi"
rm -rf "$drills_folder" "$drills_log"
