/*
 * Measures and captures the mixed output of SDL_mixer while a music file plays. playThroughMixer
 * opens the programs' MixerDevice and installs a post-mix Tap that hands each mixed block to a
 * caller's sink on the audio thread. Meanwhile the calling thread polls until the music ends or
 * the sink asks to stop. measureMusic feeds that stream to a Meter for peak, clipping and gated
 * RMS, and can keep a leading stretch. renderMusic keeps the samples, and compareRenderings
 * compares two renderings by overall RMS and by octave-band levels.
 */
#include "tools/musiclevel/musiclevel.h"

#include "shared/services/audio/mixerdevice.h"

#include <QFile>
#include <QThread>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace suite {
namespace {

// 16-bit full scale: a sample of magnitude 16384 is about -6 dBFS.
constexpr double fullScale = 32768.0;
constexpr double blockSeconds = 0.4;
// Blocks quieter than this stay out of the RMS, so silences before, between and after pieces do
// not pull it down.
constexpr double silentBlockDbfs = -60;

// -200 stands in for the -infinity of silence.
double dbfs(double amplitude) { return amplitude > 0 ? 20 * std::log10(amplitude / fullScale) : -200; }

// Sums the mixed stream, up to a frame limit.
class Meter {
public:
    Meter(int frequency, int channels, long long maxFrames)
        : frequency_(frequency), channels_(channels), maxFrames_(maxFrames),
          blockFrames_(std::lround(blockSeconds * frequency))
    {
    }

    // Consumes whole frames only, so a trailing partial frame in count is dropped. Returning false
    // once maxFrames frames are counted tells the sink to stop.
    bool add(const Sint16* samples, int count)
    {
        for (int i = 0; i + channels_ <= count && frames_ < maxFrames_; i += channels_) {
            for (int c = 0; c < channels_; ++c) {
                const int s = samples[i + c];
                const int magnitude = std::abs(s);
                // The strict comparison keeps the first frame that reaches the peak.
                if (magnitude > peak_) {
                    peak_ = magnitude;
                    peakFrame_ = frames_;
                }
                if (s >= 32767 || s <= -32768)
                    ++clipped_;
                blockSquares_ += double(s) * s;
            }
            ++frames_;
            // At 44100 Hz a block is lround(0.4 × 44100) = 17640 frames. A last block left
            // unfilled is never closed, so it is not counted in the RMS.
            if (++blockFill_ == blockFrames_)
                closeBlock();
        }
        return frames_ < maxFrames_;
    }

    MusicLevel level() const
    {
        MusicLevel level;
        level.seconds = double(frames_) / frequency_;
        level.peakDbfs = dbfs(peak_);
        level.peakAtSeconds = double(peakFrame_) / frequency_;
        // RMS over the sounding blocks only.
        level.rmsDbfs = soundingSamples_ > 0 ? dbfs(std::sqrt(soundingSquares_ / double(soundingSamples_))) : -200;
        level.fullScale = clipped_;
        return level;
    }

private:
    void closeBlock()
    {
        // For a stereo block at 44100 Hz this is 35280 samples.
        const long long samples = blockFill_ * channels_;
        if (dbfs(std::sqrt(blockSquares_ / double(samples))) > silentBlockDbfs) {
            soundingSquares_ += blockSquares_;
            soundingSamples_ += samples;
        }
        blockSquares_ = 0;
        blockFill_ = 0;
    }

    const int frequency_;
    const int channels_;
    const long long maxFrames_;
    const long long blockFrames_;
    long long frames_ = 0;
    int peak_ = 0;
    long long peakFrame_ = 0;
    long long clipped_ = 0;
    double blockSquares_ = 0;
    long long blockFill_ = 0;
    double soundingSquares_ = 0;
    long long soundingSamples_ = 0;
};

// Shared between the audio thread, which runs listen, and the polling loop in playThroughMixer.
// That is why done is atomic.
struct Tap {
    const MixSink* sink;
    int frequency;
    int channels;
    std::atomic<bool> done{false};

