// The sound players on SDL_mixer: the ways the screens use them, waves and MIDI sounding
// together, restarts from the beginning, bad files and a missing device staying silent.
#include "shared/services/audio/midicheck.h"
#include "shared/services/audio/mixerdevice.h"
#include "shared/services/audio/renderedmusic.h"
#include "shared/services/audio/sdlsound.h"
#include "shared/services/audio/sdlsoundplayer.h"
#include "tests/fixtures/audio/audiofixtures.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

using namespace suite;

namespace {

// What leaves the mixer: the loudest sample and how much was mixed since the last reset. A reset
// takes effect at the start of the next mixed block, so no block mixed before it counts.
class OutputProbe {
public:
    OutputProbe()
    {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        samplesPerMs_ = std::max(1, frequency * channels / 1000);
        Mix_SetPostMix(&OutputProbe::listen, this);
    }
    ~OutputProbe() { Mix_SetPostMix(nullptr, nullptr); }
    OutputProbe(const OutputProbe&) = delete;
    OutputProbe& operator=(const OutputProbe&) = delete;

    void reset() { resetWanted_ = true; }
    int peak() const { return resetWanted_ ? 0 : peak_.load(); }
    int mixedMs() const { return resetWanted_ ? 0 : int(samples_.load() / samplesPerMs_); }

    // The loudest sample of the next `ms` the mixer puts out, as soon as it has put them out;
    // nothing when it does not within a few seconds.
    std::optional<int> peakOfNext(int ms)
    {
        reset();
        QDeadlineTimer deadline(5000);
        while (mixedMs() < ms) {
            if (deadline.hasExpired())
                return std::nullopt;
            QTest::qWait(5);
        }
        return peak();
    }

    // Whether, listening window after window of `ms`, one is heard quieter than `level` within
    // `timeoutMs`.
    bool quietWindowWithin(int ms, int level, int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        do {
            if (peakOfNext(ms).value_or(level) < level)
                return true;
        } while (!deadline.hasExpired());
        return false;
    }

private:
    static void listen(void* self, Uint8* stream, int bytes)
    {
        auto* probe = static_cast<OutputProbe*>(self);
        if (probe->resetWanted_) {
            probe->peak_ = 0;
            probe->samples_ = 0;
            probe->resetWanted_ = false;
        }
        const auto* samples = reinterpret_cast<const Sint16*>(stream);
        int peak = probe->peak_;
        for (int i = 0; i < bytes / 2; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        probe->peak_ = peak;
        probe->samples_ += bytes / 2;
    }

    int samplesPerMs_ = 1;
    std::atomic<bool> resetWanted_{false};
    std::atomic<int> peak_{0};
    std::atomic<long long> samples_{0};
};

SdlSoundPlayer& concrete(const std::unique_ptr<SoundPlayer>& player)
{
    return static_cast<SdlSoundPlayer&>(*player);
}

// The file descriptors this process holds open.
int openFiles()
{
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

// Lowers the process's address space to what it uses now and `extra` bytes more, until
// destroyed: an allocation beyond that fails at once.
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(rlim_t extra)
    {
        getrlimit(RLIMIT_AS, &saved_);
        QFile statm(QStringLiteral("/proc/self/statm"));
        statm.open(QIODevice::ReadOnly);
        const rlim_t used = statm.readAll().split(' ').value(0).toULongLong() * rlim_t(sysconf(_SC_PAGESIZE));
        rlimit lowered = saved_;
        lowered.rlim_cur = std::min(used + extra, saved_.rlim_max);
        setrlimit(RLIMIT_AS, &lowered);
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &saved_); }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

private:
    rlimit saved_{};
};

// A MIDI file of the given chunks after its header, which counts `tracks` tracks.
QByteArray midiOf(quint16 tracks, const QList<QByteArray>& chunks)
{
    QByteArray out("MThd");
    out.append(QByteArray::fromHex("00000006 0001"));
    out.append(char(tracks >> 8)).append(char(tracks & 0xFF));
    out.append(QByteArray::fromHex("01e0"));
    for (const QByteArray& chunk : chunks)
        out.append(chunk);
    return out;
}

QByteArray chunkOf(const char* tag, const QByteArray& body, quint32 length)
{
    QByteArray out(tag);
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((length >> shift) & 0xFF));
    return out + body;
}
QByteArray chunkOf(const char* tag, const QByteArray& body) { return chunkOf(tag, body, quint32(body.size())); }

