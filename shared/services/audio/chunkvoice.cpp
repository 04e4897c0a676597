#include "shared/services/audio/chunkvoice.h"

#include "shared/services/audio/mixerdevice.h"

namespace suite {

ChunkVoice::~ChunkVoice()
{
    reset();
}

void ChunkVoice::reset(Mix_Chunk* chunk)
{
    if (chunk_)
        Mix_FreeChunk(chunk_);  // halts every channel playing it
    chunk_ = chunk;
    channel_ = -1;
}

void ChunkVoice::play()
{
    if (chunk_ && LazyMixer::isOpen() && !isPlaying())
        channel_ = Mix_PlayChannel(-1, chunk_, 0);
}

void ChunkVoice::halt()
{
    if (isPlaying())
        Mix_HaltChannel(channel_);
    channel_ = -1;
}

bool ChunkVoice::isPlaying() const
{
    // The channel may have finished and been handed to another chunk since, and a closed
    // device has no channels at all.
    return chunk_ && channel_ >= 0 && LazyMixer::isOpen() && Mix_Playing(channel_)
           && Mix_GetChunk(channel_) == chunk_;
}

}  // namespace suite
