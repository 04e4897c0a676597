#include "shared/services/audio/mixerdevice.h"

namespace suite {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kMixChannels = 32;
constexpr int kIdleCloseMs = 3000;  // several effects, the speech and their overlaps

}  // namespace

std::shared_ptr<MixerDevice> MixerDevice::open()
{
    static std::weak_ptr<MixerDevice> shared;
    if (auto device = shared.lock())
        return device;

    // SDL would otherwise catch SIGINT and SIGTERM for an event loop we don't run, and the
    // program could no longer be ended by them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    // FluidSynth reads the sound font list when the first MIDI loads.
    Mix_SetSoundFonts(SoundFont);
    Mix_Init(MIX_INIT_MID | MIX_INIT_MP3);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_Quit();
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kMixChannels);

    std::shared_ptr<MixerDevice> device(new MixerDevice(frequency, format, channels));
    shared = device;
    return device;
}

MixerDevice::MixerDevice(int frequency, Uint16 format, int channels)
    : frequency_(frequency), format_(format), channels_(channels)
{
}

MixerDevice::~MixerDevice()
{
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_Quit();
}

void MixerDevice::startMusic(Mix_Music* music)
{
    Mix_VolumeMusic(musicVolume(Mix_GetMusicType(music)));
    if (Mix_PlayMusic(music, 0) == 0)
        startedMusic_ = music;
}

bool MixerDevice::isPlayingMusic(Mix_Music* music) const
{
    return music && music == startedMusic_ && Mix_PlayingMusic();
}

void MixerDevice::haltMusic(Mix_Music* music)
{
    if (music && music == startedMusic_) {
        Mix_HaltMusic();
        startedMusic_ = nullptr;
    }
}

int MixerDevice::musicVolume(Mix_MusicType type)
{
    // SDL_mixer turns the music volume into FluidSynth's gain (1.2 at 128; FluidSynth's own
    // default of 0.2 is too quiet). At 48 the thinnest background track, at its full level,
    // sounds about -22 dBFS RMS; every other track's own level (data/music) brings it to the
    // same, which keeps each peak 5 dB or more under full scale, room for effects and the voice.
    // A recording of a track was made at that gain, so it plays as it is.
    return type == MUS_MID ? SynthesisedMusicVolume : MIX_MAX_VOLUME;
}

std::vector<Uint8> MixerDevice::convert(const std::vector<int16_t>& samples, int rate) const
{
    std::vector<Uint8> out;
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, 1, rate, format_,
                                                 static_cast<Uint8>(channels_), frequency_);
    if (!stream)
        return out;
    const int inBytes = static_cast<int>(samples.size() * sizeof(int16_t));
    if (SDL_AudioStreamPut(stream, samples.data(), inBytes) == 0
        && SDL_AudioStreamFlush(stream) == 0) {
        out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        const int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
        out.resize(static_cast<size_t>(got > 0 ? got : 0));
    }
    SDL_FreeAudioStream(stream);
    return out;
}

LazyMixer::LazyMixer()
{
    idle_.setSingleShot(true);
    idle_.setInterval(kIdleCloseMs);
    QObject::connect(&idle_, &QTimer::timeout, [this] { closeIfSilent(); });
}

MixerDevice* LazyMixer::get()
{
    if (!device_ && !unavailable_) {
        device_ = MixerDevice::open();
        unavailable_ = !device_;
    }
    if (device_)
        idle_.start();
    return device_.get();
}

bool LazyMixer::isOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) > 0; }

void LazyMixer::closeIfSilent()
{
    if (!device_)
        return;
    if (musicCount_ > 0 || Mix_Playing(-1) > 0 || Mix_PlayingMusic()) {
        idle_.start();
        return;
    }
    device_.reset();
}

}  // namespace suite
