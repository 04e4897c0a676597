# Tavomi: memory and CPU of the main menu with the music playing, CPU with it off, and the CPU of each
# frame of the character's blink (its start: 05-start.sh).

# The main menu with the character up, its help bubble, and the first track playing.
# Tavomi reports the CPU of each of the character's frames on stderr when asked to.
frames_log=$(mktemp)
TAVOMI_FRAME_STATS=1 start_program Tavomi "$frames_log"
tavomi=$started_pid
sleep 8
echo "Tavomi resident memory, main menu with the character, its help bubble and the music playing: $(($(rss_kb $tavomi) / 1024)) MB (target <= 40 MB)"
echo "   method: VmRSS of /proc/PID/status 8 s after start: splash gone, menu, character and help bubble shown, the build's recording of Toheart.mid playing; anonymous $(($(awk '/RssAnon/ {print $2}' "/proc/$tavomi/status") / 1024)) MB, files $(($(awk '/RssFile/ {print $2}' "/proc/$tavomi/status") / 1024)) MB (libraries and fonts), shared with the X server $(($(awk '/RssShmem/ {print $2}' "/proc/$tavomi/status") / 1024)) MB"
music_cpu=$(cpu_percent $tavomi 60)
echo "Tavomi CPU, main menu, music playing: $music_cpu % of one core over 60 s (target <= 0.8 %)"
echo "   method: CPU time of all threads 60 s apart, the decoding of the build's recording of Toheart.mid included (the dummy audio driver pulls the mix in real time), nobody touching the window"

# "확인" on the help bubble (it lies over "option"), "option", then "배경음 끄기": the music stops.
click_in "Form12" $(place bubbles Form12 asAssisPopup2)
click_in "타자 프로그램" $(place menu Mumain Label10)
click_in "타자 프로그램" $(place menu Mumain Check2)
sleep 2
first=$(($(wc -l <"$frames_log") + 1))
echo "Tavomi idle CPU, main menu, music off: $(cpu_percent $tavomi 60) % of one core over 60 s (target <= 0.2 %)"
echo "   method: as above, after clicking the bubble's \"확인\", \"option\" and \"배경음 끄기\"; the character blinks now and then"
frames=$(tail -n +"$first" "$frames_log" | awk '/^character frame .*: [0-9.]+ ms CPU/ {print $(NF-2)}')
echo "Character at rest, CPU per frame of its blinks: median $(echo "$frames" | median) ms, max $(echo "$frames" | sort -n | tail -1) ms over $(echo "$frames" | grep -c .) frames (target <= 2 ms)"
echo "   method: TAVOMI_FRAME_STATS=1 makes the character time each frame on its main thread's CPU clock, from the wake-up that brings it to the end of its repaint (painted and sent to the display), in the same 60 s"
stop_program $tavomi
rm -f "$frames_log"

# The same menu with the track synthesised live, as before the build recorded the tracks: a copy
# of the program folder without its recordings.
live_suite=$(mktemp -d)
cp -a "$suite"/. "$live_suite"/
rm -rf "$live_suite/sound/rendered"
start_program Tavomi /dev/null "$live_suite"
live=$started_pid
sleep 8
live_rss=$(($(rss_kb $live) / 1024))
live_cpu=$(cpu_percent $live 60)
stop_program $live
rm -rf "$live_suite"
echo "Tavomi with the track synthesised live instead (no recordings): $live_rss MB, $live_cpu % of one core over 60 s; the recording takes $(awk -v a="$music_cpu" -v b="$live_cpu" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}') of its CPU"
echo "   method: as above, on a copy of the program folder without sound/rendered/: SDL_mixer hands Toheart.mid to FluidSynth with the General MIDI sound font"

