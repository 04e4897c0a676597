#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace suite {

// Writes mono 16-bit PCM samples as a RIFF WAVE file; false when the file cannot be written.
bool writeWav(const std::string& path, const std::vector<std::int16_t>& samples, int rate);

}  // namespace suite
