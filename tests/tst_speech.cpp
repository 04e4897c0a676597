// The character's voice: espeak-ng synthesis in Korean and English, say() playing it through
// the sound layer's mixer for as long as it reports, hush(), and no device.
#include "shared/services/audio/espeakspeech.h"
#include "shared/services/audio/mixerdevice.h"
#include "shared/services/audio/sdlsound.h"
#include "shared/services/audio/speechsynth.h"
#include "tests/fixtures/audio/audiofixtures.h"

#include <SDL_mixer.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <cstdlib>

using namespace suite;

namespace {

const QString kKorean = QStringLiteral("메인프로그램을 실행합니다.");

struct Synthesis {
    std::vector<int16_t> samples;
    int rate = 0;
    int ms() const { return rate > 0 ? int(samples.size() * 1000 / size_t(rate)) : 0; }
};

Synthesis synthesize(const QString& text, int languageId)
{
    Synthesis s;
    s.samples = synthesizeSpeech(text, languageId, &s.rate);
    return s;
}

// espeak-ng varies an utterance's length by a few milliseconds from one run to the next.
bool aboutTheSame(int a, int b)
{
    return std::abs(a - b) <= 60;
}

int peakOf(const std::vector<int16_t>& samples)
{
    int peak = 0;
    for (int16_t v : samples)
        peak = std::max(peak, std::abs(int(v)));
    return peak;
}

// How long, in the device's own time, the voice sounds: the blocks the mixer puts out from the
// one it starts in to the one it ends in, counted whole, so a busy machine that is late to mix
// them changes nothing. Once armed (after say(), which changes the speech), each block asks the
// speech itself whether it still speaks; before that, whether the mixer plays anything.
class SpeechProbe {
public:
    explicit SpeechProbe(const EspeakSpeech& speech) : speech_(speech)
    {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        bytesPerMs_ = std::max(1, frequency * channels * int(SDL_AUDIO_BITSIZE(format) / 8) / 1000);
        Mix_SetPostMix(&SpeechProbe::listen, this);
    }
    ~SpeechProbe() { Mix_SetPostMix(nullptr, nullptr); }
    SpeechProbe(const SpeechProbe&) = delete;
    SpeechProbe& operator=(const SpeechProbe&) = delete;

    void arm() { armed_ = true; }
    bool heardTheEnd() const { return ended_; }
    int speakingMs() const { return int(speakingBytes_ / bytesPerMs_); }

private:
    // On the audio thread, with the device locked: a channel neither starts nor ends meanwhile,
    // and the speech finds its voice stopped only after the block it stopped in came here.
    static void listen(void* self, Uint8*, int bytes)
    {
        auto* probe = static_cast<SpeechProbe*>(self);
        if (probe->ended_)
            return;
        const bool speaking = probe->armed_ ? probe->speech_.isSpeaking() : Mix_Playing(-1) > 0;
        if (speaking || probe->speakingBytes_ > 0)
            probe->speakingBytes_ += bytes;
        if (!speaking && probe->speakingBytes_ > 0)
            probe->ended_ = true;
    }

    const EspeakSpeech& speech_;
    long long bytesPerMs_ = 1;
    std::atomic<bool> armed_{false};
    std::atomic<long long> speakingBytes_{0};
    std::atomic<bool> ended_{false};
};

}  // namespace

class TestSpeech : public QObject {
    Q_OBJECT
private slots:
    // Runs first, before anything opened the device in this process.
    void withoutDeviceSayStillReportsTheLength()
    {
        test::ScopedAudioDriver noDevice("no-such-driver");
        SdlSound sound;
        EspeakSpeech speech(sound);
        const int ms = speech.say(kKorean, 1042);
        QVERIFY(ms > 0);
        QVERIFY(aboutTheSame(ms, synthesize(kKorean, 1042).ms()));
        QVERIFY(!speech.isSpeaking());
        QVERIFY(SDL_WasInit(SDL_INIT_AUDIO) == 0);
        speech.hush();
        QVERIFY(aboutTheSame(speech.say(kKorean, 1042), ms));
    }

