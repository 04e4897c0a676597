/*
 * Builds the whole RIFF WAVE file in memory and writes it in one go: a 44-byte header, then each
 * sample as a little-endian 16-bit value. put writes every multi-byte field.
 */
#include "tools/wav/wavfile.h"

#include <fstream>

namespace suite {
namespace {

// RIFF fields are little-endian whatever the host.
void put(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

bool writeWav(const std::string& path, const std::vector<std::int16_t>& samples, int rate)
{
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size counts everything after this field: the 36 header bytes that follow, plus the
    // data.
    put(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);                                   // fmt chunk size
    put(out, 1, 2);                                    // PCM
    put(out, 1, 2);                                    // mono
    put(out, static_cast<std::uint32_t>(rate), 4);
    put(out, static_cast<std::uint32_t>(rate) * 2, 4); // bytes per second
    put(out, 2, 2);                                    // block align
    put(out, 16, 2);                                   // bits per sample
    out += "data";
    put(out, dataSize, 4);
    for (std::int16_t s : samples)
        put(out, static_cast<std::uint16_t>(s), 2);

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open or write leaves the stream in a failed state, so flush makes the result false.
    return static_cast<bool>(file.flush());
}

}  // namespace suite
