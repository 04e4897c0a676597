#pragma once
#include <cstdint>
#include <vector>

namespace suite {

// A mono sound being drawn: voices are added at a time, then the whole is levelled and faded.
class Mix {
public:
    static constexpr int rate = 44100;

    explicit Mix(double seconds);

    // A struck, bell-like note: soft attack, exponential decay, a few harmonics that die sooner
    // than the fundamental. Silent again by start + length.
    void bell(double start, double frequency, double length, double level);
    // A short noise burst, for the body of a click.
    void tick(double start, double length, double level);

    // Peak at -3 dBFS, short fades at both ends so the sound starts and stops without a click.
    std::vector<std::int16_t> finish() const;

private:
    std::vector<double> m_samples;
};

}  // namespace suite
