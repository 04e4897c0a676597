#pragma once
// The programs' sound and voice, from the audio module loaded on first need.
#include "shared/core/sound.h"
#include "shared/core/speech.h"

#include <QString>

#include <memory>

namespace suite {

class AudioServices;

// Sound and Speech of the audio module (audio/audiomodule.h), which is loaded only when a player
// first opens a file or the voice first speaks: making players and the start of a program cost
// nothing of SDL, FluidSynth or espeak-ng, so the first window shows without waiting for their
// libraries. Without the module (missing, unreadable, not ours) the players and the voice are
// silent and say() returns 0, as with a missing audio device.
class DeferredAudio : public Sound, public Speech {
public:
    // The module beside the program: libsuite_audio.so in programFolder().
    DeferredAudio();
    explicit DeferredAudio(const QString& modulePath);
    ~DeferredAudio() override;

    std::unique_ptr<SoundPlayer> newPlayer(const QString& name) override;
    int say(const QString& text, int languageId) override;
    void hush() override;

    bool isLoaded() const;  // the module has been loaded (or tried)

    class Module;  // the loaded module's services, shared with the players

private:
    std::shared_ptr<Module> module_;
};

}  // namespace suite
