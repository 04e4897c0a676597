#pragma once
#include "shared/core/assistant.h"
#include "shared/core/clock.h"
#include "shared/core/dialogs.h"
#include "shared/core/programs.h"
#include "shared/core/random.h"
#include "shared/core/sound.h"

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
