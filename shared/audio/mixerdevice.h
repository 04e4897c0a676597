#pragma once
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

    void startMusic(Mix_Music* music);        // replaces whatever music plays
    bool isPlayingMusic(Mix_Music* music) const;
    void haltMusic(Mix_Music* music);         // only if that music is the one playing

    // 16-bit mono PCM at the given rate, converted to the device's own format.
    std::vector<Uint8> convert(const std::vector<int16_t>& samples, int rate) const;

private:
    MixerDevice(int frequency, Uint16 format, int channels);

    int frequency_;
    Uint16 format_;
    int channels_;
    Mix_Music* startedMusic_ = nullptr;
};

// Opens the device on first use, for an SdlSound and everything it made. One try only: without
// a device every later use stays a silent no-op.
class LazyMixer {
public:
    MixerDevice* get();

private:
    bool tried_ = false;
    std::shared_ptr<MixerDevice> device_;
};

}  // namespace suite
