#pragma once
// Each game's soak: its round (or Kairel's alarms) played for the simulated time from a seed,
// checked after every tick and move. A broken invariant throws a Fault.
#include "bench/soak/soakdriver.h"
#include "shared/core/text/wordlist.h"

namespace suite::soak {

Report soakAcidRain(quint64 seed, const WordList& korean, const WordList& english, Ms hour);
Report soakWar(quint64 seed, const WordList& words, Ms hour);
Report soakWordCatch(quint64 seed, const WordList& words, Ms hour);
Report soakRace(quint64 seed, const WordList& words, Ms hour);
Report soakKairelAlarms(quint64 seed, Ms hour);

}  // namespace suite::soak
