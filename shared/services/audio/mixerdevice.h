#pragma once
#include <QTimer>
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace suite {

// The process's one SDL_mixer output. Every holder shares it; it closes with the last one.
// SDL_mixer plays a single music at a time, so the device also knows which one it started.
class MixerDevice {
public:
    // The open device, or nullptr when there is no audio device.
    static std::shared_ptr<MixerDevice> open();
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    void startMusic(Mix_Music* music);        // replaces whatever music plays, at its volume
    bool isPlayingMusic(Mix_Music* music) const;
    void haltMusic(Mix_Music* music);         // only if that music is the one playing

    // The music volume a kind of music plays at: MIDI synthesised at the suite's gain, recordings
    // (made at that gain) unchanged.
    static constexpr int SynthesisedMusicVolume = 48;
    static constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";  // General MIDI
    static int musicVolume(Mix_MusicType type);

    // 16-bit mono PCM at the given rate, converted to the device's own format.
    std::vector<Uint8> convert(const std::vector<int16_t>& samples, int rate) const;

private:
    MixerDevice(int frequency, Uint16 format, int channels);

    int frequency_;
    Uint16 format_;
    int channels_;
    Mix_Music* startedMusic_ = nullptr;
};

// Opens the device on first use, for an SdlSound and everything it made, and closes it again
// after a few seconds of silence: an open device keeps an audio thread waking many times a
// second. Loaded waves survive the pause (they are plain buffers in the device's format, and the
// device reopens with the same one); while any music is loaded the device stays open, since
// closing it unloads the MIDI synthesiser. If the device cannot be opened at all, every later
// use stays a silent no-op.
class LazyMixer {
public:
    LazyMixer();
    MixerDevice* get();  // opens if needed; marks the device as in use
    static bool isOpen();  // whether SDL_mixer's output is open now
    void setIdleCloseMs(int ms) { idle_.setInterval(ms); }
    void musicLoaded() { ++musicCount_; }
    void musicFreed() { --musicCount_; }

private:
    void closeIfSilent();

    bool unavailable_ = false;
    int musicCount_ = 0;
    std::shared_ptr<MixerDevice> device_;
    QTimer idle_;
};

}  // namespace suite
