#pragma once
// The audio module (libsuite_audio.so beside the programs): the sound players and the voice.
#include "shared/core/sound.h"
#include "shared/core/speech.h"

namespace suite {

// The module's sound and voice, one of each; the voice plays through the sound's mixer.
class AudioServices {
public:
    virtual ~AudioServices() = default;
    virtual Sound& sound() = 0;
    virtual Speech& speech() = 0;
};

// The module's one entry: a new AudioServices, owned by the caller.
using MakeAudio = AudioServices* (*)();
inline constexpr char MakeAudioSymbol[] = "suite_make_audio";

}  // namespace suite
