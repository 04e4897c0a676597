/*
 * Builds a format 1 Standard MIDI File as a byte string from a Score: a header chunk, a tempo
 * track carrying the title, time signature and tempo, then one track per part. Each track is first
 * gathered as Events with absolute ticks, and track() sorts them and turns them into a delta-timed
 * MTrk chunk that ends at the score's length. Note times come from walking score.play in order:
 * each section starts where the previous one ended, and each voice's phrases are laid end to end
 * from that start.
 */
#include "tools/midi/smfwriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace suite {
namespace {

constexpr int accent = 6;  // added to the first note of a bar
// Controller 91 value sent on every part's channel at tick 0.
constexpr int reverb = 40;

// One timed message, with bytes holding the whole message but not its delta time. Because
// note-offs sort first, a key that ends and starts again on the same tick is released before it is
// struck, not right after.
struct Event {
    int tick;
    int order;  // at one tick: note-offs, then settings, then note-ons
    std::string bytes;
};

// Writes the low `bytes` bytes of value, most significant first; be(6, 4) gives 00 00 00 06.
std::string be(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// MIDI variable-length quantity: seven bits per byte, high groups first, with 0x80 set on every
// byte but the last. For 200, the last byte is 0x48, then 0x81 is inserted in front, giving 81 48.
std::string varLength(std::uint32_t value)
{
    std::string out(1, static_cast<char>(value & 0x7F));
    while (value >>= 7)
        out.insert(out.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    return out;
}

std::string meta(int type, const std::string& data)
{
    return std::string{'\xFF', static_cast<char>(type)} + varLength(std::uint32_t(data.size())) + data;
}

std::string channelMessage(int status, int channel, int a, int b)
{
    return std::string{static_cast<char>(status | channel), static_cast<char>(a), static_cast<char>(b)};
}

// stable_sort keeps insertion order among events with equal tick and order. End-of-track is
// appended after sorting, at `end`, so it follows everything sorted before it.
std::string track(std::vector<Event> events, int end)
{
    std::stable_sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
        return x.tick != y.tick ? x.tick < y.tick : x.order < y.order;
    });
    events.push_back({end, 3, meta(0x2F, {})});
    std::string body;
    int at = 0;
    for (const Event& e : events) {
        body += varLength(std::uint32_t(e.tick - at)) + e.bytes;
        at = e.tick;
    }
    return "MTrk" + be(std::uint32_t(body.size()), 4) + body;
}

std::string tempoTrack(const Score& score)
{
    // Tempo meta holds microseconds per quarter; a tempo of 120 gives 500000, written in three
    // bytes.
    const auto microseconds = std::uint32_t(std::lround(60'000'000.0 / score.tempo));
    int unitPower = 0;
    // The signature stores the beat unit as a power of two: 8 gives 3. A unit that is not a power
    // of two rounds up to the next one.
    while ((1 << unitPower) < score.beatUnit)
        ++unitPower;
    const std::string signature{static_cast<char>(score.beats), static_cast<char>(unitPower), 24, 8};
    return track({{0, 1, meta(0x03, score.title)}, {0, 1, meta(0x58, signature)}, {0, 1, meta(0x51, be(microseconds, 3))}},
                 score.length());
}

std::string partTrack(const Score& score, int index)
{
    const Part& part = score.parts[size_t(index)];
    const int ch = part.channel;
    std::vector<Event> events = {
        {0, 1, meta(0x03, part.name)},
        {0, 1, channelMessage(0xB0, ch, 7, 127)},  // volume
        {0, 1, channelMessage(0xB0, ch, 11, 127)}, // expression
        {0, 1, channelMessage(0xB0, ch, 10, part.pan)},
        {0, 1, channelMessage(0xB0, ch, 91, reverb)},
    };
    // Starting at -1 makes the part's first voice always send a program change; later voices send
    // one only when the program differs. Percussion parts never send one.
    int program = -1;
    // Advances through every played section, even those where this part has no voice, so its notes
    // stay aligned with the other tracks.
    int sectionStart = 0;
    for (const std::string& name : score.play) {
        const Section& section = score.sections.at(name);
        for (const Voice& voice : section.voices) {
            if (voice.part != index)
                continue;
            if (voice.program != program && !part.percussion) {
                program = voice.program;
                events.push_back({sectionStart, 1, std::string{static_cast<char>(0xC0 | ch), static_cast<char>(program)}});
            }
            const int shift = part.percussion ? 0 : 12 * voice.octave;
            int at = sectionStart;
            for (const std::string& phraseName : voice.phrases) {
                for (const Note& note : score.phrases.at(phraseName).notes) {
                    // The accent goes to notes whose offset from the section start is a whole
                    // number of bars.
                    const int onBeat = (at - sectionStart) % score.barLength() == 0 ? accent : 0;
                    // FluidSynth's attenuation goes with 40 log10(velocity), so scaling every
                    // velocity alike lowers the whole track by the same number of dB.
                    const int velocity = std::clamp(int(std::lround((voice.velocity + onBeat) * score.level / 127.0)), 1, 127);
                    // Gate is a percentage of the written length: 480 ticks at gate 90 sound for
                    // 432 ticks, and never for less than 1.
                    const int sounding = std::max(1, note.length * part.gate / 100);
                    for (int k : note.keys) {
                        events.push_back({at, 2, channelMessage(0x90, ch, k + shift, velocity)});
                        events.push_back({at + sounding, 0, channelMessage(0x80, ch, k + shift, 64)});
                    }
                    at += note.length;
                }
            }
        }
        sectionStart += section.length;
    }
    return track(std::move(events), score.length());
}

}  // namespace

std::string writeSmf(const Score& score)
{
    // Header: chunk length 6, format 1, the parts plus the tempo track, and ticksPerQuarter as the
    // division.
    std::string out = "MThd" + be(6, 4) + be(1, 2) + be(std::uint32_t(score.parts.size() + 1), 2) + be(ticksPerQuarter, 2);
    out += tempoTrack(score);
    for (size_t i = 0; i < score.parts.size(); ++i)
        out += partTrack(score, int(i));
    return out;
}

}  // namespace suite
