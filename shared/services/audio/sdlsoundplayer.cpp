/*
 * Plays one file through the shared mixer: open picks a wave chunk or MIDI music by suffix, play
 * starts it from its beginning, prev halts it and close frees it. A MIDI file must pass the chunk
 * check, and the build's recording replaces it when the fingerprint matches. Each music load and
 * free is reported to the mixer, which stays open while any music is loaded.
 */
#include "shared/services/audio/sdlsoundplayer.h"

#include "shared/services/audio/midicheck.h"
#include "shared/services/audio/mixerdevice.h"
#include "shared/services/audio/renderedmusic.h"
#include "shared/services/audio/waveload.h"

#include <QFile>
#include <QFileInfo>

namespace suite {

SdlSoundPlayer::SdlSoundPlayer(std::shared_ptr<LazyMixer> mixer) : mixer_(std::move(mixer)) {}

SdlSoundPlayer::~SdlSoundPlayer()
{
    close();
}

void SdlSoundPlayer::setFile(const QString& path)
{
    file_ = path;
}

bool SdlSoundPlayer::isMidiPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("mid") || suffix == QLatin1String("midi");
}

void SdlSoundPlayer::open()
{
    close();
    // A missing file or no audio device leaves the player closed, and play and isPlaying then do
    // nothing.
    if (file_.isEmpty() || !QFileInfo(file_).isFile() || !mixer_->get())
        return;
    if (isMidiPath(file_))
        openMidi();
    else
        openWave();
}

void SdlSoundPlayer::openWave()
{
    QFile file(file_);
    if (file.open(QIODevice::ReadOnly))
        chunk_.reset(loadWave(file.readAll()));
}

void SdlSoundPlayer::openMidi()
{
    QFile file(file_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Kept in the player: synthesised music reads from this buffer through SDL_RWFromConstMem, so
    // it must outlive music_.
    midi_ = file.readAll();
    if (!isCompleteMidi(midi_)) {
        midi_.clear();
        return;
    }
    recording_ = recordingFor(file_, midi_);
    if (!recording_.isEmpty() && !loadMusic())
        recording_.clear();  // a recording that does not decode: the track is synthesised
    // Skipped when the recording loaded; a MIDI that loads neither way leaves the player closed.
    if (!music_ && !loadMusic())
        midi_.clear();
}

bool SdlSoundPlayer::loadMusic()
{
    if (!recording_.isEmpty()) {
        SDL_RWops* rw = SDL_RWFromFile(QFile::encodeName(recording_).constData(), "rb");
        music_ = rw ? Mix_LoadMUSType_RW(rw, MUS_MP3, SDL_TRUE) : nullptr;
    } else {
        SDL_RWops* rw = SDL_RWFromConstMem(midi_.constData(), static_cast<int>(midi_.size()));
        music_ = rw ? Mix_LoadMUSType_RW(rw, MUS_MID, SDL_TRUE) : nullptr;
    }
    // Freshly loaded music has not played yet, so the next play can start it without loading
    // again.
    musicAtStart_ = music_ != nullptr;
    if (music_)
        mixer_->musicLoaded();
    return music_ != nullptr;
}

void SdlSoundPlayer::freeMusic()
{
    if (!music_)
        return;
    if (MixerDevice* device = mixer_->get())
        device->haltMusic(music_);
    Mix_FreeMusic(music_);
    music_ = nullptr;
    // Balances the musicLoaded call in loadMusic, so the mixer may close for silence again.
    mixer_->musicFreed();
}

void SdlSoundPlayer::play()
{
    if (chunk_.isLoaded()) {
        if (mixer_->get())  // reopens a device closed for silence
            chunk_.play();
        return;
    }
    MixerDevice* device = music_ ? mixer_->get() : nullptr;
    if (!device || device->isPlayingMusic(music_))
        return;
    if (!musicAtStart_) {
        freeMusic();
        if (!loadMusic())
            return;
    }
    device->startMusic(music_);
    musicAtStart_ = false;
}

void SdlSoundPlayer::prev()
{
    chunk_.halt();
    if (MixerDevice* device = music_ ? mixer_->get() : nullptr)
        device->haltMusic(music_);
}

void SdlSoundPlayer::close()
{
    chunk_.reset();
    freeMusic();
    midi_.clear();
    recording_.clear();
}

bool SdlSoundPlayer::isOpen() const
{
    return chunk_.isLoaded() || music_ != nullptr;
}

bool SdlSoundPlayer::isPlaying() const
{
    if (chunk_.isLoaded())
        return chunk_.isPlaying();
    MixerDevice* device = music_ ? mixer_->get() : nullptr;
    return device && device->isPlayingMusic(music_);
}

}  // namespace suite
