// Acid Rain's round without a widget: levels, speeds, landing and lives, sent words, starts.
#include "tavomi/acidrain/acidrainround.h"
#include "tests/support/fakes.h"

#include <QTest>

#include <memory>

using namespace suite;
using namespace suite::tavomi;
using Phase = AcidRainRound::Phase;

Q_DECLARE_METATYPE(suite::tavomi::Difficulty)
Q_DECLARE_METATYPE(suite::tavomi::AcidRainRound::Step)

namespace {

constexpr int Count = 10;  // the list holds w1 to w10

WordList list()
{
    QStringList items{QString()};
    for (int i = 1; i <= Count; ++i)
        items << QStringLiteral("w%1").arg(i);
    return WordList(items);
}

}  // namespace

class TestAcidRainRound : public QObject {
    Q_OBJECT

    test::FakeRandom random;
    std::unique_ptr<AcidRainRound> round;

    // The next draw gives the word at this position.
    void draw(int position) { random.values.push_back((position - 0.5) / Count); }
    // The next seven draws give w1 to w7, one to each slot.
    void drawSeven()
    {
        for (int p = 1; p <= AcidRainRound::Slots; ++p)
            draw(p);
    }
    // The next tick moves each slot by its step (each below the limit).
    void steps(std::array<int, AcidRainRound::Slots> by, int limit)
    {
        for (int step : by)
            random.values.push_back((step + 0.5) / limit);
    }
    QStringList words() const
    {
        QStringList out;
        for (int i = 0; i < AcidRainRound::Slots; ++i)
            out << round->slot(i).word;
        return out;
    }
    // One hit: the word of slot 0 is sent, and it is replaced by a word no other slot shows.
    AcidRainRound::SubmitReport hit()
    {
        const QStringList shown = words();
        for (int p = 1; p <= Count; ++p) {
            if (!shown.contains(QStringLiteral("w%1").arg(p))) {
                draw(p);
                break;
            }
        }
        return round->submit(round->slot(0).word);
    }
    // Plays on until the count reaches hits, closing every level message on the way.
    void playTo(int hits)
    {
        while (round->hits() < hits) {
            if (!hit().levelReached.isEmpty()) {
                drawSeven();
                round->levelMessageClosed();
            }
        }
        QCOMPARE(round->phase(), Phase::Raining);
    }
    // Rain ticks at "상급자" in "1단계" (steps up to 14) until each slot stands at its height.
    void fallTo(std::array<int, AcidRainRound::Slots> target)
    {
        for (;;) {
            std::array<int, AcidRainRound::Slots> step{};
            bool moving = false;
            for (int i = 0; i < AcidRainRound::Slots; ++i) {
                step[static_cast<size_t>(i)] = std::min(target[static_cast<size_t>(i)] - round->slot(i).top, 14);
                moving = moving || step[static_cast<size_t>(i)] > 0;
            }
            if (!moving)
                return;
            steps(step, 15);
            round->tick(Difficulty::Expert);
            QVERIFY(random.values.empty());
        }
    }
    void start(bool keepHeights = false)
    {
        drawSeven();
        round->start(keepHeights);
        QVERIFY(random.values.empty());
    }

private slots:
    void init()
    {
        random.values.clear();
        round = std::make_unique<AcidRainRound>(random);
        drawSeven();
        round->chooseList(list(), Count);
        QVERIFY(random.values.empty());
    }

    void aChosenListWaitsHiddenAtTheTop()
    {
        QCOMPARE(round->phase(), Phase::Ready);
        QCOMPARE(words(), (QStringList{"w1", "w2", "w3", "w4", "w5", "w6", "w7"}));
        for (int i = 0; i < AcidRainRound::Slots; ++i) {
            QVERIFY(!round->slot(i).visible);
            QCOMPARE(round->slot(i).top, 0);
        }
        QCOMPARE(round->hits(), 0);
        QCOMPARE(round->lives(), 10);
        QCOMPARE(round->level(), QStringLiteral("1단계"));
        QVERIFY(round->hasWords());
        AcidRainRound empty(random);
        empty.chooseList(WordList(QStringList(Count + 1, QString())), Count);
        QVERIFY(!empty.hasWords());
    }

