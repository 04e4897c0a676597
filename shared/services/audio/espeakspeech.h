#pragma once
#include "shared/core/speech.h"
#include "shared/services/audio/chunkvoice.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace suite {

class LazyMixer;
class SdlSound;

// The character's voice: espeak-ng synthesises the whole text, the SdlSound's mixer plays it
// as a chunk beside the effects and the music.
class EspeakSpeech : public Speech {
public:
    explicit EspeakSpeech(SdlSound& sound);
    ~EspeakSpeech() override;

    // The utterance's length in ms; it is the length even when no audio device plays it.
    int say(const QString& text, int languageId) override;
    void hush() override;

    bool isSpeaking() const { return voice_.isPlaying(); }

private:
    std::shared_ptr<LazyMixer> mixer_;
    std::vector<Uint8> pcm_;  // the playing chunk's samples, kept until the next say or hush
    ChunkVoice voice_;        // after pcm_: freed before it
};

}  // namespace suite
