/*
 * Finds the build's recording of a MIDI file and accepts it only when the SHA-1 stored beside it
 * matches the MIDI bytes, so an edited or replaced track falls back to synthesis.
 */
#include "shared/services/audio/renderedmusic.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace suite {

RecordingPlace recordingPlaceFor(const QString& midiPath)
{
    const QFileInfo midi(midiPath);
    const QString folder = midi.dir().filePath(QStringLiteral("rendered"));
    // For "sound/a.mid" this gives "sound/rendered/a.mid.mp3" and "sound/rendered/a.mid.sha1".
    return {folder + u'/' + midi.fileName() + QStringLiteral(".mp3"),
            folder + u'/' + midi.fileName() + QStringLiteral(".sha1")};
}

QByteArray midiFingerprint(const QByteArray& midiBytes)
{
    return QCryptographicHash::hash(midiBytes, QCryptographicHash::Sha1).toHex();
}

QString recordingFor(const QString& midiPath, const QByteArray& midiBytes)
{
    const RecordingPlace place = recordingPlaceFor(midiPath);
    QFile source(place.source);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    // The fingerprint and at most a line end; a longer file is not ours.
    const QByteArray stored = source.read(64).trimmed();
    // An empty fingerprint file reads as empty and never matches, since the hex digest always has
    // 40 digits.
    if (stored != midiFingerprint(midiBytes))
        return {};
    const QFileInfo audio(place.audio);
    return audio.isFile() && audio.size() > 0 ? place.audio : QString();
}

}  // namespace suite
