#include "sdlsoundplayer.h"

#include "mixerdevice.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace suite {

namespace {

// A standard MIDI file with all its chunks there. FluidSynth only reads the tracks once the
// music starts, too late to refuse the file, and reports a bad one on stderr.
bool isCompleteMidi(const QByteArray& data)
{
    constexpr qsizetype kChunkHead = 8;
    if (!data.startsWith("MThd") || data.size() < kChunkHead + 6)
        return false;
    const int tracks = qFromBigEndian<quint16>(data.constData() + kChunkHead + 2);
    int found = 0;
    for (qsizetype pos = 0; pos + kChunkHead <= data.size();) {
        const quint32 length = qFromBigEndian<quint32>(data.constData() + pos + 4);
        if (length > quint64(data.size() - pos - kChunkHead))
            return false;
        if (data.mid(pos, 4) == "MTrk")
            ++found;
        pos += kChunkHead + qsizetype(length);
    }
    return tracks > 0 && found >= tracks;
}

}  // namespace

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
    if (file_.isEmpty() || !QFileInfo(file_).isFile() || !mixer_->get())
        return;
    if (isMidiPath(file_))
        openMidi();
    else
        openWave();
}

void SdlSoundPlayer::openWave()
{
    chunk_.reset(Mix_LoadWAV(QFile::encodeName(file_).constData()));
}

void SdlSoundPlayer::openMidi()
{
    QFile file(file_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    midi_ = file.readAll();
    if (!isCompleteMidi(midi_) || !loadMusic())
        midi_.clear();
}

bool SdlSoundPlayer::loadMusic()
{
    SDL_RWops* rw = SDL_RWFromConstMem(midi_.constData(), static_cast<int>(midi_.size()));
    music_ = rw ? Mix_LoadMUSType_RW(rw, MUS_MID, SDL_TRUE) : nullptr;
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
