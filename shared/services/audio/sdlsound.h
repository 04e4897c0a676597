#pragma once
#include "shared/core/sound.h"

#include <memory>

namespace suite {

class LazyMixer;

// Players over SDL_mixer: wave effects on mixer channels, MIDI through FluidSynth with the
// General MIDI sound font. Cheap to make: the audio device opens with the first file opened.
class SdlSound : public Sound {
public:
    SdlSound();
    ~SdlSound() override;
    std::unique_ptr<SoundPlayer> newPlayer(const QString& name) override;

    // Shared with the players and the speech; the device closes when the last holder goes.
    std::shared_ptr<LazyMixer> mixer() const { return mixer_; }

private:
    std::shared_ptr<LazyMixer> mixer_;
};

}  // namespace suite