// Output levels: the fixtures' tone is well above `loud`, their silence well below `quiet`.
constexpr int quiet = 1500;
constexpr int loud = 4000;

bool audioIsUp()
{
    return SDL_WasInit(SDL_INIT_AUDIO) != 0;
}

// SDL_mixer's own queries need an open device.
bool anythingSounds()
{
    return audioIsUp() && (Mix_Playing(-1) > 0 || Mix_PlayingMusic());
}

}  // namespace

class TestSound : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // The rows that try the players' ways with files play through a device kept open from one
    // row to the next: each close costs SDL's audio thread its drain (three blocks, some 70 ms),
    // and there are dozens of rows. Held by a sound of its own that plays nothing, so each row's
    // own sound and players open and release it as before, and anything a row leaves sounding
    // would count in the next one's checks. The functions about the device's own opening and
    // closing, and those that want it closed, run without it.
    std::unique_ptr<SdlSound> keptOpen_;

    static bool sharesTheDevice(const char* function)
    {
        static const QList<QByteArray> sharing{
            "usagePatterns", "waveAndMusicSoundTogether", "playsTheRecordingMadeFromItsBytes",
            "openingAnotherFileClosesTheFirst", "badWavesLeaveNoFileOpen",
            "waveClaimingMoreThanItHoldsLoadsWhatItHolds", "midiCheckWantsEveryChunkWhole",
            "badFilesStaySilent", "closingKeepsAnotherPlayersMusic"};
        return sharing.contains(QByteArray(function));
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

    // "file:NAME" names a fixture, the other steps are the forms' command strings.
    static void run(SoundPlayer& player, const QStringList& steps, const QTemporaryDir& dir)
    {
        for (const QString& step : steps) {
            if (step.startsWith(QLatin1String("file:")))
                player.setFile(dir.filePath(step.mid(5)));
            else
                player.command(step);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Tone 0.15 s, then 2.85 s of silence (MIDI: then a short closing note).
        QVERIFY(test::writeFile(path("tone.wav"), test::toneWave(150, 2850)));
        QVERIFY(test::writeFile(path("short.wav"), test::toneWave(100, 200)));
        QVERIFY(test::writeFile(path("tune.MID"), test::toneMidi(150, 2850)));
        QVERIFY(test::writeFile(path("tune2.midi"), test::toneMidi(150, 2850)));
        QVERIFY(test::writeFile(path("garbage.wav"), QByteArray(3000, '\x5a')));
        QVERIFY(test::writeFile(path("garbage.mid"), QByteArray(3000, '\x5a')));
        QVERIFY(test::writeFile(path("cut.wav"), test::toneWave(400, 0).left(30)));
        QVERIFY(test::writeFile(path("cut.mid"), test::toneMidi(400, 0).left(20)));
        QVERIFY(test::writeFile(path("empty.wav"), QByteArray()));
    }

    void init()
    {
        if (!sharesTheDevice(QTest::currentTestFunction())) {
            keptOpen_.reset();
            QVERIFY(!audioIsUp());
            return;
        }
        if (!keptOpen_)
            keptOpen_ = std::make_unique<SdlSound>();
        QVERIFY(keptOpen_->mixer()->get());  // open, and not closing for silence meanwhile
        QCOMPARE(Mix_Playing(-1), 0);
        QVERIFY(!Mix_PlayingMusic());
    }

    void cleanupTestCase() { keptOpen_.reset(); }

    // Runs first, before anything opened the device in this process.
    void withoutDeviceEverythingIsSilent()
    {
        test::ScopedAudioDriver noDevice("no-such-driver");
        SdlSound sound;
        auto wave = sound.newPlayer(QStringLiteral("wave"));
        auto midi = sound.newPlayer(QStringLiteral("mid2"));
        run(*wave, {"file:tone.wav", "open", "play", "prev", "play"}, dir_);
        run(*midi, {"file:tune.MID", "open", "play", "prev", "play"}, dir_);
        for (const auto* player : {&wave, &midi}) {
            QVERIFY(!concrete(*player).isOpen());
            QVERIFY(!concrete(*player).isPlaying());
            QCOMPARE(concrete(*player).channel(), -1);
        }
        QVERIFY(!audioIsUp());
        run(*wave, {"close", "open", "play", "close"}, dir_);
        QVERIFY(!concrete(wave).isOpen());
    }

    void deviceOpensOnFirstOpenAndClosesWithLastUser()
    {
        {
            SdlSound sound;
            auto player = sound.newPlayer(QStringLiteral("wave"));
            player->setFile(path("tone.wav"));
            QVERIFY(!audioIsUp());
            player->open();
            QVERIFY(audioIsUp());
            int frequency = 0;
            Uint16 format = 0;
            int channels = 0;
            QCOMPARE(Mix_QuerySpec(&frequency, &format, &channels), 1);
            QVERIFY(Mix_AllocateChannels(-1) >= 32);
        }
        QVERIFY(!audioIsUp());
    }

    // An open device keeps an audio thread busy: it closes after a pause, and the next sound
    // opens it again, with the waves that were loaded still playable.
    void silenceClosesTheDeviceUntilTheNextSound()
    {
        SdlSound sound;
        sound.mixer()->setIdleCloseMs(50);
        auto effect = sound.newPlayer(QStringLiteral("mid"));
        auto music = sound.newPlayer(QStringLiteral("mid2"));
        run(*effect, {"file:short.wav", "open", "play"}, dir_);
        // Sounding for 300 ms, several pauses long: open all along, closed soon after.
        QElapsedTimer sounding;
        sounding.start();
        while (sounding.elapsed() < 200) {
            QVERIFY(audioIsUp());
            QTest::qWait(10);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!audioIsUp(), 5000);
        QVERIFY(concrete(effect).isOpen());
        QVERIFY(!concrete(effect).isPlaying());

        run(*effect, {"prev", "play"}, dir_);
        QVERIFY(audioIsUp());
        QVERIFY(concrete(effect).isPlaying());
        run(*effect, {"close"}, dir_);

        // A loaded music keeps the device open, playing or not.
        run(*music, {"file:tune.MID", "open"}, dir_);
        QElapsedTimer loaded;
        loaded.start();
        while (loaded.elapsed() < 150) {  // three pauses
            QVERIFY(audioIsUp());
            QTest::qWait(10);
        }
        run(*music, {"close"}, dir_);
        QTRY_VERIFY_WITH_TIMEOUT(!audioIsUp(), 2000);

        // Closing a wave loaded before the pause is safe.
        run(*effect, {"file:tone.wav", "open"}, dir_);
        QTRY_VERIFY_WITH_TIMEOUT(!audioIsUp(), 2000);
        run(*effect, {"prev", "close"}, dir_);
        QVERIFY(!concrete(effect).isOpen());
    }

    void usagePatterns_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("midi");
        QTest::addColumn<bool>("playing");
        const auto row = [](const char* name, const QStringList& steps, bool midi, bool playing) {
            QTest::newRow(name) << steps << midi << playing;
        };
        row("one-shot wave", {"file:tone.wav", "open", "play"}, false, true);
        row("one-shot midi", {"file:tune.MID", "open", "play"}, true, true);
        row("ready effect", {"file:tone.wav", "open", "prev", "play", "prev", "play"}, false, true);
        row("alarm", {"file:tune.MID", "close", "open", "play"}, true, true);
        row("music replayed",
            {"file:tune2.midi", "open", "play", "close", "open", "play", "close", "open", "play"},
            true, true);
        row("wave closed", {"file:tone.wav", "open", "play", "close"}, false, false);
        row("music closed", {"file:tune.MID", "open", "play", "close"}, true, false);
        row("prev stops a wave", {"file:tone.wav", "open", "play", "prev"}, false, false);
        row("prev stops music", {"file:tune.MID", "open", "play", "prev"}, true, false);
        row("opened, not played", {"file:tune.MID", "open"}, true, false);
        row("unknown commands ignored", {"file:tone.wav", "open", "play", "stop", "pause"}, false,
            true);
    }

    void usagePatterns()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, midi);
        QFETCH(bool, playing);
        SdlSound sound;
        auto player = sound.newPlayer(QStringLiteral("mid2"));
        run(*player, steps, dir_);
        SdlSoundPlayer& p = concrete(player);
        QCOMPARE(p.isPlaying(), playing);
        QCOMPARE(bool(Mix_PlayingMusic()), midi && playing);
        QCOMPARE(Mix_Playing(-1), !midi && playing ? 1 : 0);
        if (!midi && playing)
            QVERIFY(Mix_Playing(p.channel()));
        else
            QCOMPARE(p.channel(), -1);
    }

    void waveAndMusicSoundTogether()
    {
        SdlSound sound;
        auto effect = sound.newPlayer(QStringLiteral("midcall"));
        auto music = sound.newPlayer(QStringLiteral("mid2"));
        run(*music, {"file:tune.MID", "open", "play"}, dir_);
        run(*effect, {"file:tone.wav", "open", "play"}, dir_);
        QVERIFY(Mix_Playing(concrete(effect).channel()));
        QVERIFY(Mix_PlayingMusic());
        QVERIFY(concrete(effect).isPlaying());
        QVERIFY(concrete(music).isPlaying());

        auto second = sound.newPlayer(QStringLiteral("wave2"));
        run(*second, {"file:tone.wav", "open", "play"}, dir_);
        QCOMPARE(Mix_Playing(-1), 2);
        QVERIFY(concrete(second).channel() != concrete(effect).channel());
    }

    void restartsFromTheBeginning_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("wave") << QStringLiteral("tone.wav");
        QTest::newRow("midi") << QStringLiteral("tune.MID");
    }

    // The fixture is a tone then silence: during the silence, "play" keeps going and
    // "prev" + "play" brings the tone back.
    void restartsFromTheBeginning()
    {
        QFETCH(QString, file);
        SdlSound sound;
        auto player = sound.newPlayer(QStringLiteral("mid2"));
        player->setFile(path(file));
        player->open();
        OutputProbe probe;
        player->play();
        QTRY_VERIFY_WITH_TIMEOUT(probe.peak() > loud, 5000);

        // Past the tone, into the silence.
        QVERIFY(probe.quietWindowWithin(50, quiet, 3000));
        player->play();
        const std::optional<int> going = probe.peakOfNext(150);  // a tone started again would sound here
        QVERIFY(going);
        QVERIFY2(*going < quiet, qPrintable(QString::number(*going)));
        QVERIFY(concrete(player).isPlaying());

        player->prev();
        player->play();
        const std::optional<int> again = probe.peakOfNext(150);  // well before the tune's closing note
        QVERIFY(again);
        QVERIFY2(*again > loud, qPrintable(QString::number(*again)));
    }

