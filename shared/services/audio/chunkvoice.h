#pragma once
#include <SDL_mixer.h>

namespace suite {

// One loaded chunk and the channel it last started on. It plays on a channel of its own, so
// several voices sound together; the chunk is freed (and so silenced) on reset or destruction.
class ChunkVoice {
public:
    ChunkVoice() = default;
    ~ChunkVoice();
    ChunkVoice(const ChunkVoice&) = delete;
    ChunkVoice& operator=(const ChunkVoice&) = delete;

    void reset(Mix_Chunk* chunk = nullptr);  // takes ownership
    bool isLoaded() const { return chunk_ != nullptr; }

    void play();  // from the beginning, unless it is sounding already
    void halt();
    bool isPlaying() const;
    int channel() const { return isPlaying() ? channel_ : -1; }

private:
    Mix_Chunk* chunk_ = nullptr;
    int channel_ = -1;
};

}  // namespace suite
