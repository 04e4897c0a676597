#pragma once
#include "shared/core/speech.h"
#include "shared/services/audio/chunkvoice.h"

#include <QTimer>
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
    bool holdsSamples() const { return !pcm_.empty(); }

private:
    void releaseWhenDone();

    std::shared_ptr<LazyMixer> mixer_;
    std::vector<Uint8> pcm_;  // the playing chunk's samples, freed once it has sounded
    QTimer release_;          // looks again a little after the utterance's end
    ChunkVoice voice_;        // after pcm_: freed before it
};

}  // namespace suite
