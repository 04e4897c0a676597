# Start to the first window of each program against a bare Qt window (bench/barewindow.cpp:
# QApplication and one shown QWidget), all measured alike and taking turns, so the machine's
# load weighs on each the same.

# Portavo shows its launcher only on a machine not yet marked as prepared; with the flag set it
# hands over to Kairel and shows nothing. Its own window is measured in a copy of the folder, so
# the real flag stays as it is.
start_folder=$(mktemp -d)
cp -r "$suite"/. "$start_folder"
printf '0\r\n' >"$start_folder/체크.txt"

start_names=(bare Tavomi Kairel Portavo)
start_paths=("$build/bench/barewindow" "$suite/Tavomi" "$suite/Kairel" "$start_folder/Portavo")
declare -A start_wall start_cpu
for i in "${!start_names[@]}"; do  # warm caches
    "$build/bench/mapwatch" 5000 "${start_paths[$i]}" >/dev/null || true
done
for _ in $(seq 9); do
    for i in "${!start_names[@]}"; do
        read -r wall cpu < <("$build/bench/mapwatch" -c 5000 "${start_paths[$i]}" || echo "5000 0")
        start_wall[${start_names[$i]}]+="$wall"$'\n'
        start_cpu[${start_names[$i]}]+="$cpu"$'\n'
    done
done
start_median() { printf '%s' "$1" | median; }
start_range() { printf '%s' "$1" | sort -n | sed -n '1p;$p' | paste -sd' ' | awk '{printf "min %s, max %s", $1, $2}'; }
bare_wall=$(start_median "${start_wall[bare]}")
bare_cpu=$(start_median "${start_cpu[bare]}")
echo "Bare Qt window start to shown: $bare_wall ms, median of 9 runs ($(start_range "${start_wall[bare]}")); $bare_cpu ms of CPU"
echo "   method: bench/mapwatch -c forks bench/barewindow and waits for the first MapNotify on the root window, then reads the CPU time of the child's threads (schedstat); the four programs take turns, nine rounds, warm caches"
for name in Tavomi Kairel Portavo; do
    wall=$(start_median "${start_wall[$name]}")
    cpu=$(start_median "${start_cpu[$name]}")
    case $name in
        Tavomi) shown="splash" ;;
        Kairel) shown="character" ;;
        Portavo) shown="launcher" ;;
    esac
    echo "$name start to $shown shown: $wall ms, median of 9 runs ($(start_range "${start_wall[$name]}")), $(awk -v a="$wall" -v b="$bare_wall" 'BEGIN {printf "%.2f", a / b}') × the bare window's $bare_wall ms (target <= 1.3 ×); CPU $cpu ms, $(awk -v a="$cpu" -v b="$bare_cpu" 'BEGIN {printf "%.2f", a / b}') × the bare window's"
done
echo "   method: as for the bare window, in the same rounds; Portavo from a copy of the program folder with the flag file at 0"
rm -rf "$start_folder"
