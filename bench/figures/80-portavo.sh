# Portavo: start to its first window, memory and idle CPU with the launcher and the notice shown.

# The launcher shows only on a machine not yet marked as prepared.
printf '0\r\n' > "$suite/체크.txt"

# Start to the first window (the notice, composed before it is shown), warm caches.
"$build/bench/mapwatch" 5000 "$suite/Portavo" >/dev/null || true
times=$(for _ in $(seq 9); do "$build/bench/mapwatch" 5000 "$suite/Portavo"; done)
echo "Portavo start to first window shown: $(echo "$times" | median) ms, median of 9 runs (min $(echo "$times" | sort -n | head -1), max $(echo "$times" | sort -n | tail -1))"
echo "   method: bench/mapwatch forks Portavo with the flag file at 0 and waits for the first MapNotify on the root window"

start_program Portavo
portavo=$started_pid
sleep 3
echo "Portavo resident memory, launcher and notice shown: $(($(rss_kb $portavo) / 1024)) MB"
echo "   method: VmRSS of /proc/PID/status 3 s after start"
echo "Portavo idle CPU, launcher shown: $(cpu_percent $portavo 30) % of one core over 30 s"
echo "   method: CPU time of all threads 30 s apart; the dialogue line keeps running below the window's edge (letters every 200 ms, shades every 30 ms), nobody touching the window"
stop_program "$portavo"