#if SUITE_RECORDS_MUSIC
    // A track the build recorded plays its recording (the synthesiser never starts); a MIDI file
    // the recording was not made from, or a recording that is missing or not audio, is
    // synthesised as before.
    void playsTheRecordingMadeFromItsBytes_data()
    {
        QTest::addColumn<QString>("fingerprint");  // "track", "other" or "none"
        QTest::addColumn<QString>("audio");        // "recording", "garbage", "empty" or "none"
        QTest::addColumn<bool>("recorded");
        QTest::newRow("the track's recording") << "track" << "recording" << true;
        QTest::newRow("made from other bytes") << "other" << "recording" << false;
        QTest::newRow("no fingerprint") << "none" << "recording" << false;
        QTest::newRow("no recording") << "track" << "none" << false;
        QTest::newRow("empty recording") << "track" << "empty" << false;
        QTest::newRow("recording not audio") << "track" << "garbage" << false;
    }
    void playsTheRecordingMadeFromItsBytes()
    {
        QFETCH(QString, fingerprint);
        QFETCH(QString, audio);
        QFETCH(bool, recorded);
        // The build's own track and recording, copied so the rows can spoil them.
        const QString suiteTrack = qEnvironmentVariable("SUITE_DIR") + QStringLiteral("/sound/Toheart.mid");
        const RecordingPlace suitePlace = recordingPlaceFor(suiteTrack);
        // The build records every track unless told not to.
        QVERIFY2(QFileInfo::exists(suitePlace.audio), qPrintable(suitePlace.audio));
        QTemporaryDir folder;
        const QString track = folder.filePath(QStringLiteral("Toheart.mid"));
        const RecordingPlace place = recordingPlaceFor(track);
        QVERIFY(QDir().mkpath(QFileInfo(place.audio).path()));
        QVERIFY(QFile::copy(suiteTrack, track));
        QFile midi(track);
        QVERIFY(midi.open(QIODevice::ReadOnly));
        const QByteArray bytes = midi.readAll();
        if (fingerprint != QLatin1String("none"))
            QVERIFY(test::writeFile(place.source, fingerprint == QLatin1String("track") ? midiFingerprint(bytes) + '\n'
                                                                                       : midiFingerprint("other") + '\n'));
        if (audio == QLatin1String("recording"))
            QVERIFY(QFile::copy(suitePlace.audio, place.audio));
        else if (audio == QLatin1String("garbage"))
            QVERIFY(test::writeFile(place.audio, QByteArray(20000, '\x5a')));
        else if (audio == QLatin1String("empty"))
            QVERIFY(test::writeFile(place.audio, QByteArray()));

        SdlSound sound;
        auto player = sound.newPlayer(QStringLiteral("mid2"));
        player->setFile(track);
        player->open();
        QCOMPARE(concrete(player).recording(), recorded ? place.audio : QString());
        OutputProbe probe;
        player->play();
        QVERIFY(concrete(player).isPlaying());
        QCOMPARE(Mix_GetMusicType(nullptr), recorded ? MUS_MP3 : MUS_MID);
        QTRY_VERIFY_WITH_TIMEOUT(probe.peak() > quiet, 5000);  // the tune sounds either way
        // Played again from the start, it is the same music.
        player->prev();
        player->play();
        QCOMPARE(Mix_GetMusicType(nullptr), recorded ? MUS_MP3 : MUS_MID);
        player->close();
    }

