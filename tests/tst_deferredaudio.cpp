// The programs' sound and voice through the audio module: nothing of it loads until a player
// opens a file or the voice speaks, and without the module everything is silent.
#include "shared/services/deferredaudio.h"
#include "tests/fixtures/audio/audiofixtures.h"

#include <SDL_mixer.h>

#include <QTemporaryDir>
#include <QtTest>

using namespace suite;

namespace {

const QString Korean = QStringLiteral("안녕하세요, 반갑습니다.");

}  // namespace

class TestDeferredAudio : public QObject {
    Q_OBJECT

private slots:
    void nothingLoadsBeforeItIsHeard()
    {
        DeferredAudio audio(QStringLiteral(SUITE_AUDIO_MODULE));
        const std::unique_ptr<SoundPlayer> player = audio.newPlayer(QStringLiteral("mid1"));
        player->setFile(QStringLiteral("/nowhere/Start.wav"));
        player->play();   // nothing open yet: nothing to play
        player->prev();
        player->close();
        audio.hush();
        QVERIFY(!audio.isLoaded());

        QVERIFY(audio.say(Korean, 1042) > 500);
        QVERIFY(audio.isLoaded());
    }

    void aPlayerSoundsThroughTheModuleAndOutlivesTheAudio()
    {
        QTemporaryDir dir;
        const QString wave = dir.filePath(QStringLiteral("tone.wav"));
        QVERIFY(test::writeFile(wave, test::toneWave(400, 100)));
        auto audio = std::make_unique<DeferredAudio>(QStringLiteral(SUITE_AUDIO_MODULE));
        const std::unique_ptr<SoundPlayer> player = audio->newPlayer(QStringLiteral("mid1"));
        player->setFile(wave);  // kept until the real player is made
        player->open();
        QVERIFY(audio->isLoaded());
        player->play();
        QVERIFY(Mix_Playing(-1) > 0);  // the module's mixer is this process's SDL_mixer

        audio.reset();  // the player keeps the module's sound up
        player->prev();
        player->play();
        QVERIFY(Mix_Playing(-1) > 0);
        player->close();
        QTRY_VERIFY(Mix_Playing(-1) == 0);
    }

    void withoutTheModuleAllIsSilent_data()
    {
        QTest::addColumn<QString>("module");
        QTest::newRow("missing") << QStringLiteral("/nowhere/libsuite_audio.so");
        QTest::newRow("not a library") << QStringLiteral("not a library");
        QTest::newRow("a library without the entry") << QStringLiteral("libexpat.so.1");
    }

    void withoutTheModuleAllIsSilent()
    {
        QFETCH(QString, module);
        QTemporaryDir dir;
        QString path = module;
        if (module == QStringLiteral("not a library")) {
            path = dir.filePath(QStringLiteral("libsuite_audio.so"));
            QVERIFY(test::writeFile(path, "not ELF at all\n"));
        }
        const QString wave = dir.filePath(QStringLiteral("tone.wav"));
        QVERIFY(test::writeFile(wave, test::toneWave(200, 0)));

        DeferredAudio audio(path);
        const std::unique_ptr<SoundPlayer> player = audio.newPlayer(QStringLiteral("mid"));
        player->setFile(wave);
        player->open();
        player->play();
        player->prev();
        player->close();
        QVERIFY(audio.isLoaded());  // tried once, not again
        QCOMPARE(audio.say(Korean, 1042), 0);
        audio.hush();
    }
};

QTEST_MAIN(TestDeferredAudio)
#include "tst_deferredaudio.moc"
