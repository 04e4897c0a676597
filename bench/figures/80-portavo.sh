# Portavo: memory and idle CPU with the launcher and the notice shown (its start: 05-start.sh).

# The launcher shows only on a machine not yet marked as prepared: a copy of the program folder
# with the flag file at 0, so the real flag stays as it is.
portavo_folder=$(mktemp -d)
cp -r "$suite"/. "$portavo_folder"
printf '0\r\n' >"$portavo_folder/체크.txt"
start_program Portavo "" "$portavo_folder"
portavo=$started_pid
sleep 3
echo "Portavo resident memory, launcher and notice shown: $(($(rss_kb $portavo) / 1024)) MB"
echo "   method: VmRSS of /proc/PID/status 3 s after start"
echo "Portavo idle CPU, launcher shown: $(cpu_percent $portavo 30) % of one core over 30 s"
echo "   method: CPU time of all threads 30 s apart; the dialogue line keeps running below the window's edge (letters every 200 ms, shades every 30 ms), nobody touching the window"
stop_program "$portavo"
rm -rf "$portavo_folder"
