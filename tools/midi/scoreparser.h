#pragma once
#include "tools/midi/score.h"

#include <string>

namespace suite {

// Reads a track description. Every name it uses must be declared, every bar between two bar
// lines must be full, and the parts of a section must play for the same time; the first
// mistake found is given in `error` as "line N: what".
struct ParsedScore {
    Score score;
    std::string error;
};

ParsedScore parseScore(const std::string& text);

}  // namespace suite
