// Kairel's help tour: the character walks over the main window and explains each part of it.
#pragma once
#include "shared/core/assistant.h"

namespace suite::kairel {

// Asks the character for the whole tour at once; it carries the requests out in order, so any
// later Stop (another menu choice) drops the rest of the tour.
void giveHelpTour(Assistant& agent);

}  // namespace suite::kairel
