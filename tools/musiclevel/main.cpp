// suite_musiclevel [--seconds N] <track.mid>...: how loud each track leaves the mixer, rendered
// offline through the programs' own music set-up, as the players play it (the build's recording
// when there is one), and how the recording compares with the track synthesised live. Exits 1
// when a track cannot be measured.
#include "shared/services/audio/renderedmusic.h"
#include "tools/musiclevel/musiclevel.h"

#include <QFile>

#include <QFileInfo>
#include <QStringList>
#include <cstdio>

int main(int argc, char* argv[])
{
    // One hour is the default cap on how much of each track is rendered.
    double maxSeconds = 3600;
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        // A trailing --seconds with no value falls through and is taken as a file name. A value
        // that does not parse becomes 0, which leads to the usage message.
        if (arg == QLatin1String("--seconds") && i + 1 < argc)
            maxSeconds = QString::fromLocal8Bit(argv[++i]).toDouble();
        else
            files << arg;
    }
    if (files.isEmpty() || maxSeconds <= 0) {
        std::fprintf(stderr, "usage: suite_musiclevel [--seconds N] <track.mid>...\n");
        // Exit status 2 marks bad arguments, apart from 1 for tracks that could not be measured.
        return 2;
    }
    // Must run before any audio device opens, because it only sets the environment SDL reads then.
    suite::renderAudioOffline();
    int failures = 0;
    for (const QString& file : files) {
        QFile midi(file);
        // If the MIDI file cannot be read, or recordingFor gives nothing, the MIDI path itself is
        // measured.
        const QString recording =
            midi.open(QIODevice::ReadOnly) ? suite::recordingFor(file, midi.readAll()) : QString();
        const QString played = recording.isEmpty() ? file : recording;
        const std::optional<suite::MusicLevel> level = suite::measureMusic(played, maxSeconds);
        const QByteArray name = QFileInfo(file).fileName().toUtf8();
        if (!level) {
            std::printf("%s: not measured\n", name.constData());
            ++failures;
            continue;
        }
        std::printf("%s (%s): peak %.1f dBFS at %.1f s, RMS %.1f dBFS, %lld full-scale samples, %.0f s\n",
                    name.constData(), recording.isEmpty() ? "synthesised" : "recording", level->peakDbfs,
                    level->peakAtSeconds, level->rmsDbfs, level->fullScale, level->seconds);
        // Only tracks with a recording get the comparison, which plays both files again in full.
        if (recording.isEmpty())
            continue;
        const std::optional<suite::Rendering> synthesised = suite::renderMusic(file, maxSeconds);
        const std::optional<suite::Rendering> recorded = suite::renderMusic(recording, maxSeconds);
        // A comparison that cannot be rendered is left out without counting as a failure.
        if (!synthesised || !recorded)
            continue;
        const suite::Likeness likeness = suite::compareRenderings(*synthesised, *recorded);
        std::printf("%s: recording against the synthesis over %.0f s: loudness %+.2f dB, worst octave band "
                    "%+.2f dB at %.0f Hz; length %.2f s against %.2f s\n",
                    name.constData(), likeness.seconds, likeness.rmsDifferenceDb, likeness.worstBandDifferenceDb,
                    likeness.worstBandHz, recorded->seconds(), synthesised->seconds());
    }
    return failures == 0 ? 0 : 1;
}
