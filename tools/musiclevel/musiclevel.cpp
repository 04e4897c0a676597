#include "tools/musiclevel/musiclevel.h"

#include "shared/services/audio/mixerdevice.h"

#include <QThread>
#include <atomic>
#include <cmath>
#include <cstdlib>

namespace suite {
namespace {

constexpr double fullScale = 32768.0;
constexpr double blockSeconds = 0.4;
constexpr double silentBlockDbfs = -60;

double dbfs(double amplitude) { return amplitude > 0 ? 20 * std::log10(amplitude / fullScale) : -200; }

// Sums the mixed stream in the audio thread, up to a frame limit.
class Meter {
public:
    Meter(int frequency, int channels, long long maxFrames)
        : frequency_(frequency), channels_(channels), maxFrames_(maxFrames),
          blockFrames_(std::lround(blockSeconds * frequency))
    {
    }

    static void listen(void* self, Uint8* stream, int bytes)
    {
        static_cast<Meter*>(self)->add(reinterpret_cast<const Sint16*>(stream), bytes / 2);
    }

    bool full() const { return frames_.load() >= maxFrames_; }

    MusicLevel level() const
    {
        MusicLevel level;
        level.seconds = double(frames_.load()) / frequency_;
        level.peakDbfs = dbfs(peak_);
        level.peakAtSeconds = double(peakFrame_) / frequency_;
        level.rmsDbfs = soundingSamples_ > 0 ? dbfs(std::sqrt(soundingSquares_ / double(soundingSamples_))) : -200;
        level.fullScale = clipped_;
        return level;
    }

private:
    void add(const Sint16* samples, int count)
    {
        for (int i = 0; i + channels_ <= count && frames_.load() < maxFrames_; i += channels_) {
            for (int c = 0; c < channels_; ++c) {
                const int s = samples[i + c];
                const int magnitude = std::abs(s);
                if (magnitude > peak_) {
                    peak_ = magnitude;
                    peakFrame_ = frames_.load();
                }
                if (s >= 32767 || s <= -32768)
                    ++clipped_;
                blockSquares_ += double(s) * s;
            }
            ++frames_;
            if (++blockFill_ == blockFrames_)
                closeBlock();
        }
    }

    void closeBlock()
    {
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
    std::atomic<long long> frames_{0};
    int peak_ = 0;
    long long peakFrame_ = 0;
    long long clipped_ = 0;
    double blockSquares_ = 0;
    long long blockFill_ = 0;
    double soundingSquares_ = 0;
    long long soundingSamples_ = 0;
};

}  // namespace

void renderAudioOffline()
{
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", "/dev/null");
    qputenv("SDL_DISKAUDIODELAY", "0");
}

std::optional<MusicLevel> measureMusic(const QString& path, double maxSeconds)
{
    const std::shared_ptr<MixerDevice> device = MixerDevice::open();
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!device || !Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS)
        return std::nullopt;
    Mix_Music* music = Mix_LoadMUS(path.toLocal8Bit().constData());
    if (!music)
        return std::nullopt;

    Meter meter(frequency, channels, std::llround(maxSeconds * frequency));
    Mix_SetPostMix(&Meter::listen, &meter);
    device->startMusic(music);
    while (Mix_PlayingMusic() && !meter.full())
        QThread::msleep(5);
    device->haltMusic(music);
    Mix_SetPostMix(nullptr, nullptr);  // under the mixer's lock: no call of listen after this
    Mix_FreeMusic(music);
    return meter.level();
}

}  // namespace suite
