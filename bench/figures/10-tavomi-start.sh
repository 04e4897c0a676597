# Tavomi: start to splash, memory and CPU of the main menu with the music playing and off.

# Start to splash: from fork to the X server's MapNotify of the first window, warm caches.
"$build/bench/mapwatch" 5000 "$suite/Tavomi" >/dev/null || true
times=$(for _ in $(seq 9); do "$build/bench/mapwatch" 5000 "$suite/Tavomi"; done)
echo "Tavomi start to splash shown: $(echo "$times" | median) ms, median of 9 runs (min $(echo "$times" | sort -n | head -1), max $(echo "$times" | sort -n | tail -1); target <= 100 ms)"
echo "   method: bench/mapwatch forks Tavomi and waits for the first MapNotify on the root window"

# The main menu with the character up, its help bubble, and the first track playing.
start_program Tavomi
tavomi=$started_pid
sleep 6
echo "Tavomi resident memory, main menu with the character and the music playing: $(($(rss_kb $tavomi) / 1024)) MB (target <= 60 MB)"
echo "   method: VmRSS of /proc/PID/status 6 s after start: splash gone, menu, character and help bubble shown, Toheart.mid synthesised by FluidSynth"
echo "Tavomi CPU, main menu, music playing: $(cpu_percent $tavomi 60) % of one core over 60 s (target <= 3 %)"
echo "   method: CPU time of all threads 60 s apart, the MIDI synthesis included (the dummy audio driver pulls the mix in real time), nobody touching the window"

# "확인" on the help bubble (it lies over "option"), "option", then "배경음 끄기": the music stops.
click_in "Form12" $(((120 + 487) / 15)) $(((1200 + 187) / 15))
click_in "타자 프로그램" $(((8520 + 427) / 15)) $(((5520 + 127) / 15))
click_in "타자 프로그램" $(((1320 + 90) / 15)) $(((3930 + 90) / 15))
sleep 2
echo "Tavomi idle CPU, main menu, music off: $(cpu_percent $tavomi 60) % of one core over 60 s (target < 0.5 %)"
echo "   method: as above, after clicking the bubble's \"확인\", \"option\" and \"배경음 끄기\"; the character blinks now and then"
stop_program $tavomi
