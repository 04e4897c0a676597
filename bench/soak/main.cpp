// One hour of simulated play of each game's round and of Kairel's alarms, as fast as the CPU
// allows: soak SUITE_DIR [SEED] [MINUTES] (60 minutes unless told, a day at most).
//
// The rounds need no clock: their timers are simulated here, ticking by the table of the screen's
// timers each round keeps (a new interval or a timer enabled again starts its count afresh, an
// interval of 0 never ticks, timers due together tick in the order the screen made them), and
// the time jumps straight to the next tick or the next move of the player. The player is drawn
// from a seeded generator: words typed right and wrong, blanks, games started again when they
// end, difficulties changed between games, boxes closed after a while. After every tick and move
// the round's invariants are checked; the first that breaks ends the run with a message and a
// non-zero exit. For each game it prints the simulated and the real time, the ticks, and the
// resident memory at the start, half way and at the end.
//
// Each game's soak is a unit of its own (acidrainsoak.cpp, warsoak.cpp, wordcatchsoak.cpp,
// racesoak.cpp, kairelsoak.cpp); they share the simulated time (soakdriver.h) and the player at
// the keyboard (typist.h).
#include "bench/soak/soaks.h"
#include "shared/core/text/itemreader.h"
#include "shared/core/text/programfolder.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    using namespace suite;
    using namespace suite::soak;
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SUITE_DIR [SEED] [MINUTES]\n", argv[0]);
        return 2;
    }
    setProgramFolder(QString::fromLocal8Bit(argv[1]));
    const quint64 seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    // At most a day: Kairel's alarms come round again the next day at the same clock text.
    const Ms hour = (argc > 3 ? std::clamp(std::atoi(argv[3]), 1, 24 * 60) : 60) * Ms(60000);

    // The lists the games read from the program folder.
    const WordList korean(readItems(QStringLiteral("\\txt\\타자글.txt"), 200));
    const WordList english(readItems(QStringLiteral("\\txt\\타자영문.txt"), 100));
    if (korean.isEmpty() || english.isEmpty()) {
        std::fprintf(stderr, "soak: no word lists in %s/txt\n", argv[1]);
        return 2;
    }

    try {
        print(soakAcidRain(seed, korean, english, hour), seed);
        print(soakWar(seed, korean, hour), seed);
        print(soakWordCatch(seed, korean, hour), seed);
        print(soakRace(seed, korean, hour), seed);
        print(soakKairelAlarms(seed, hour), seed);
    } catch (const Fault& fault) {
        std::printf("Soak FAULT: %s (seed %llu)\n", fault.what(), static_cast<unsigned long long>(seed));
        std::fprintf(stderr, "soak: FAULT: %s (seed %llu)\n", fault.what(), static_cast<unsigned long long>(seed));
        return 1;
    }
    return 0;
}
