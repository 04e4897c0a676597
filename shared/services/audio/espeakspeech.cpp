#include "shared/services/audio/espeakspeech.h"

#include "shared/services/audio/mixerdevice.h"
#include "shared/services/audio/sdlsound.h"
#include "shared/services/audio/speechsynth.h"

namespace suite {

namespace {
constexpr int LookAgainMs = 250;
}

EspeakSpeech::EspeakSpeech(SdlSound& sound) : mixer_(sound.mixer())
{
    release_.setSingleShot(true);
    QObject::connect(&release_, &QTimer::timeout, [this] { releaseWhenDone(); });
}

EspeakSpeech::~EspeakSpeech() = default;

int EspeakSpeech::say(const QString& text, int languageId)
{
    hush();
    int rate = 0;
    const std::vector<int16_t> samples = synthesizeSpeech(text, languageId, &rate);
    if (samples.empty())
        return 0;
    const int ms = static_cast<int>(static_cast<long long>(samples.size()) * 1000 / rate);

    if (MixerDevice* device = mixer_->get()) {
        pcm_ = device->convert(samples, rate);
        if (!pcm_.empty()) {
            voice_.reset(Mix_QuickLoad_RAW(pcm_.data(), static_cast<Uint32>(pcm_.size())));
            voice_.play();
            release_.start(ms + LookAgainMs);  // a few hundred kilobytes a sentence: not kept at rest
        }
    }
    return ms;
}

void EspeakSpeech::hush()
{
    release_.stop();
    voice_.reset();
    pcm_ = {};
}

// The device may start a little late: the samples go once the channel has stopped.
void EspeakSpeech::releaseWhenDone()
{
    if (voice_.isPlaying())
        release_.start(LookAgainMs);
    else
        hush();
}

}  // namespace suite