    void synthesizesPlausibleSpeech_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("languageId");
        QTest::newRow("Korean") << kKorean << 1042;
        QTest::newRow("English") << QStringLiteral("The main program starts now.") << 1033;
    }

    void synthesizesPlausibleSpeech()
    {
        QFETCH(QString, text);
        QFETCH(int, languageId);
        const Synthesis s = synthesize(text, languageId);
        QCOMPARE(s.rate, 22050);
        QVERIFY2(s.ms() >= 1000 && s.ms() <= 4000, qPrintable(QString::number(s.ms())));
        QVERIFY(peakOf(s.samples) > 3000);  // a voice, not silence
    }

    void languageChoosesTheVoice()
    {
        // Numbers are read in the voice's language: "만" against "ten thousand".
        const int korean = synthesize(QStringLiteral("10000"), 1042).ms();
        const int english = synthesize(QStringLiteral("10000"), 1033).ms();
        const int koreanAgain = synthesize(QStringLiteral("10000"), 1042).ms();
        QVERIFY(korean > 0);
        QVERIFY2(english > korean * 3 / 2,
                 qPrintable(QStringLiteral("%1 vs %2").arg(english).arg(korean)));
        QVERIFY(aboutTheSame(koreanAgain, korean));
    }

    void longerTextGivesLongerSpeech()
    {
        const int one = synthesize(kKorean, 1042).ms();
        const int three = synthesize(kKorean + ' ' + kKorean + ' ' + kKorean, 1042).ms();
        QVERIFY2(three > 2 * one, qPrintable(QStringLiteral("%1 vs %2").arg(three).arg(one)));
    }

    void lineBreaksArePauses()
    {
        const int spaced = synthesize(QStringLiteral("안녕하세요 반갑습니다"), 1042).ms();
        const int broken = synthesize(QStringLiteral("안녕하세요\r반갑습니다"), 1042).ms();
        const int crlf = synthesize(QStringLiteral("안녕하세요\r\n반갑습니다"), 1042).ms();
        QVERIFY2(broken > spaced + 100,
                 qPrintable(QStringLiteral("%1 vs %2").arg(broken).arg(spaced)));
        QVERIFY(aboutTheSame(crlf, broken));
    }

    void lineBreaksBecomeSentenceEnds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("no break") << QStringLiteral("안녕 하세요") << QStringLiteral("안녕 하세요");
        QTest::newRow("LF") << QStringLiteral("안녕\n하세요") << QStringLiteral("안녕. 하세요");
        QTest::newRow("CR LF") << QStringLiteral("안녕\r\n하세요") << QStringLiteral("안녕. 하세요");
        QTest::newRow("a run of breaks") << QStringLiteral("가\r\n\r\n\n나\r다")
                                         << QStringLiteral("가. 나. 다");
        QTest::newRow("at both ends") << QStringLiteral("\n가\n") << QStringLiteral(". 가. ");
        QTest::newRow("empty") << QString() << QString();
    }

    void lineBreaksBecomeSentenceEnds()
    {
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        QCOMPARE(sentencesOnOneLine(text), spoken);
    }

    void nothingToSay()
    {
        SdlSound sound;
        EspeakSpeech speech(sound);
        QCOMPARE(synthesize(QString(), 1042).ms(), 0);
        QCOMPARE(synthesize(QStringLiteral(" \r\n "), 1042).ms(), 0);
        QCOMPARE(speech.say(QString(), 1042), 0);
        QVERIFY(!speech.isSpeaking());
    }

    void saySpeaksForTheReportedLength()
    {
        SdlSound sound;
        EspeakSpeech speech(sound);
        QVERIFY(sound.mixer()->get());  // the device open, so the probe sees every block of the voice
        SpeechProbe probe(speech);
        const QString text = QStringLiteral("실행합니다.");
        const int ms = speech.say(text, 1042);
        QVERIFY(aboutTheSame(ms, synthesize(text, 1042).ms()));
        QVERIFY(speech.isSpeaking());
        QCOMPARE(Mix_Playing(-1), 1);
        probe.arm();

        // Played at the device's rate: neither cut short nor drawn out. Counted in the device's
        // own time, the blocks it mixed, so a busy machine that is late to mix them changes nothing.
        QTRY_VERIFY_WITH_TIMEOUT(!speech.isSpeaking(), 10 * ms);
        QTRY_VERIFY_WITH_TIMEOUT(probe.heardTheEnd(), 5000);
        QVERIFY2(aboutTheSame(probe.speakingMs(), ms),
                 qPrintable(QStringLiteral("%1 ms spoken of %2").arg(probe.speakingMs()).arg(ms)));
        QTRY_VERIFY_WITH_TIMEOUT(!speech.holdsSamples(), 2000);  // the samples go once it has sounded
    }

    void hushStops()
    {
        SdlSound sound;
        EspeakSpeech speech(sound);
        QVERIFY(speech.say(QStringLiteral("Hello there, this is a test."), 1033) > 0);
        QVERIFY(speech.isSpeaking());
        speech.hush();
        QVERIFY(!speech.isSpeaking());
        QCOMPARE(Mix_Playing(-1), 0);
        speech.hush();  // again: nothing to stop
    }

    void nextSayReplacesTheCurrentOne()
    {
        SdlSound sound;
        EspeakSpeech speech(sound);
        speech.say(kKorean, 1042);
        const int ms = speech.say(QStringLiteral("안녕"), 1042);
        QVERIFY(speech.isSpeaking());
        QCOMPARE(Mix_Playing(-1), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!speech.isSpeaking(), ms + 1000);
    }

    void speaksOverAPlayersSound()
    {
        QTemporaryDir dir;
        const QString wave = dir.filePath(QStringLiteral("tone.wav"));
        QVERIFY(test::writeFile(wave, test::toneWave(3000, 0)));
        SdlSound sound;
        auto player = sound.newPlayer(QStringLiteral("midcall"));
        player->setFile(wave);
        player->open();
        player->play();
        EspeakSpeech speech(sound);
        QVERIFY(speech.say(kKorean, 1042) > 0);
        QCOMPARE(Mix_Playing(-1), 2);
        speech.hush();
        QCOMPARE(Mix_Playing(-1), 1);
    }

    // Without espeak-ng's data the program goes on and the character is silent: speech reports
    // nothing to wait for. Run in a child process, since espeak-ng starts once per process.
    void withoutItsDataTheProgramGoesOnSilently()
    {
        if (qEnvironmentVariableIsSet("SUITE_SPEECH_WITHOUT_DATA")) {
            QCOMPARE(synthesize(kKorean, 1042).ms(), 0);
            SdlSound sound;
            EspeakSpeech speech(sound);
            QCOMPARE(speech.say(kKorean, 1042), 0);
            return;
        }
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ESPEAK_DATA_PATH"), empty.path());
        env.insert(QStringLiteral("SUITE_SPEECH_WITHOUT_DATA"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("withoutItsDataTheProgramGoesOnSilently")});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray report = child.readAllStandardOutput();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, report.right(600).constData());
        QVERIFY(report.contains("PASS   : TestSpeech::withoutItsDataTheProgramGoesOnSilently()"));
    }
};

QTEST_GUILESS_MAIN(TestSpeech)
#include "tst_speech.moc"
