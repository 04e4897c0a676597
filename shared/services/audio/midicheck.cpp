/*
 * Checks a standard MIDI file's chunk layout before the synthesiser gets it, walking every chunk
 * from the header on and counting the track chunks.
 */
#include "shared/services/audio/midicheck.h"

#include <QtEndian>

namespace suite {

bool isCompleteMidi(const QByteArray& data)
{
    constexpr qsizetype kChunkHead = 8;
    if (!data.startsWith("MThd") || data.size() < kChunkHead + 6)
        return false;
    const int tracks = qFromBigEndian<quint16>(data.constData() + kChunkHead + 2);
    int found = 0;
    for (qsizetype pos = 0; pos + kChunkHead <= data.size();) {
        const quint32 length = qFromBigEndian<quint32>(data.constData() + pos + 4);
        // A length past the file's end rejects it: at pos 14 of a 30-byte file, any length over 8
        // fails.
        if (length > quint64(data.size() - pos - kChunkHead))
            return false;
        if (data.mid(pos, 4) == "MTrk")
            ++found;
        pos += kChunkHead + qsizetype(length);
    }
    return tracks > 0 && found >= tracks;
}

}  // namespace suite
