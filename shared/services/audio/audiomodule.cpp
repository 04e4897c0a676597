// The audio module's entry: SDL_mixer players and the espeak-ng voice.
#include "shared/services/audio/audiomodule.h"

#include "shared/services/audio/espeakspeech.h"
#include "shared/services/audio/sdlsound.h"

namespace suite {
namespace {

class RealAudio : public AudioServices {
public:
    Sound& sound() override { return sound_; }
    Speech& speech() override { return speech_; }

private:
    SdlSound sound_;
    EspeakSpeech speech_{sound_};  // after sound_: hushed and gone before the mixer
};

}  // namespace
}  // namespace suite

extern "C" Q_DECL_EXPORT suite::AudioServices* suite_make_audio()
{
    return new suite::RealAudio;
}