#endif

    void openingAnotherFileClosesTheFirst()
    {
        SdlSound sound;
        auto player = sound.newPlayer(QStringLiteral("mid2"));
        run(*player, {"file:tune.MID", "open", "play", "file:tone.wav", "open"}, dir_);
        QVERIFY(!Mix_PlayingMusic());
        QVERIFY(concrete(player).isOpen());
        player->play();
        QVERIFY(Mix_Playing(concrete(player).channel()));

        run(*player, {"file:missing.wav", "open"}, dir_);
        QVERIFY(!concrete(player).isOpen());
        QVERIFY(!anythingSounds());
    }

    void badFilesStaySilent_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing wave") << QStringLiteral("missing.wav");
        QTest::newRow("missing midi") << QStringLiteral("missing.mid");
        QTest::newRow("garbage wave") << QStringLiteral("garbage.wav");
        QTest::newRow("garbage midi") << QStringLiteral("garbage.mid");
        QTest::newRow("cut wave") << QStringLiteral("cut.wav");
        QTest::newRow("cut midi") << QStringLiteral("cut.mid");
        QTest::newRow("empty wave") << QStringLiteral("empty.wav");
        QTest::newRow("a folder") << QString();
    }

    // Whatever a wave file holds, opening it costs no file descriptor: SDL_mixer 2.6 leaves a
    // file shorter than its 12-byte header open, once for every time it is opened.
    void badWavesLeaveNoFileOpen_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("four bytes") << QStringLiteral(AUDIO_FIXTURES "/four-bytes.wav");
        QTest::newRow("empty") << path("empty.wav");
        QTest::newRow("cut") << path("cut.wav");
        QTest::newRow("garbage") << path("garbage.wav");
        QTest::newRow("whole") << path("tone.wav");
    }

    void badWavesLeaveNoFileOpen()
    {
        QFETCH(QString, file);
        QVERIFY(QFile::exists(file));
        SdlSound sound;
        auto player = sound.newPlayer(QStringLiteral("wave"));
        player->setFile(file);
        player->open();  // the device is open from here on
        const int before = openFiles();
        for (int i = 0; i < 20; ++i)
            player->open();
        player->close();
        QCOMPARE(openFiles(), before);
    }

    // A wave of a few bytes whose data chunk claims gigabytes loads the little it holds, without
    // asking for what it claims: here with half a gigabyte more than in use.
    void waveClaimingMoreThanItHoldsLoadsWhatItHolds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("3 GB") << QStringLiteral(AUDIO_FIXTURES "/claims-3gb.wav");
        QTest::newRow("4 GB, no RIFF header") << QStringLiteral(AUDIO_FIXTURES "/headerless-claims-4gb.wav");
    }

    void waveClaimingMoreThanItHoldsLoadsWhatItHolds()
    {
        QFETCH(QString, file);
        SdlSound sound;
        auto player = sound.newPlayer(QStringLiteral("wave"));
        run(*player, {"file:tone.wav", "open"}, dir_);  // the device open, its thread started
        QVERIFY(concrete(player).isOpen());
        player->setFile(file);
        {
            const AddressSpaceLimit limit(rlim_t(512) << 20);
            player->open();
        }
        QVERIFY(concrete(player).isOpen());
        player->close();
    }

    void midiCheckWantsEveryChunkWhole_data()
    {
        const QByteArray track = chunkOf("MTrk", QByteArray::fromHex("00903c64 8360803c00 00ff2f00"));
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("complete");
        QTest::newRow("the test tune") << test::toneMidi(400, 0) << true;
        QTest::newRow("one track") << midiOf(1, {track}) << true;
        QTest::newRow("another chunk besides") << midiOf(1, {chunkOf("XFIH", "abc"), track}) << true;
        QTest::newRow("more tracks than counted") << midiOf(1, {track, track}) << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("no MIDI") << QByteArray(40, 'Z') << false;
        QTest::newRow("header cut") << midiOf(1, {}).left(13) << false;
        QTest::newRow("header only") << midiOf(1, {}) << false;
        QTest::newRow("no track counted") << midiOf(0, {track}) << false;
        QTest::newRow("a counted track missing") << midiOf(2, {track}) << false;
        QTest::newRow("track cut") << midiOf(1, {track}).chopped(1) << false;
        QTest::newRow("length past the end") << midiOf(1, {chunkOf("MTrk", track.mid(8), 0xFFFFFFF0)}) << false;
        QTest::newRow("the test tune cut") << test::toneMidi(400, 0).left(20) << false;
    }

    void midiCheckWantsEveryChunkWhole()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, complete);
        QCOMPARE(isCompleteMidi(file), complete);
    }

    void badFilesStaySilent()
    {
        QFETCH(QString, file);
        SdlSound sound;
        auto player = sound.newPlayer(QStringLiteral("mid2"));
        player->setFile(path(file));
        run(*player, {"open", "play", "prev", "play"}, dir_);
        QVERIFY(!concrete(player).isOpen());
        QVERIFY(!concrete(player).isPlaying());
        QVERIFY(!anythingSounds());
        player->close();

        // The same player still works afterwards.
        run(*player, {"file:tone.wav", "open", "play"}, dir_);
        QVERIFY(concrete(player).isPlaying());
    }

    void playWithoutFileDoesNothing()
    {
        SdlSound sound;
        auto player = sound.newPlayer(QStringLiteral("mid2"));
        run(*player, {"play", "prev", "open", "play", "close"}, dir_);
        QVERIFY(!concrete(player).isOpen());
        QVERIFY(!audioIsUp());
    }

    void closingKeepsAnotherPlayersMusic()
    {
        SdlSound sound;
        auto first = sound.newPlayer(QStringLiteral("mid1"));
        auto second = sound.newPlayer(QStringLiteral("mid2"));
        auto idle = sound.newPlayer(QStringLiteral("mid3"));

        run(*first, {"file:tune.MID", "open", "play"}, dir_);
        run(*second, {"file:tune2.midi", "open", "play"}, dir_);
        QVERIFY(!concrete(first).isPlaying());  // one music at a time: the newer one plays
        QVERIFY(concrete(second).isPlaying());

        first->prev();
        first->close();
        QVERIFY(Mix_PlayingMusic());
        QVERIFY(concrete(second).isPlaying());

        run(*idle, {"file:tune.MID", "open", "prev", "close"}, dir_);
        QVERIFY(Mix_PlayingMusic());
        QVERIFY(concrete(second).isPlaying());

        idle.reset();  // destroying a player closes it too
        QVERIFY(concrete(second).isPlaying());
        second->close();
        QVERIFY(!Mix_PlayingMusic());
    }

    void twoSoundsShareTheDevice()
    {
        auto one = std::make_unique<SdlSound>();
        SdlSound two;
        auto a = one->newPlayer(QStringLiteral("a"));
        auto b = two.newPlayer(QStringLiteral("b"));
        run(*a, {"file:tone.wav", "open", "play"}, dir_);
        run(*b, {"file:tone.wav", "open", "play"}, dir_);
        QCOMPARE(Mix_Playing(-1), 2);
        a.reset();
        one.reset();
        QVERIFY(audioIsUp());
        QVERIFY(concrete(b).isPlaying());
    }

    void shutdownWhilePlaying_data()
    {
        QTest::addColumn<bool>("soundFirst");
        QTest::newRow("sound destroyed before its players") << true;
        QTest::newRow("players destroyed first") << false;
    }

    void shutdownWhilePlaying()
    {
        QFETCH(bool, soundFirst);
        auto sound = std::make_unique<SdlSound>();
        auto effect = sound->newPlayer(QStringLiteral("midcall"));
        auto music = sound->newPlayer(QStringLiteral("mid2"));
        run(*effect, {"file:tone.wav", "open", "play"}, dir_);
        run(*music, {"file:tune.MID", "open", "play"}, dir_);
        {
            OutputProbe probe;  // both under way in the mixer
            QTRY_VERIFY_WITH_TIMEOUT(probe.peak() > loud, 5000);
        }
        if (soundFirst) {
            sound.reset();
            QVERIFY(audioIsUp());  // the players still use it
            QVERIFY(concrete(effect).isPlaying());
            effect.reset();
            music.reset();
        } else {
            effect.reset();
            music.reset();
            sound.reset();
        }
        QVERIFY(!audioIsUp());
    }
};

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