    static void listen(void* self, Uint8* stream, int bytes)
    {
        auto* tap = static_cast<Tap*>(self);
        // bytes / 2 is the sample count, which holds because playThroughMixer accepts only
        // AUDIO_S16SYS. Once done is set, the sink is not called again.
        if (!tap->done.load() && !(*tap->sink)(reinterpret_cast<const Sint16*>(stream), bytes / 2, tap->frequency,
                                                tap->channels))
            tap->done = true;
    }
};

// RBJ band-pass (constant peak gain), one octave wide.
class BandPass {
public:
    // RBJ coefficients normalised by a0. In this form b1 is zero, so it has no field, and Q = √2
    // gives the one-octave width.
    BandPass(double centreHz, double frequency)
    {
        const double w = 2 * std::numbers::pi * centreHz / frequency;
        const double q = std::numbers::sqrt2;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2 * std::cos(w) / a0;
        a2_ = (1 - alpha) / a0;
    }
    double operator()(double x)
    {
        // Direct form I: it keeps the last two inputs and outputs.
        const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

constexpr std::array<double, 9> bandCentres{63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};

// Each band's RMS in dBFS over the first `frames` frames. The bands' filters run side by side
// over one pass of the frames: each is a chain of dependent steps, and interleaved they keep
// the processor busy while each waits on its own last result.
std::array<double, bandCentres.size()> bandLevels(const Rendering& r, size_t frames)
{
    std::array<double, bandCentres.size()> levels{};
    std::vector<BandPass> filters;
    std::vector<size_t> bands;
    for (size_t b = 0; b < bandCentres.size(); ++b) {
        // A band is kept only while its centre × 2.2 stays below the sample rate. At 22050 Hz that
        // drops only the 16 kHz band, since 8000 × 2.2 = 17600.
        if (bandCentres[b] * 2.2 > r.frequency) {
            levels[b] = -200;
            continue;
        }
        filters.emplace_back(bandCentres[b], r.frequency);
        bands.push_back(b);
    }
    std::vector<double> squares(filters.size(), 0.0);
    for (size_t f = 0; f < frames; ++f) {
        double mean = 0;
        for (int c = 0; c < r.channels; ++c)
            mean += r.samples[f * size_t(r.channels) + size_t(c)];
        // The channels' mean is filtered, so each band is measured on a mono mix.
        const double x = mean / r.channels;
        for (size_t i = 0; i < filters.size(); ++i) {
            const double y = filters[i](x);
            squares[i] += y * y;
        }
    }
    for (size_t i = 0; i < bands.size(); ++i)
        levels[bands[i]] = frames ? dbfs(std::sqrt(squares[i] / double(frames))) : -200;
    return levels;
}

double rmsDbfs(const Rendering& r, size_t frames)
{
    double squares = 0;
    // Reads the first frames frames across all channels.
    const size_t n = frames * size_t(r.channels);
    for (size_t i = 0; i < n; ++i)
        squares += double(r.samples[i]) * r.samples[i];
    return n ? dbfs(std::sqrt(squares / double(n))) : -200;
}

}  // namespace

void renderAudioOffline()
{
    // SDL's disk driver writes to /dev/null with no delay, so mixing runs as fast as the music can
    // be synthesised.
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", "/dev/null");
    qputenv("SDL_DISKAUDIODELAY", "0");
}

bool playThroughMixer(const QString& path, const MixSink& sink)
{
    const std::shared_ptr<MixerDevice> device = MixerDevice::open();
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The Tap reads the stream as native 16-bit samples, so any other format is refused.
    if (!device || !Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS)
        return false;
    Mix_Music* music = Mix_LoadMUS(QFile::encodeName(path).constData());
    if (!music)
        return false;

    // tap lives on this stack, so the post-mix hook has to be removed before the function returns.
    Tap tap{&sink, frequency, channels};
    Mix_SetPostMix(&Tap::listen, &tap);
    device->startMusic(music);
    // Polls every 5 ms until the music stops or the sink has asked to stop.
    while (Mix_PlayingMusic() && !tap.done.load())
        QThread::msleep(5);
    device->haltMusic(music);
    Mix_SetPostMix(nullptr, nullptr);  // under the mixer's lock: no call of listen after this
    Mix_FreeMusic(music);
    return true;
}

std::optional<MusicLevel> measureMusic(const QString& path, double maxSeconds, Rendering* start, double startSeconds)
{
    std::optional<Meter> meter;
    size_t startLimit = 0;
    const bool played = playThroughMixer(path, [&](const Sint16* samples, int count, int frequency, int channels) {
        // The stream's frequency and channel count are known only from the first callback, so the
        // Meter and `start` are set up there.
        if (!meter) {
            meter.emplace(frequency, channels, std::llround(maxSeconds * frequency));
            if (start) {
                *start = Rendering{frequency, channels, {}};
                // A limit in samples, not frames: 10 s at 44100 Hz stereo is 882000.
                startLimit = size_t(std::llround(std::min(startSeconds, maxSeconds) * frequency)) * size_t(channels);
            }
        }
        if (start && start->samples.size() < startLimit) {
            const size_t take = std::min(size_t(count), startLimit - start->samples.size());
            start->samples.insert(start->samples.end(), samples, samples + take);
        }
        return meter->add(samples, count);
    });
    if (!played)
        return std::nullopt;
    // A file that played without producing a single block yields an all-zero MusicLevel.
    return meter ? meter->level() : MusicLevel{};
}

std::optional<Rendering> renderMusic(const QString& path, double maxSeconds)
{
    Rendering rendering;
    size_t limit = 0;
    const bool played = playThroughMixer(path, [&](const Sint16* samples, int count, int frequency, int channels) {
        if (!rendering.frequency) {
            rendering.frequency = frequency;
            rendering.channels = channels;
            limit = size_t(std::llround(maxSeconds * frequency)) * size_t(channels);
        }
        // take never exceeds the room left under limit. Once the limit is reached, the sink
        // returns false and is not called again.
        const size_t take = std::min(size_t(count), limit - rendering.samples.size());
        rendering.samples.insert(rendering.samples.end(), samples, samples + take);
        return rendering.samples.size() < limit;
    });
    if (!played)
        return std::nullopt;
    return rendering;
}

Likeness compareRenderings(const Rendering& a, const Rendering& b)
{
    Likeness likeness;
    // Renderings that cannot be set against each other give an all-zero Likeness.
    if (a.frequency != b.frequency || a.channels != b.channels || a.channels == 0)
        return likeness;
    const size_t frames = std::min(a.samples.size(), b.samples.size()) / size_t(a.channels);
    likeness.seconds = double(frames) / a.frequency;
    likeness.rmsDifferenceDb = rmsDbfs(b, frames) - rmsDbfs(a, frames);
    const auto bandsA = bandLevels(a, frames);
    const auto bandsB = bandLevels(b, frames);
    for (size_t i = 0; i < bandCentres.size(); ++i) {
        // A band is skipped only when it is under -70 dBFS in both renderings. The worst
        // difference keeps its sign.
        if (bandsA[i] < -70 && bandsB[i] < -70)
            continue;  // nothing there to hear
        const double difference = bandsB[i] - bandsA[i];
        // Starting from 0, any nonzero difference can become the worst. On ties, the lower band is
        // kept.
        if (std::abs(difference) > std::abs(likeness.worstBandDifferenceDb)) {
            likeness.worstBandDifferenceDb = difference;
            likeness.worstBandHz = bandCentres[i];
        }
    }
    return likeness;
}

}  // namespace suite
