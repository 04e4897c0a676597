// The main menu's background music: eight tracks, the one ticked is started over on its period.
#include "tavomi/menu/backgroundmusic.h"

#include "shared/core/text/programfolder.h"

namespace suite::tavomi {

const std::array<MusicTrack, 8> MusicTracks{{
    {QStringLiteral("\\sound\\Toheart.mid"), 175},
    {QStringLiteral("\\sound\\31.mid"), 120},
    {QStringLiteral("\\sound\\11.mid"), 155},
    {QStringLiteral("\\sound\\2-02 Ahead on Our Way Midi.mid"), 100},
    {QStringLiteral("\\sound\\12.mid"), 60},
    {QStringLiteral("\\sound\\34.mid"), 120},
    {QStringLiteral("\\sound\\Hero.mid"), 250},
    {QStringLiteral("\\sound\\Yestrday.mid"), 120},
}};

BackgroundMusic::BackgroundMusic(const std::array<SoundPlayer*, 8>& players) : players_(players) {}

void BackgroundMusic::closeAll()
{
    for (SoundPlayer* player : players_)
        player->close();
}

void BackgroundMusic::start(int track)
{
    SoundPlayer* player = players_[static_cast<size_t>(track)];
    player->setFile(dataPath(MusicTracks[static_cast<size_t>(track)].file));
    player->open();
    player->play();
}

void BackgroundMusic::load()
{
    musicState_ = 1;
    closeAll();
    for (int track = 0; track < 8; ++track)
        if (ticked(track))
            start(track);
}

void BackgroundMusic::boxClicked(int track, bool nowTicked)
{
    const auto chosen = static_cast<size_t>(track);
    ticked_[chosen] = nowTicked;
    if (!nowTicked)
        return;  // the track plays to its end and is not repeated
    for (size_t other = 0; other < players_.size(); ++other)
        if (other != chosen)
            players_[other]->close();
    start(track);
    for (size_t other = 0; other < ticked_.size(); ++other)
        if (other != chosen)
            ticked_[other] = false;
}

void BackgroundMusic::switchMusic()
{
    if (musicState_ == 1)
        closeAll();
    musicState_ = musicState_ == 1 ? 2 : 1;
}

void BackgroundMusic::repeatTick(int track)
{
    const auto i = static_cast<size_t>(track);
    if (!ticked_[i] || musicState_ != 1)
        return;
    ++counters_[i];
    if (counters_[i] < MusicTracks[i].periodSeconds)
        return;
    // The file stays as it was set when the track was chosen or started at load.
    players_[i]->close();
    players_[i]->open();
    players_[i]->play();
    counters_[i] = 0;
}

}  // namespace suite::tavomi
