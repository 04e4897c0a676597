# Tavomi: start to splash, memory and idle CPU of the main menu.

# Start to splash: from fork to the X server's MapNotify of the first window, warm caches.
"$build/bench/mapwatch" 5000 "$suite/Tavomi" >/dev/null || true
times=$(for _ in $(seq 9); do "$build/bench/mapwatch" 5000 "$suite/Tavomi"; done)
echo "Tavomi start to splash shown: $(echo "$times" | median) ms, median of 9 runs (min $(echo "$times" | sort -n | head -1), max $(echo "$times" | sort -n | tail -1); target <= 100 ms)"
echo "   method: bench/mapwatch forks Tavomi and waits for the first MapNotify on the root window"

# The main menu with the character up and the sound layer open.
start_program Tavomi
tavomi=$started_pid
sleep 6
echo "Tavomi resident memory, main menu: $(($(rss_kb $tavomi) / 1024)) MB (target <= 70 MB)"
echo "   method: VmRSS of /proc/PID/status 6 s after start: splash gone, menu and character shown, start sound played"
echo "Tavomi idle CPU, main menu: $(cpu_percent $tavomi 60) % of one core over 60 s (target < 0.5 %)"
echo "   method: CPU time of all threads 60 s apart (their schedstat, or the process total of /proc/PID/stat when a thread ended meanwhile); the character blinks now and then, nobody touching the window"
stop_program $tavomi
