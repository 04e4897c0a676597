# Soak: an hour of simulated play of each game's round and of Kairel's alarms, as fast as the CPU
# allows, the rounds' invariants checked after every tick and move. For each: the real time the
# hour took, its ticks, and the resident memory at the start, half way and at the end.

# bench/soak/ (a unit per game) prints a figure line and its method line for each game; a broken
# invariant ends it with a FAULT line instead (the seed replays it).
"$build/bench/soak" "$suite" 1 60 || {
    echo "Soak: stopped with exit status $? (the line above says why)"
    echo "   method: bench/soak SUITE_DIR 1 60: seed 1, 60 simulated minutes a game"
}
