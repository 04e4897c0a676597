# War: CPU use of a running war, its seventeen 100 ms timers ticking while soldiers of both sides
# march, and the ticks achieved.

# Clicks at X,Y (window pixels) inside the visible window of the war's Tavomi named NAME.
war_click() {
    local window
    window=$(xdotool search --all --onlyvisible --pid "$war_tavomi" --name "^$1\$" | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
    sleep 0.5
}

# A program folder of its own whose word list holds one word, "가나" (typed "rksk"), so the
# benchmark can type right answers as well as wrong ones.
war_folder=$(mktemp -d)
cp -r "$suite"/. "$war_folder"
for _ in $(seq 200); do printf '\xb0\xa1\xb3\xaa\r\n'; done >"$war_folder/txt/타자글.txt"

war_ticks=$(mktemp)
TAVOMI_TICK_STATS=1 start_program Tavomi "$war_ticks" "$war_folder"
war_tavomi=$started_pid
sleep 5  # the splash, then the main menu

# The background music off first ("확인" on the help bubble, "option", "배경음 끄기", "Back ->"):
# its synthesis is measured on its own with the main menu, this is the war's own cost.
war_click "Form12" $(place bubbles Form12 asAssisPopup2)
war_click "타자 프로그램" $(place menu Mumain Label10)
war_click "타자 프로그램" $(place menu Mumain Check2)
war_click "타자 프로그램" $(place menu Mumain Label1)
war_click "타자 프로그램" $(place menu Mumain Label7)   # "전쟁"
war_click "전쟁" $(place war Form7 Option3)             # "초보자"
war_click "전쟁" $(place war Form7 Label14)             # "GO click"
# Two soldiers and one enemy every two seconds: each soldier pushes the line 160 twips left, the
# enemy (four characters with the blank left by the Space) 320 right, so the war goes on.
(
    for _ in $(seq 6); do
        xdotool type --delay 40 "rksk "
        sleep 0.6
        xdotool type --delay 40 "xxx "
        sleep 0.3
        xdotool type --delay 40 "rksk "
        sleep 0.6
    done
) &
war_typist=$!
sleep 2
lines_before=$(wc -l <"$war_ticks")
echo "War CPU while it runs: $(cpu_percent "$war_tavomi" 10) % of one core over 10 s (target <= 3 %)"
echo "   method: CPU time of all threads 10 s apart (their schedstat, or the process total of /proc/PID/stat when a thread ended meanwhile), from 2 s after GO at 초보자, the background music switched off; a right word every second and a wrong one every two, typed by xdotool, each word read aloud and each hit and arrival sounded"
war_rates=$(tail -n +"$((lines_before + 1))" "$war_ticks" | awk '/^전쟁, 100 ms timer: .* ticks\/s/ {print $(NF-1)}')
echo "War ticks achieved: $(echo "$war_rates" | median) per second a timer, median of $(echo "$war_rates" | wc -l) timer-seconds (each of the 17 asks for 10)"
echo "   method: TAVOMI_TICK_STATS=1 makes every form timer count its ticks and print the rate to stderr once a second"
wait "$war_typist" 2>/dev/null || true
stop_program "$war_tavomi"
rm -rf "$war_folder" "$war_ticks"
