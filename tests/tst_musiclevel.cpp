// How loud the eight background tracks leave the mixer, each over its whole length, rendered
// offline through the programs' own music set-up, as the players play them (the build's
// recording of each): never clipped, with headroom under full scale, and about as loud as one
// another, so choosing another track neither blares nor fades. And each recording sounds like
// the track synthesised live (SDL_mixer, FluidSynth and the music gain), which plays wherever
// a recording is missing.
#include "shared/core/text/programfolder.h"
#include "shared/services/audio/mixerdevice.h"
#include "shared/services/audio/renderedmusic.h"
#include "tavomi/menu/backgroundmusic.h"
#include "tools/musiclevel/musiclevel.h"

#include <QThread>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using namespace suite;

namespace {

constexpr double headroomDb = 1.0;   // peaks stay below -1 dBFS
constexpr double evenWithinDb = 3.0;  // each track's loudness within this of the middle one
constexpr double comparedSeconds = 20;  // of each track's start, synthesised and recorded
constexpr double sameLoudnessDb = 0.3;  // a recording's loudness within this of the synthesis
constexpr double sameBandsDb = 1.0;     // and each octave band's level within this

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString trackName(int track)
{
    return tavomi::MusicTracks[size_t(track)].file.section(u'\\', -1);
}

struct TrackResult {
    int track = -1;
    bool played = false;    // the file the players play, whole
    bool recorded = false;  // that file is the build's recording
    MusicLevel level;
    bool compared = false;  // the start of the recording against the synthesis
    Likeness likeness;
};

TrackResult renderTrack(int track)
{
    const tavomi::MusicTrack& music = tavomi::MusicTracks[size_t(track)];
    const QString midi = dataPath(music.file);
    const QString recording = recordingFor(midi, bytesOf(midi));
    TrackResult result;
    result.track = track;
    result.recorded = !recording.isEmpty();
    // A little past the period: the whole track, whatever its own length; and of a recording,
    // its start as it came out, to set against the synthesis.
    Rendering recordedStart;
    const std::optional<MusicLevel> level = measureMusic(result.recorded ? recording : midi, music.periodSeconds * 1.2,
                                                         result.recorded ? &recordedStart : nullptr, comparedSeconds);
    result.played = level.has_value();
    result.level = level.value_or(MusicLevel{});
    if (result.recorded) {
        const std::optional<Rendering> synthesised = renderMusic(midi, comparedSeconds);
        result.compared = synthesised && result.played;
        if (result.compared)
            result.likeness = compareRenderings(*synthesised, recordedStart);
    }
    return result;
}

// Renders every track, each in one of `workers` child processes side by side (SDL_mixer plays one
// music per process): they take the tracks, longest first, from a pipe and hand back each result
// through another. A track that did not play comes back empty.
std::array<std::optional<TrackResult>, 8> renderAll(int workers)
{
    using Result = TrackResult;
    std::array<int, 8> order{};
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [](int a, int b) {
        return tavomi::MusicTracks[size_t(a)].periodSeconds > tavomi::MusicTracks[size_t(b)].periodSeconds;
    });
    int jobs[2], results[2];
    if (pipe(jobs) != 0 || pipe(results) != 0)
        return {};
    for (int track : order)
        (void)!write(jobs[1], &track, sizeof track);
    ::close(jobs[1]);
    std::vector<pid_t> children;
    for (int w = 0; w < workers; ++w) {
        const pid_t child = fork();
        if (child == 0) {
            ::close(results[0]);
            // One device for all the worker's tracks: each close would wait out SDL's drain.
            const std::shared_ptr<MixerDevice> device = MixerDevice::open();
            int track = 0;
            while (read(jobs[0], &track, sizeof track) == sizeof track) {
                const Result result = renderTrack(track);
                if (write(results[1], &result, sizeof result) != sizeof result)
                    _exit(1);
            }
            _exit(0);
        }
        if (child > 0)
            children.push_back(child);
    }
    ::close(jobs[0]);
    ::close(results[1]);
    std::array<std::optional<TrackResult>, 8> levels{};
    Result result{};
    while (read(results[0], &result, sizeof result) == sizeof result)
        if (result.played && result.track >= 0 && result.track < 8)
            levels[size_t(result.track)] = result;
    ::close(results[0]);
    for (pid_t child : children)
        waitpid(child, nullptr, 0);
    return levels;
}

}  // namespace

