/*
 * Mix keeps one buffer of double samples whose size is fixed at construction. bell and tick add
 * voices into it from a start time, dropping any samples past the end. finish fades both ends,
 * scales the loudest sample to peak and converts the result to 16-bit integers. The voices and the
 * final pass all shape their envelopes with edges.
 */
#include "tools/wav/mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace suite {
namespace {

constexpr double attack = 0.006;   // s: a struck sound, but no hard edge
constexpr double release = 0.025;  // s: every voice ends at zero
// 10^(-3/20) is about 0.7079, so finish turns the loudest sample into about 23196 out of 32767.
constexpr double peak = 0.7079;    // -3 dBFS

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

// Raised-cosine rise over `rise` seconds from t = 0 and fall over `fall` seconds before `end`.
double edges(double t, double end, double rise, double fall)
{
    const double in = clamp01(t / rise);
    const double out = clamp01((end - t) / fall);
    // Each edge is 0.5(1 - cos(pi x)), so the product carries 0.25. At t = rise / 2 the rising
    // factor is 0.5.
    return 0.25 * (1 - std::cos(std::numbers::pi * in)) * (1 - std::cos(std::numbers::pi * out));
}

}  // namespace

// Truncates: the 0.06 s key effect gets 2646 samples.
Mix::Mix(double seconds) : m_samples(static_cast<size_t>(seconds * rate), 0.0) {}

void Mix::bell(double start, double frequency, double length, double level)
{
    struct Partial {
        double ratio;
        double level;
        double decay;  // fraction of the fundamental's decay time
    };
    static constexpr Partial partials[] = {{1.0, 1.0, 1.0}, {2.0, 0.32, 0.55}, {3.0, 0.14, 0.35}, {4.0, 0.06, 0.25}};
    // The fundamental falls to e^-3.5, about 3 %, by the end of length. Higher partials fall
    // faster, scaled by their decay fractions.
    const double tau = length / 3.5;
    const size_t first = static_cast<size_t>(start * rate);
    const size_t count = static_cast<size_t>(length * rate);
    for (size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
        const double t = double(i) / rate;
        double value = 0;
        for (const Partial& p : partials) {
            // Partials at or above 22050 Hz are left out, so a 6000 Hz note would lose its fourth
            // partial at 24000 Hz.
            if (frequency * p.ratio >= rate / 2.0)
                continue;
            value += p.level * std::exp(-t / (tau * p.decay)) * std::sin(2 * std::numbers::pi * frequency * p.ratio * t);
        }
        // The release edge makes each note reach zero exactly at start + length.
        m_samples[first + i] += level * edges(t, length, attack, release) * value;
    }
}

void Mix::tick(double start, double length, double level)
{
    // A fixed generator so every build draws the same click; a one-pole low-pass keeps it soft.
    std::uint32_t seed = 0x2545F491u;
    double smooth = 0;
    const size_t first = static_cast<size_t>(start * rate);
    const size_t count = static_cast<size_t>(length * rate);
    for (size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        // Keeps the top 24 bits of the state and maps them into [-1, 1).
        const double white = double(seed >> 8) / double(1u << 24) * 2 - 1;
        smooth += 0.35 * (white - smooth);
        const double t = double(i) / rate;
        // Decays with a 4 ms time constant and fades out over the second half of length.
        m_samples[first + i] += level * edges(t, length, 0.001, length * 0.5) * std::exp(-t / 0.004) * smooth;
    }
}

std::vector<std::int16_t> Mix::finish() const
{
    const double length = double(m_samples.size()) / rate;
    std::vector<double> faded(m_samples.size());
    double loudest = 0;
    for (size_t i = 0; i < m_samples.size(); ++i) {
        faded[i] = m_samples[i] * edges(double(i) / rate, length, 0.002, 0.010);
        loudest = std::max(loudest, std::abs(faded[i]));
    }
    // A silent mix gets gain 0, giving all-zero output instead of a division by zero.
    const double gain = loudest > 0 ? peak / loudest : 0;
    std::vector<std::int16_t> out(faded.size());
    for (size_t i = 0; i < faded.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(gain * faded[i] * 32767));
    return out;
}

}  // namespace suite
