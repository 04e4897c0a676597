/*
 * Hands out players that all share one lazily opened mixer, so their effects and music play on the
 * same device.
 */
#include "shared/services/audio/sdlsound.h"

#include "shared/services/audio/mixerdevice.h"
#include "shared/services/audio/sdlsoundplayer.h"

namespace suite {

SdlSound::SdlSound() : mixer_(std::make_shared<LazyMixer>()) {}

SdlSound::~SdlSound() = default;

std::unique_ptr<SoundPlayer> SdlSound::newPlayer(const QString& /*name: a label only*/)
{
    return std::make_unique<SdlSoundPlayer>(mixer_);
}

}  // namespace suite