    void levelsComeAtTheirThresholds_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("reached");
        const QStringList names{"1단계", "2단계", "3단계", "4단계", "5단계", "6단계",
                                "7단계", "8단계", "9단계", "10단계", "마지막 단계"};
        const int thresholds[] = {30, 65, 100, 140, 195, 250, 300, 360, 425, 500};
        for (int i = 0; i < 10; ++i)
            QTest::newRow(qPrintable(names[i + 1])) << thresholds[i] << names[i] << names[i + 1];
    }

    void levelsComeAtTheirThresholds()
    {
        QFETCH(int, threshold);
        QFETCH(QString, before);
        QFETCH(QString, reached);
        start();
        playTo(threshold - 1);
        QCOMPARE(round->level(), before);

        const AcidRainRound::SubmitReport report = hit();
        QCOMPARE(report.cleared, QList<int>{0});
        QCOMPARE(report.levelReached, reached);
        QCOMPARE(round->phase(), Phase::LevelMessage);
        QVERIFY(!round->raining());
        QCOMPARE(round->level(), before);  // the new level holds once its message is closed

        steps({100, 200, 300, 400, 500, 600, 700}, 1000);  // heights the message puts back to the top
        QVERIFY(random.values.size() == 7);
        random.values.clear();
        drawSeven();
        round->levelMessageClosed();
        QCOMPARE(round->level(), reached);
        QCOMPARE(round->phase(), Phase::Raining);
        QCOMPARE(words(), (QStringList{"w1", "w2", "w3", "w4", "w5", "w6", "w7"}));
        for (int i = 0; i < AcidRainRound::Slots; ++i)
            QCOMPARE(round->slot(i).top, 0);

        // While the count stays there, an Enter with nothing typed announces the level again.
        drawSeven();
        QCOMPARE(round->submit(QString()).levelReached, reached);
        round->levelMessageClosed();
        // One more hit passes it.
        QVERIFY(hit().levelReached.isEmpty());
        QCOMPARE(round->hits(), threshold + 1);
    }

    void everyDifficultyAndLevelHasItsSpeed_data()
    {
        QTest::addColumn<Difficulty>("difficulty");
        QTest::addColumn<int>("hits");  // the count that reaches the level
        QTest::addColumn<int>("limit");
        struct Row {
            const char* level;
            int hits;
            int expert, intermediate, beginner;
        };
        const Row rows[] = {
            {"1단계", 0, 15, 10, 5},      {"2단계", 30, 20, 10, 10},    {"3단계", 65, 25, 15, 12},
            {"4단계", 100, 25, 20, 15},   {"5단계", 140, 30, 20, 20},   {"6단계", 195, 30, 25, 20},
            {"7단계", 250, 35, 30, 25},   {"8단계", 300, 40, 30, 25},   {"9단계", 360, 45, 35, 28},
            {"10단계", 425, 45, 35, 32},  {"마지막 단계", 500, 50, 45, 36},
        };
        for (const Row& r : rows) {
            QTest::addRow("%s 상급자", r.level) << Difficulty::Expert << r.hits << r.expert;
            QTest::addRow("%s 중급자", r.level) << Difficulty::Intermediate << r.hits << r.intermediate;
            QTest::addRow("%s 초보자", r.level) << Difficulty::Beginner << r.hits << r.beginner;
        }
    }

    void everyDifficultyAndLevelHasItsSpeed()
    {
        QFETCH(Difficulty, difficulty);
        QFETCH(int, hits);
        QFETCH(int, limit);
        start();
        playTo(hits);
        // The largest step is one below the bound, the smallest none; each slot draws its own.
        random.values.assign(7, 0.999999);
        round->tick(difficulty);
        for (int i = 0; i < AcidRainRound::Slots; ++i)
            QCOMPARE(round->slot(i).top, limit - 1);
        steps({0, 1, 2, 3, 4, 0, 0}, limit);
        round->tick(difficulty);
        const int expected[] = {0, 1, 2, 3, 4, 0, 0};
        for (int i = 0; i < AcidRainRound::Slots; ++i)
            QCOMPARE(round->slot(i).top, limit - 1 + std::min(expected[i], limit - 1));
    }

    void aLevelOfNoKnownNameStaysStill()
    {
        QCOMPARE(rainStepLimit(Difficulty::Expert, QStringLiteral("11단계")), 0);
        QCOMPARE(rainStepLimit(Difficulty::Beginner, QString()), 0);
    }

    // Lives run out as words land; the game ends at the first word still in the air once none
    // is left, and that word is hidden while the others stay where they fell.
    void landingWithOneLifeLeft_data()
    {
        QTest::addColumn<QList<int>>("landing");  // the slots that land in the decisive tick
        QTest::addColumn<int>("livesAfterIt");
        QTest::addColumn<int>("ticksToGameOver");
        QTest::addColumn<int>("hiddenSlot");
        QTest::newRow("slots 0 and 1 land") << QList<int>{0, 1} << 0 << 1 << 3;
        QTest::newRow("slots 5 and 6 land") << QList<int>{5, 6} << -1 << 2 << 1;
        QTest::newRow("slot 6 lands") << QList<int>{6} << 0 << 2 << 0;
    }

    void landingWithOneLifeLeft()
    {
        QFETCH(QList<int>, landing);
        QFETCH(int, livesAfterIt);
        QFETCH(int, ticksToGameOver);
        QFETCH(int, hiddenSlot);
        start();
        // Nine lives lost: all seven land together, then slots 0 and 1 once more.
        const auto landTick = [&](QList<int> which) {
            std::array<int, 7> step{};
            for (int i : which)
                step[static_cast<size_t>(i)] = 10;
            steps(step, 15);
            int next = 8;
            for (int i = 0; i < which.size(); ++i)
                draw(next + i > Count ? 1 : next + i);
            return round->tick(Difficulty::Expert);
        };
        fallTo({3545, 3545, 3545, 3545, 3545, 3545, 3545});
        QCOMPARE(landTick({0, 1, 2, 3, 4, 5, 6}).landed.size(), 7);
        QCOMPARE(round->lives(), 3);
        drawSeven();
        round->levelMessageClosed();  // no message is due: nothing changes
        random.values.clear();
        fallTo({3545, 3545, 1000, 1000, 1000, 1000, 1000});
        QCOMPARE(landTick({0, 1}).landed, (QList<int>{0, 1}));
        QCOMPARE(round->lives(), 1);

        std::array<int, 7> near{1000, 1000, 1000, 1000, 1000, 1000, 1000};
        for (int i : landing)
            near[static_cast<size_t>(i)] = 3545;
        fallTo(near);
        AcidRainRound::TickReport report = landTick(landing);
        QCOMPARE(report.landed, landing);
        QCOMPARE(round->lives(), livesAfterIt);
        if (ticksToGameOver == 2) {
            QCOMPARE(report.overAt, -1);
            QVERIFY(round->raining());
            steps({}, 15);
            report = round->tick(Difficulty::Expert);
            QCOMPARE(round->lives(), 0);
        }
        QCOMPARE(report.overAt, hiddenSlot);
        QCOMPARE(round->phase(), Phase::Stopped);
        for (int i = 0; i < AcidRainRound::Slots; ++i) {
            QCOMPARE(round->slot(i).visible, i != hiddenSlot);
            QCOMPARE(round->slot(i).top, landing.contains(i) ? 0 : 1000);
        }
    }

    void equalWordsAfterATickAreBothDrawnAgain()
    {
        start();
        fallTo({0, 0, 3545, 0, 0, 0, 0});
        // Slot 2 lands and draws w1, which slot 0 shows: the pair draws slot 0 first, then slot 2.
        steps({0, 0, 10, 0, 0, 0, 0}, 15);
        draw(1);
        draw(9);
        draw(10);
        const AcidRainRound::TickReport report = round->tick(Difficulty::Expert);
        QCOMPARE(report.landed, QList<int>{2});
        QCOMPARE(round->slot(2).top, 0);
        QCOMPARE(round->lives(), 9);
        QCOMPARE(words(), (QStringList{"w9", "w2", "w10", "w4", "w5", "w6", "w7"}));
        QVERIFY(random.values.empty());
    }

    void sentWords_data()
    {
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("cleared");
        const QStringList seven{"w1", "w2", "w3", "w4", "w5", "w6", "w7"};
        QTest::newRow("exact") << seven << "w3" << QList<int>{2};
        QTest::newRow("blanks around") << seven << "  w3 " << QList<int>{2};
        QTest::newRow("other case") << seven << "W3" << QList<int>{};
        QTest::newRow("part of a word") << seven << "w" << QList<int>{};
        QTest::newRow("nothing typed") << seven << " " << QList<int>{};
        QTest::newRow("every equal slot counts") << QStringList{"w1", "w8", "w3", "w8", "w5", "w6", "w7"} << "w8"
                                                 << QList<int>{1, 3};
    }

    void sentWords()
    {
        QFETCH(QStringList, shown);
        QFETCH(QString, typed);
        QFETCH(QList<int>, cleared);
        for (const QString& w : shown)
            draw(w.mid(1).toInt());
        round->start(false);
        QCOMPARE(words(), shown);
        for (int i = 0; i < cleared.size(); ++i)
            draw(Count);
        const AcidRainRound::SubmitReport report = round->submit(typed);
        QCOMPARE(report.cleared, cleared);
        QCOMPARE(round->hits(), cleared.size());
        for (int i : cleared)
            QCOMPARE(round->slot(i).word, QStringLiteral("w10"));
        QVERIFY(random.values.empty());
    }

    void aCountPassingAThresholdChangesNothing()
    {
        for (int p : {1, 8, 8, 4, 5, 6, 7})
            draw(p);
        round->start(false);
        playTo(29);
        QCOMPARE(round->slot(1).word, QStringLiteral("w8"));
        QCOMPARE(round->slot(2).word, QStringLiteral("w8"));
        // One Enter clears both and takes the count from 29 past 30 to 31: no level change.
        const AcidRainRound::SubmitReport report = round->submit(QStringLiteral("w8"));
        QCOMPARE(report.cleared, (QList<int>{1, 2}));
        QVERIFY(report.levelReached.isEmpty());
        QCOMPARE(round->hits(), 31);
        QCOMPARE(round->phase(), Phase::Raining);
        QCOMPARE(round->level(), QStringLiteral("1단계"));
    }

    void startsAndStops()
    {
        start();
        fallTo({100, 200, 300, 400, 500, 600, 700});
        QVERIFY(hit().cleared == QList<int>{0});
        round->stop();  // the high scores were shown
        QCOMPARE(round->phase(), Phase::Stopped);
        // Korean games go on from the heights where the last one stopped; English ones restart
        // at the top. Either way the counters start afresh.
        start(true);
        QCOMPARE(round->phase(), Phase::Raining);
        QCOMPARE(round->hits(), 0);
        QCOMPARE(round->lives(), 10);
        const int kept[] = {0, 200, 300, 400, 500, 600, 700};
        for (int i = 0; i < AcidRainRound::Slots; ++i) {
            QCOMPARE(round->slot(i).top, kept[i]);
            QVERIFY(round->slot(i).visible);
        }
        start(false);
        for (int i = 0; i < AcidRainRound::Slots; ++i)
            QCOMPARE(round->slot(i).top, 0);
        // A new game keeps the level; choosing a list again puts it back to the first.
        playTo(30 + 1);
        QCOMPARE(round->level(), QStringLiteral("2단계"));
        start(false);
        QCOMPARE(round->level(), QStringLiteral("2단계"));
        drawSeven();
        round->chooseList(list(), Count);
        QCOMPARE(round->level(), QStringLiteral("1단계"));
        QCOMPARE(round->phase(), Phase::Ready);
    }

    // Typing counts while the rain is stopped too; a level reached that way starts the rain.
    void aLevelReachedBeforeTheStartStartsTheRain()
    {
        QCOMPARE(round->phase(), Phase::Ready);
        while (round->hits() < 29)
            hit();
        QCOMPARE(round->phase(), Phase::Ready);
        QCOMPARE(hit().levelReached, QStringLiteral("2단계"));
        drawSeven();
        round->levelMessageClosed();
        QCOMPARE(round->phase(), Phase::Raining);
    }

    // The screen's two timers: the rain every 10 ms, the choice lock every 100 ms.
    void timerTable_data()
    {
        using Step = AcidRainRound::Step;
        QTest::addColumn<Step>("step");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("interval");
        QTest::newRow("the rain") << Step::Rain << 1 << 10;
        QTest::newRow("the choice lock") << Step::ChoiceLock << 2 << 100;
    }

    void timerTable()
    {
        QFETCH(AcidRainRound::Step, step);
        QFETCH(int, number);
        QFETCH(int, interval);
        QCOMPARE(int(AcidRainRound::Timers.size()), 2);
        const AcidRainRound::Timer* timer = timerFor(AcidRainRound::Timers, step);
        QVERIFY(timer);
        QCOMPARE(timer->number, number);
        QCOMPARE(timer->intervalMs, interval);
    }
};

QTEST_APPLESS_MAIN(TestAcidRainRound)
#include "tst_acidrainround.moc"
