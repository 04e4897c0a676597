#pragma once
#include "tools/midi/score.h"

#include <string>

namespace suite {

// The score as a format 1 Standard MIDI File: a tempo track, then one track per part. Every part
// starts at full channel volume and expression, the quiet synthesisers being what they are.
std::string writeSmf(const Score& score);

}  // namespace suite