class TestMusicLevel : public QObject {
    Q_OBJECT

    std::array<MusicLevel, 8> levels_{};
    std::array<TrackResult, 8> results_{};

    static void eachTrack()
    {
        QTest::addColumn<int>("track");
        for (int track = 0; track < 8; ++track)
            QTest::newRow(qPrintable(trackName(track))) << track;
    }

    double middleLoudness() const
    {
        std::array<double, 8> rms{};
        std::transform(levels_.begin(), levels_.end(), rms.begin(), [](const MusicLevel& l) { return l.rmsDbfs; });
        std::sort(rms.begin(), rms.end());
        return (rms[3] + rms[4]) / 2;
    }

private slots:
    void initTestCase()
    {
        renderAudioOffline();
        setProgramFolder(qEnvironmentVariable("SUITE_DIR"));
        const auto rendered = renderAll(std::clamp(QThread::idealThreadCount(), 1, 8));
        for (int track = 0; track < 8; ++track) {
            const tavomi::MusicTrack& music = tavomi::MusicTracks[size_t(track)];
            const std::optional<TrackResult>& result = rendered[size_t(track)];
            QVERIFY2(result, qPrintable(trackName(track) + QStringLiteral(" did not play")));
            const MusicLevel* level = &result->level;
            // A track cut short or never started would pass every level check below.
            QVERIFY2(level->seconds > music.periodSeconds * 0.8, qPrintable(trackName(track)));
            levels_[size_t(track)] = *level;
            results_[size_t(track)] = *result;
            qInfo("%s (%s): peak %.1f dBFS at %.1f s, RMS %.1f dBFS, %lld full-scale samples, %.0f s; "
                  "against the synthesis: loudness %+.2f dB, worst octave band %+.2f dB at %.0f Hz",
                  qPrintable(trackName(track)), result->recorded ? "recording" : "synthesised", level->peakDbfs,
                  level->peakAtSeconds, level->rmsDbfs, level->fullScale, level->seconds,
                  result->likeness.rmsDifferenceDb, result->likeness.worstBandDifferenceDb,
                  result->likeness.worstBandHz);
        }
    }

#if SUITE_RECORDS_MUSIC
    // The build recorded every track, and each recording sounds like the synthesis it replaces:
    // as loud, and with the same balance from the bass to the highest octave.
    void recordingSoundsLikeTheSynthesis_data() { eachTrack(); }
    void recordingSoundsLikeTheSynthesis()
    {
        QFETCH(int, track);
        const TrackResult& result = results_[size_t(track)];
        QVERIFY2(result.recorded, "no recording of the track");
        QVERIFY(result.compared);
        QVERIFY2(result.likeness.seconds >= comparedSeconds * 0.99, qPrintable(QString::number(result.likeness.seconds)));
        QVERIFY2(std::abs(result.likeness.rmsDifferenceDb) <= sameLoudnessDb,
                 qPrintable(QStringLiteral("loudness %1 dB").arg(result.likeness.rmsDifferenceDb)));
        QVERIFY2(std::abs(result.likeness.worstBandDifferenceDb) <= sameBandsDb,
                 qPrintable(QStringLiteral("%1 dB at %2 Hz")
                                .arg(result.likeness.worstBandDifferenceDb)
                                .arg(result.likeness.worstBandHz)));
    }
#endif

    void neverClips_data() { eachTrack(); }
    void neverClips()
    {
        QFETCH(int, track);
        const MusicLevel& level = levels_[size_t(track)];
        QCOMPARE(level.fullScale, 0LL);
        QVERIFY2(level.peakDbfs < -headroomDb,
                 qPrintable(QStringLiteral("peak %1 dBFS at %2 s").arg(level.peakDbfs).arg(level.peakAtSeconds)));
    }

    void evenlyLoud_data() { eachTrack(); }
    void evenlyLoud()
    {
        QFETCH(int, track);
        const double middle = middleLoudness();
        const double rms = levels_[size_t(track)].rmsDbfs;
        QVERIFY2(std::abs(rms - middle) <= evenWithinDb,
                 qPrintable(QStringLiteral("RMS %1 dBFS, the tracks' middle %2 dBFS").arg(rms).arg(middle)));
    }
};

QTEST_GUILESS_MAIN(TestMusicLevel)
#include "tst_musiclevel.moc"
