#pragma once
#include <QString>
#include <memory>

namespace suite {

// One player control: holds one open file at a time. Missing files and a missing audio device
// are silent; nothing is ever read back.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void setFile(const QString& path) = 0;  // full path; used by the next "open"
    virtual void open() = 0;                        // wave or MIDI by the file's extension
    virtual void play() = 0;                        // from the current position; returns at once
    virtual void prev() = 0;                        // back to the start of the open file
    virtual void close() = 0;                       // sound stops; the player may open again

    // The command strings the forms send ("open", "play", "prev", "close"); others are ignored.
    void command(const QString& name);
};

// Makes players. Players from one Sound sound together. The name is the control's own
// ("mid2", "midcall"); it only labels the player.
class Sound {
public:
    virtual ~Sound() = default;
    virtual std::unique_ptr<SoundPlayer> newPlayer(const QString& name) = 0;
};

}  // namespace suite
