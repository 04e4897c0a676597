#pragma once
#include "assistant.h"
#include "clock.h"
#include "dialogs.h"
#include "programs.h"
#include "random.h"
#include "sound.h"

namespace suite {

// What a screen is handed: every service it may call. main() wires the real ones; tests wire
// doubles from tests/support/.
struct Services {
    Assistant& assistant;
    Sound& sound;
    Dialogs& dialogs;
    Clock& clock;
    Random& random;
    Programs& programs;
};

}  // namespace suite
