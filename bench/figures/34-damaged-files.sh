# Damaged files in the program folder: the peak memory one read of each adds, beside that of the
# intact file, and the time the read takes (what stands between a click on "GO" or "점수보기"
# and the answer). Targets: under 50 MB more than the intact file, under 0.5 s.

damaged_folder=$(mktemp -d)
"$build/bench/readbench" make "$damaged_folder"
# damaged_figure LABEL list|scores FILE INTACT_KB: prints one line
damaged_figure() {
    local kb ms kept
    read -r kb ms kept < <("$build/bench/readbench" read "$2" "$3")
    echo "Reading $1: peak +${kb} kB ($((kb - $4)) kB more than intact), ${ms} ms; first item or name kept: $kept characters"
}
read -r list_kb list_ms _ < <("$build/bench/readbench" read list "$suite/txt/타자글.txt")
read -r table_kb table_ms _ < <("$build/bench/readbench" read scores "$suite/xkwk.txt")
echo "Reading the intact word list (200 words): peak +${list_kb} kB, ${list_ms} ms; the intact score table: peak +${table_kb} kB, ${table_ms} ms"
damaged_figure "a 30 MB word list of one item (words apart by blanks only)" list "$damaged_folder/one-item.txt" "$list_kb"
damaged_figure "30 MB of random bytes as the word list" list "$damaged_folder/random.txt" "$list_kb"
damaged_figure "a 1 GB sparse file as the word list" list "$damaged_folder/sparse.txt" "$list_kb"
damaged_figure "a 100 MB score table of one name" scores "$damaged_folder/one-name.txt" "$table_kb"
damaged_figure "a 1 GB sparse file as the score table" scores "$damaged_folder/sparse.txt" "$table_kb"
echo "   method: bench/readbench.cpp, one read a process: the peak resident memory (VmHWM, reset through /proc/self/clear_refs just before) less the resident memory before the read, and the read's wall time; files fresh in the page cache; a word list is read as Acid Rain reads its Korean list (200 items), the table as \"점수보기\" does"
rm -rf "$damaged_folder"
