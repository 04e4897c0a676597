#include "shared/services/audio/espeakspeech.h"

#include "shared/services/audio/mixerdevice.h"
#include "shared/services/audio/sdlsound.h"
#include "shared/services/audio/speechsynth.h"

namespace suite {

EspeakSpeech::EspeakSpeech(SdlSound& sound) : mixer_(sound.mixer()) {}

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
        }
    }
    return ms;
}

void EspeakSpeech::hush()
{
    voice_.reset();
    pcm_.clear();
}

}  // namespace suite
