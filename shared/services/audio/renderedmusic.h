#pragma once
// The background tracks as the build recorded them: each MIDI file of the suite played once
// through the programs' own music set-up and kept as compressed audio beside it, so a program
// plays a recording instead of synthesising the track live. Decoding a recording costs a fraction
// of FluidSynth's work, and no sound font is loaded. A MIDI file without a recording of exactly
// its bytes (one the user put there, say) is synthesised as before.
#include <QByteArray>
#include <QString>

namespace suite {

struct RecordingPlace {
    QString audio;   // sound/rendered/<file>.mp3
    QString source;  // sound/rendered/<file>.sha1: the SHA-1 of the MIDI bytes it was made from
};

// Where the recording of a MIDI file lies: a folder "rendered" beside it.
RecordingPlace recordingPlaceFor(const QString& midiPath);

// The SHA-1 of the MIDI bytes, as the source file holds it (40 lower-case hex digits).
QByteArray midiFingerprint(const QByteArray& midiBytes);

// The recording made from exactly these MIDI bytes, or an empty string when there is none (no
// recording, no or another fingerprint, an empty audio file).
QString recordingFor(const QString& midiPath, const QByteArray& midiBytes);

}  // namespace suite
