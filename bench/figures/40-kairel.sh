# Kairel: memory and idle CPU with the character up and the main window shown; the time of one
# composing of the translucent schedule window.

# At rest 8 s after start: the character and its menu bubble, its first words said.
started_ns=$(date +%s%N)
start_program Kairel
sleep "$(awk -v t="$started_ns" -v now="$(date +%s%N)" 'BEGIN {s = 8 - (now - t) / 1e9; printf "%.2f", (s > 0 ? s : 0)}')"
echo "Kairel resident memory at rest, character and its menu bubble: $(($(rss_kb "$started_pid") / 1024)) MB (target <= 36 MB)"
echo "   method: VmRSS of /proc/PID/status 8 s after start, nobody touching it; anonymous $(($(awk '/RssAnon/ {print $2}' "/proc/$started_pid/status") / 1024)) MB, files $(($(awk '/RssFile/ {print $2}' "/proc/$started_pid/status") / 1024)) MB (libraries and fonts)"
stop_program "$started_pid"

# Kairel starts with the character and its menu bubble; the bubble's "일정관리" opens the main
# window through the splash (2.5 s + 2.5 s).
# Kairel reports the CPU of each of the character's frames on stderr when asked to.
kairel_frames=$(mktemp)
TAVOMI_FRAME_STATS=1 start_program Kairel "$kairel_frames"
kairel=$started_pid
read -r _ _ bubble_w bubble_h < <(place_px kairel KairelMenu Window)
read -r button_x button_y button_w button_h < <(place_px kairel KairelMenu asAssisPopup2)  # "일정관리"
read -r _ _ main_w _ < <(place_px kairel KairelMain Window)
sleep 2
bubble=$(for w in $(xdotool search --onlyvisible --pid "$kairel"); do
    [ "$(xdotool getwindowgeometry "$w" | awk '/Geometry/ {print $2}')" = "${bubble_w}x$bubble_h" ] && echo "$w"; done | head -1)
[ -n "$bubble" ] && xdotool mousemove --window "$bubble" $((button_x + button_w / 2)) $((button_y + button_h / 2)) click 1
# The splash, then the character's announcement and its "Alert" run out before measuring.
sleep 12
shown=$(for w in $(xdotool search --onlyvisible --pid "$kairel"); do xdotool getwindowgeometry "$w" | awk '/Geometry/ {print $2}'; done | grep -c "^${main_w}x" || true)
echo "Kairel resident memory, main window shown: $(($(rss_kb $kairel) / 1024)) MB (target <= 70 MB)"
echo "   method: VmRSS of /proc/PID/status 14 s after start, 12 s after opening: splash gone, main window shown ($shown), character at rest, sound layer open"
first=$(($(wc -l <"$kairel_frames") + 1))
echo "Kairel idle CPU, main window shown: $(cpu_percent $kairel 60) % of one core over 60 s (target <= 0.2 %)"
echo "   method: CPU time of all threads 60 s apart (their schedstat, or the process total of /proc/PID/stat when a thread ended meanwhile); the clock ticks every second and the character blinks now and then, nobody touching them"
frames=$(tail -n +"$first" "$kairel_frames" | awk '/^character frame .*: [0-9.]+ ms CPU/ {print $(NF-2)}')
echo "Kairel's character at rest, CPU per frame of its blinks: median $(echo "$frames" | median) ms, max $(echo "$frames" | sort -n | tail -1) ms over $(echo "$frames" | grep -c .) frames (target <= 2 ms)"
echo "   method: TAVOMI_FRAME_STATS=1, as for Tavomi's, in the same 60 s"
stop_program "$kairel"
rm -f "$kairel_frames"

# One composing: the screen behind the window captured and aa.bmp blended over it.
read -r median fastest slowest size < <("$build/bench/compose_bench" "$suite" 21)
echo "Schedule window, one composing: $median ms, median of 21 (min $fastest, max $slowest; $size px)"
echo "   method: bench/composebench.cpp grabs the screen behind a $size window and blends \\image\\aa.bmp over it, 21 times"
