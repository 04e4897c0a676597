#pragma once
#include "shared/core/sound.h"
#include "shared/services/audio/chunkvoice.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace suite {

class LazyMixer;

// One open file at a time: a wave as a chunk on its own channel, or a MIDI as the mixer's one
// music. A sound that is not sounding starts from its beginning when played.
class SdlSoundPlayer : public SoundPlayer {
public:
    explicit SdlSoundPlayer(std::shared_ptr<LazyMixer> mixer);
    ~SdlSoundPlayer() override;

    void setFile(const QString& path) override;
    void open() override;
    void play() override;
    void prev() override;
    void close() override;

    bool isOpen() const;
    bool isPlaying() const;
    // The build's recording of the open MIDI file plays in its place; empty while synthesised.
    QString recording() const { return recording_; }
    int channel() const { return chunk_.channel(); }  // the wave's channel while it sounds, else -1

private:
    static bool isMidiPath(const QString& path);
    void openWave();
    void openMidi();
    // From the recording, or else midi_. SDL_mixer cannot rewind FluidSynth music and a halted
    // one resumes where it stopped, so every restart loads it afresh.
    bool loadMusic();
    void freeMusic();

    std::shared_ptr<LazyMixer> mixer_;  // first: outlives the chunk and music freed below
    QString file_;
    ChunkVoice chunk_;
    QByteArray midi_;
    QString recording_;
    Mix_Music* music_ = nullptr;
    bool musicAtStart_ = false;
};

}  // namespace suite
