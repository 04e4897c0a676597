// How loud the eight background tracks leave the mixer, each over its whole length, rendered
// offline through the programs' own music set-up (SDL_mixer, FluidSynth and the music gain):
// never clipped, with headroom under full scale, and about as loud as one another, so choosing
// another track neither blares nor fades.
#include "shared/core/text/programfolder.h"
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

QString trackName(int track)
{
    return tavomi::MusicTracks[size_t(track)].file.section(u'\\', -1);
}

// Renders every track, each in one of `workers` child processes side by side (SDL_mixer plays one
// music per process): they take the tracks, longest first, from a pipe and hand back each level
// through another. A track that did not play comes back empty.
std::array<std::optional<MusicLevel>, 8> renderAll(int workers)
{
    struct Result {
        int track;
        bool played;
        MusicLevel level;
    };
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
            int track = 0;
            while (read(jobs[0], &track, sizeof track) == sizeof track) {
                const tavomi::MusicTrack& music = tavomi::MusicTracks[size_t(track)];
                // A little past the period: the whole track, whatever its own length.
                const std::optional<MusicLevel> level = measureMusic(dataPath(music.file), music.periodSeconds * 1.2);
                const Result result{track, level.has_value(), level.value_or(MusicLevel{})};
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
    std::array<std::optional<MusicLevel>, 8> levels{};
    Result result{};
    while (read(results[0], &result, sizeof result) == sizeof result)
        if (result.played && result.track >= 0 && result.track < 8)
            levels[size_t(result.track)] = result.level;
    ::close(results[0]);
    for (pid_t child : children)
        waitpid(child, nullptr, 0);
    return levels;
}

}  // namespace

class TestMusicLevel : public QObject {
    Q_OBJECT

    std::array<MusicLevel, 8> levels_{};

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
            const std::optional<MusicLevel>& level = rendered[size_t(track)];
            QVERIFY2(level, qPrintable(trackName(track) + QStringLiteral(" did not play")));
            // A track cut short or never started would pass every level check below.
            QVERIFY2(level->seconds > music.periodSeconds * 0.8, qPrintable(trackName(track)));
            levels_[size_t(track)] = *level;
            qInfo("%s: peak %.1f dBFS at %.1f s, RMS %.1f dBFS, %lld full-scale samples, %.0f s",
                  qPrintable(trackName(track)), level->peakDbfs, level->peakAtSeconds, level->rmsDbfs,
                  level->fullScale, level->seconds);
        }
    }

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
