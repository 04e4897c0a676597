/*
 * Maps the forms' command strings onto the player's calls; the match is exact and case-sensitive,
 * so "Play" or an empty name does nothing.
 */
#include "shared/core/sound.h"

namespace suite {

void SoundPlayer::command(const QString& name)
{
    if (name == QLatin1String("open"))
        open();
    else if (name == QLatin1String("play"))
        play();
    else if (name == QLatin1String("prev"))
        prev();
    else if (name == QLatin1String("close"))
        close();
}

}  // namespace suite
