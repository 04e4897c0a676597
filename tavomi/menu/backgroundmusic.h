#pragma once
// The main menu's background music: eight tracks, the one ticked is started over on its period.
#include "shared/core/sound.h"

#include <QString>
#include <array>
#include <cstdint>

namespace suite::tavomi {

// One background track: its file in the program folder and how often it is started over.
struct MusicTrack {
    QString file;
    int periodSeconds;
};

// The eight tracks in the order of their boxes (Check3 to Check10, players mid2 and mid4 to mid10).
extern const std::array<MusicTrack, 8> MusicTracks;

// The music's rules, without a widget: which track box is ticked, whether the music is on, and
// each track's repeat counter. Track numbers are 0 to 7, in table order. The players are the
// main menu's; this class only tells them what to do.
class BackgroundMusic {
public:
    explicit BackgroundMusic(const std::array<SoundPlayer*, 8>& players);

    // At the main menu's load: every player closed, then the ticked track (the first) started.
    void load();

    // A click on a track box. Ticking it closes the other players, starts this track and
    // unticks the other boxes; unticking it only leaves the track to play out, never repeated.
    void boxClicked(int track, bool nowTicked);

    // "배경음 끄기": every click switches the music off (every player closed) or on again. On
    // again starts nothing at once: the ticked track comes back at its next repeat.
    void switchMusic();

    // A repeat timer's second. While its box is ticked and the music is on the counter counts,
    // and at the period the track is started over. A counter keeps its value while its box is
    // unticked and is not reset when the track is chosen again.
    void repeatTick(int track);

    void closeAll();

    bool ticked(int track) const { return ticked_.at(static_cast<size_t>(track)); }
    bool musicOn() const { return musicState_ == 1; }
    int musicState() const { return musicState_; }
    int counter(int track) const { return counters_.at(static_cast<size_t>(track)); }

private:
    void start(int track);

    std::array<SoundPlayer*, 8> players_;
    std::array<bool, 8> ticked_{true, false, false, false, false, false, false, false};
    std::array<std::uint8_t, 8> counters_{};
    int musicState_ = 1;  // 1 on, 2 off
};

}  // namespace suite::tavomi
