// The background music without a widget: which track plays, when it is started over, and what
// switching the music off and on does.
#include "shared/core/text/programfolder.h"
#include "tavomi/menu/backgroundmusic.h"
#include "tests/support/fakes.h"

#include <QtTest>
#include <memory>

using namespace suite;
using namespace suite::tavomi;

namespace {

const QStringList PlayerNames{"mid2", "mid4", "mid5", "mid6", "mid7", "mid8", "mid9", "mid10"};
const QStringList StartOver{"close", "open", "play"};

}  // namespace

class TestBackgroundMusic : public QObject {
    Q_OBJECT

private:
    test::FakeSound sound;
    std::vector<std::unique_ptr<SoundPlayer>> owned;
    std::unique_ptr<BackgroundMusic> music;

    QStringList logOf(int track) const { return sound.logOf(PlayerNames[track]); }

    // Seconds of a track's repeat timer.
    void seconds(int track, int n)
    {
        for (int i = 0; i < n; ++i)
            music->repeatTick(track);
    }

private slots:
    void initTestCase() { setProgramFolder(QStringLiteral("/suite")); }

    void init()
    {
        sound.log.clear();
        owned.clear();
        std::array<SoundPlayer*, 8> players{};
        for (size_t i = 0; i < players.size(); ++i) {
            owned.push_back(sound.newPlayer(PlayerNames[int(i)]));
            players[i] = owned.back().get();
        }
        music = std::make_unique<BackgroundMusic>(players);
        music->load();
    }

    void loadClosesEveryPlayerThenStartsTheFirstTrack()
    {
        QStringList expected;
        for (const QString& name : PlayerNames)
            expected << name + ":close";
        expected << "mid2:file:/suite/sound/Toheart.mid" << "mid2:open" << "mid2:play";
        QCOMPARE(sound.log, expected);
        QVERIFY(music->ticked(0));
        QVERIFY(music->musicOn());
    }

    // Each track is started over on its own period, counted from where its counter stood: a
    // counter keeps its seconds while its box is unticked, so the first repeat after choosing the
    // track again comes early.
    void repeatPeriods_data()
    {
        QTest::addColumn<int>("track");
        QTest::addColumn<int>("secondsBefore");  // counted before another track was chosen
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("file");
        QTest::newRow("1 Toheart") << 0 << 0 << 175 << "Toheart.mid";
        QTest::newRow("2") << 1 << 0 << 120 << "31.mid";
        QTest::newRow("3") << 2 << 0 << 155 << "11.mid";
        QTest::newRow("4") << 3 << 0 << 100 << "2-02 Ahead on Our Way Midi.mid";
        QTest::newRow("5") << 4 << 0 << 60 << "12.mid";
        QTest::newRow("5 chosen again, 25 s counted") << 4 << 25 << 60 << "12.mid";
        QTest::newRow("6") << 5 << 0 << 120 << "34.mid";
        QTest::newRow("7") << 6 << 0 << 250 << "Hero.mid";
        QTest::newRow("8") << 7 << 0 << 120 << "Yestrday.mid";
    }

    void repeatPeriods()
    {
        QFETCH(int, track);
        QFETCH(int, secondsBefore);
        QFETCH(int, period);
        QFETCH(QString, file);
        if (track != 0) {
            music->boxClicked(track, true);
            seconds(track, secondsBefore);
            if (secondsBefore > 0) {
                music->boxClicked(0, true);  // another track, then this one again
                seconds(track, 30);  // its box is unticked: these seconds do not count
                music->boxClicked(track, true);
            }
            QCOMPARE(logOf(track).mid(logOf(track).size() - 3),
                     (QStringList{"file:/suite/sound/" + file, "open", "play"}));
        }
        QCOMPARE(music->counter(track), secondsBefore);
        sound.log.clear();
        seconds(track, period - secondsBefore - 1);
        QCOMPARE(sound.log, QStringList());
        seconds(track, 1);
        QCOMPARE(logOf(track), StartOver);
        QCOMPARE(music->counter(track), 0);
        // And again a whole period later.
        sound.log.clear();
        seconds(track, period - 1);
        QCOMPARE(sound.log, QStringList());
        seconds(track, 1);
        QCOMPARE(logOf(track), StartOver);
    }

    // Only the ticked track's timer counts; the others' seconds change nothing.
    void otherTimersCountNothing()
    {
        for (int track = 1; track < 8; ++track)
            seconds(track, 300);
        QCOMPARE(sound.log.size(), 8 + 3);  // the load's closes and the first track's start
        for (int track = 1; track < 8; ++track)
            QCOMPARE(music->counter(track), 0);
    }

    void choosingATrackClosesTheOthersAndUnticksTheirBoxes()
    {
        sound.log.clear();
        music->boxClicked(4, true);
        QStringList expected;
        for (int track = 0; track < 8; ++track)
            if (track != 4)
                expected << PlayerNames[track] + ":close";
        expected << "mid7:file:/suite/sound/12.mid" << "mid7:open" << "mid7:play";
        QCOMPARE(sound.log, expected);
        for (int track = 0; track < 8; ++track)
            QCOMPARE(music->ticked(track), track == 4);
    }

    // Unticking the ticked box stops nothing: the track plays to its end and is never repeated.
    void untickingLeavesTheTrackToPlayOut()
    {
        seconds(0, 100);
        sound.log.clear();
        music->boxClicked(0, false);
        QCOMPARE(sound.log, QStringList());
        for (int track = 0; track < 8; ++track)
            QVERIFY(!music->ticked(track));
        seconds(0, 500);
        QCOMPARE(sound.log, QStringList());
        QCOMPARE(music->counter(0), 100);
    }

    // Off closes every player and no repeat starts a track; on again starts nothing at once, and
    // the ticked track comes back when its counter reaches the period.
    void musicOffAndOnAgain()
    {
        seconds(0, 170);
        sound.log.clear();
        music->switchMusic();
        QCOMPARE(music->musicState(), 2);
        QCOMPARE(sound.log.size(), 8);
        QVERIFY(sound.log.filter(":close").size() == 8);
        seconds(0, 1000);
        QCOMPARE(sound.log.size(), 8);
        QCOMPARE(music->counter(0), 170);

        sound.log.clear();
        music->switchMusic();
        QCOMPARE(music->musicState(), 1);
        QCOMPARE(sound.log, QStringList());
        seconds(0, 4);
        QCOMPARE(sound.log, QStringList());
        seconds(0, 1);
        QCOMPARE(logOf(0), StartOver);
        QCOMPARE(logOf(0).first(), QStringLiteral("close"));
    }
};

QTEST_GUILESS_MAIN(TestBackgroundMusic)
#include "tst_backgroundmusic.moc"
