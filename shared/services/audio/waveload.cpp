#include "shared/services/audio/waveload.h"

#include <QtEndian>
#include <limits>

namespace suite {
namespace {

// SDL allocates a wave chunk's length as its header states it before it reads, and only then
// finds the file shorter: a hundred bytes that claim 3 GB cost 3 GB. A chunk that runs past the
// end of the file is cut to what the file holds, which is all SDL would play of it anyway.
// SDL also takes a file that starts at "WAVE", without the RIFF header.
QByteArray withChunksInside(QByteArray bytes)
{
    qsizetype first = 0;
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE")
        first = 12;
    else if (bytes.startsWith("WAVE"))
        first = 4;
    else
        return bytes;
    constexpr qsizetype kChunkHead = 8;
    for (qsizetype pos = first; pos + kChunkHead <= bytes.size();) {
        const quint64 room = quint64(bytes.size() - pos - kChunkHead);
        quint32 length = qFromLittleEndian<quint32>(bytes.constData() + pos + 4);
        if (length > room) {
            length = quint32(room);
            qToLittleEndian<quint32>(length, bytes.data() + pos + 4);
        }
        pos += kChunkHead + qsizetype(length) + (length & 1);  // chunks start on even bytes
    }
    return bytes;
}

}  // namespace

Mix_Chunk* loadWave(const QByteArray& file)
{
    const QByteArray bytes = withChunksInside(file);
    if (bytes.size() > std::numeric_limits<int>::max())
        return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    if (!rw)
        return nullptr;
    // Closed here whatever happens: SDL_mixer does not free it on every way out.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
    return chunk;
}

}  // namespace suite
