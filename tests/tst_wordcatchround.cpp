// Word Catch's round without a widget: the slots' paths, the timers' intervals, catching, the
// countdown and its odd limits, starting again, the end of a game and Reset.
#include "tavomi/wordcatch/wordcatchround.h"
#include "tests/support/fakes.h"

#include <QTest>

#include <memory>

using namespace suite;
using namespace suite::tavomi;
using Round = WordCatchRound;
using Phase = WordCatchRound::Phase;
using ClockReport = WordCatchRound::ClockReport;

namespace {

constexpr int Count = 20;  // the list holds w1 to w20

WordList list()
{
    QStringList items{QString()};
    for (int i = 1; i <= Count; ++i)
        items << QStringLiteral("w%1").arg(i);
    return WordList(items);
}

}  // namespace

class TestWordCatchRound : public QObject {
    Q_OBJECT

    test::FakeRandom random;
    std::unique_ptr<Round> round;

    // The next draw gives the word at this position.
    void draw(int position) { random.values.push_back((position - 0.5) / Count); }
    // The next draw gives a step of this many twips (0 to 99).
    void step(int twips) { random.values.push_back((twips + 0.5) / 100); }
    // A start whose sixteen slots get these words (w1 to w16 unless told) and whose 32 slot
    // timers draw intervals from these shares of their bounds (none: all 0).
    void start(const QString& field = QStringLiteral("100"), QList<int> words = {}, QList<double> shares = {})
    {
        for (int i = 0; i < Round::Slots; ++i)
            draw(words.isEmpty() ? i + 1 : words.at(i));
        for (int t = 0; t < Round::SlotTimers; ++t)
            random.values.push_back(shares.isEmpty() ? 0.0 : shares.at(t));
        round->start(field);
        QVERIFY(random.values.empty());
    }
    // Rising ticks of a slot, each by its step.
    void rise(int slot, QList<int> steps)
    {
        for (int s : steps) {
            step(s);
            round->slotTimerTick(Round::risingTimer(slot));
        }
        QVERIFY(random.values.empty());
    }
    // Rises a slot all the way to the top of its path, 99 twips at a time.
    void riseToTop(int slot)
    {
        while (round->timerRunning(Round::risingTimer(slot)))
            rise(slot, {99});
    }
    QStringList words() const
    {
        QStringList out;
        for (int i = 0; i < Round::Slots; ++i)
            out << round->slot(i).word;
        return out;
    }
    QList<int> runningTimers() const
    {
        QList<int> out;
        for (int t = 1; t <= Round::Clock; ++t)
            if (round->timerRunning(t))
                out << t;
        return out;
    }

private slots:
    void init()
    {
        random.values.clear();
        round = std::make_unique<Round>(random);
        round->load(list(), Count);
    }

    void loadsAtRestWithNothingRunning()
    {
        QCOMPARE(round->phase(), Phase::Idle);
        QCOMPARE(runningTimers(), QList<int>{});
        QCOMPARE(round->hits(), 0);
        for (int i = 0; i < Round::Slots; ++i) {
            QCOMPARE(round->slot(i).top, (QList<int>{600, 1440, 2280, 3120}).at(i / 4));
            QVERIFY(round->slot(i).word.isEmpty());
            QVERIFY(!round->slot(i).visible);
        }
        QVERIFY(round->hasWords());
        Round empty(random);
        empty.load(WordList(QStringList(Count + 1, QString())), Count);
        QVERIFY(!empty.hasWords());
    }

    void startDrawsWordsAndIntervals_data()
    {
        QTest::addColumn<int>("timer");
        QTest::addColumn<int>("bound");
        for (int t = 1; t <= 32; ++t) {
            const int bound = t <= 9 ? 2000 : t <= 16 ? 2500 : t <= 22 ? 3000 : t <= 28 ? 3500 : 4000;
            QTest::addRow("Timer%d", t) << t << bound;
        }
    }

    // Every slot timer draws its interval below its own bound; 0 is one of the draws.
    void startDrawsWordsAndIntervals()
    {
        QFETCH(int, timer);
        QFETCH(int, bound);
        QList<double> shares(Round::SlotTimers, 0.5);
        shares[timer - 1] = 0.9999999;
        const int other = timer == 1 ? 2 : 1;
        shares[other - 1] = 0.0;
        start(QStringLiteral("100"), {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, shares);
        QCOMPARE(round->timerInterval(timer), bound - 1);
        QCOMPARE(round->timerInterval(other), 0);
        QCOMPARE(round->timerInterval(Round::Clock), 1000);
        QCOMPARE(round->phase(), Phase::Playing);
        QCOMPARE(words().first(), QStringLiteral("w16"));
        QCOMPARE(words().last(), QStringLiteral("w1"));
        // The rising timers and the clock run; every slot hides where it stands.
        QList<int> rising;
        for (int t = 1; t <= 16; ++t)
            rising << t;
        QCOMPARE(runningTimers(), rising << Round::Clock);
        for (int i = 0; i < Round::Slots; ++i) {
            QVERIFY(!round->slot(i).visible);
            QCOMPARE(round->slot(i).top, Round::restHeight(i));
        }
    }

    // One slot of each row on its way up and down: seen only above its row's limit, held at the
    // top of its path, then falling, and at rest again with a new word, up to 98 twips low.
    void aSlotRisesAndFalls_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("rest");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("limit");
        QTest::newRow("row 1, slot 2") << 2 << 600 << 0 << 50;
        QTest::newRow("row 2, slot 5") << 5 << 1440 << 600 << 720;
        QTest::newRow("row 3, slot 11") << 11 << 2280 << 1440 << 1560;
        QTest::newRow("row 4, slot 12") << 12 << 3120 << 2280 << 2400;
    }

    void aSlotRisesAndFalls()
    {
        QFETCH(int, slot);
        QFETCH(int, rest);
        QFETCH(int, top);
        QFETCH(int, limit);
        start();
        const int rising = Round::risingTimer(slot), falling = Round::fallingTimer(slot);
        QCOMPARE(rising, slot + 1);
        QCOMPARE(falling, slot + 17);

        // Up to one twip below the limit: still hidden; a step of 0 moves nothing.
        while (round->slot(slot).top - 99 > limit + 1)
            rise(slot, {99});
        rise(slot, {round->slot(slot).top - (limit + 1), 0});
        QCOMPARE(round->slot(slot).top, limit + 1);
        QVERIFY(!round->slot(slot).visible);
        rise(slot, {1});
        QVERIFY(round->slot(slot).visible);
        QVERIFY(round->timerRunning(rising));

        // Past the top of the path: held there, and the falling timer takes over.
        while (round->slot(slot).top - 99 > top)
            rise(slot, {99});
        rise(slot, {99});
        QCOMPARE(round->slot(slot).top, top);
        QVERIFY(!round->timerRunning(rising));
        QVERIFY(round->timerRunning(falling));
        round->slotTimerTick(rising);  // a stopped timer moves nothing
        QCOMPARE(round->slot(slot).top, top);

        // Falling: hidden again at the limit, a new word only at the rest.
        step(limit - top - 1);
        round->slotTimerTick(falling);
        QVERIFY(round->slot(slot).visible);
        step(1);
        round->slotTimerTick(falling);
        QCOMPARE(round->slot(slot).top, limit);
        QVERIFY(!round->slot(slot).visible);
        while (round->slot(slot).top + 99 < rest) {
            step(99);
            round->slotTimerTick(falling);
        }
        QCOMPARE(round->slot(slot).word, QStringLiteral("w%1").arg(slot + 1));
        step(99);
        draw(20);
        round->slotTimerTick(falling);
        QVERIFY(random.values.empty());
        QVERIFY(round->slot(slot).top >= rest && round->slot(slot).top <= rest + 98);
        QCOMPARE(round->slot(slot).word, QStringLiteral("w20"));
        QVERIFY(round->timerRunning(rising));
        QVERIFY(!round->timerRunning(falling));
    }

    void catching_data()
    {
        QTest::addColumn<QList<int>>("shown");  // the list positions in slots 0 to 15
        QTest::addColumn<QStringList>("sent");  // one Space or Enter each
        QTest::addColumn<QList<int>>("caught");
        QTest::addColumn<int>("hits");
        QList<int> plain;
        for (int i = 1; i <= 16; ++i)
            plain << i;
        QList<int> threeTimes = plain;
        threeTimes[1] = threeTimes[6] = threeTimes[13] = 18;
        QTest::newRow("one word") << plain << QStringList{"w3"} << QList<int>{2} << 1;
        QTest::newRow("blanks around") << plain << QStringList{"  w3 "} << QList<int>{2} << 1;
        QTest::newRow("one word in three slots") << threeTimes << QStringList{"w18"} << QList<int>{1, 6, 13} << 3;
        QTest::newRow("other case") << plain << QStringList{"W3"} << QList<int>{} << 0;
        QTest::newRow("part of a word") << plain << QStringList{"w"} << QList<int>{} << 0;
        QTest::newRow("a word no slot holds") << plain << QStringList{"w19"} << QList<int>{} << 0;
        // After a catch the box holds the Space's blank: a second Space sends only that, and
        // the emptied slot is not caught again.
        QTest::newRow("double Space") << plain << QStringList{"w5", " "} << QList<int>{4} << 1;
        QTest::newRow("caught twice") << plain << QStringList{"w5", " w5"} << QList<int>{4} << 1;
    }

    void catching()
    {
        QFETCH(QList<int>, shown);
        QFETCH(QStringList, sent);
        QFETCH(QList<int>, caught);
        QFETCH(int, hits);
        start(QStringLiteral("100"), shown);
        // Hidden or seen, every slot is compared: only slot 0 has risen into sight.
        riseToTop(0);
        QVERIFY(round->slot(0).visible);
        QVERIFY(!round->slot(1).visible);

        QList<int> all;
        for (const QString& s : sent)
            all << round->submit(s);
        QCOMPARE(all, caught);
        QCOMPARE(round->hits(), hits);
        for (int i = 0; i < Round::Slots; ++i)
            QCOMPARE(round->slot(i).word.isEmpty(), caught.contains(i));
        QVERIFY(random.values.empty());  // a caught slot draws its next word only at its rest
    }

    void aHiddenSlotCaughtGetsItsWordAtItsRest()
    {
        start();
        QCOMPARE(round->submit(QStringLiteral("w1")), QList<int>{0});
        QVERIFY(!round->slot(0).visible);
        riseToTop(0);
        QVERIFY(round->slot(0).word.isEmpty());
        while (round->timerRunning(Round::fallingTimer(0))) {
            step(99);
            if (round->slot(0).top + 99 >= Round::restHeight(0))
                draw(17);
            round->slotTimerTick(Round::fallingTimer(0));
        }
        QCOMPARE(round->slot(0).word, QStringLiteral("w17"));
        QCOMPARE(round->hits(), 1);
    }

    // The clock from the time field: a positive whole number ends at exactly 0; anything else
    // counts on below zero; the clock's five digits bound both the limit and how far it counts.
    void countdown_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("limit");
        QTest::addColumn<int>("ticksToEnd");  // 0: the game does not end by itself
        QTest::newRow("100") << "100" << 100.0 << 100;
        QTest::newRow("1") << "1" << 1.0 << 1;
        QTest::newRow("blanks inside") << " 1 2 " << 12.0 << 12;
        QTest::newRow("trailing letters") << "3초" << 3.0 << 3;
        QTest::newRow("2.5") << "2.5" << 2.5 << 0;
        QTest::newRow("0") << "0" << 0.0 << 0;
        QTest::newRow("-3") << "-3" << -3.0 << 0;
        QTest::newRow("empty") << "" << 0.0 << 0;
        QTest::newRow("abc") << "abc" << 0.0 << 0;
        QTest::newRow("huge") << "99999999999999999999" << 99999.0 << 99999;
        QTest::newRow("huge exponent") << "1e300" << 99999.0 << 99999;
        QTest::newRow("hugely negative") << "-1e300" << -99999.0 << 0;
    }

    void countdown()
    {
        QFETCH(QString, field);
        QFETCH(double, limit);
        QFETCH(int, ticksToEnd);
        QCOMPARE(Round::limitFrom(field), limit);
        start(field);
        QCOMPARE(round->secondsLeft(), limit);
        if (limit <= -Round::LongestCount) {
            QCOMPARE(round->clockTick(), ClockReport::Stopped);
            QCOMPARE(round->secondsLeft(), limit);
            QCOMPARE(round->phase(), Phase::Playing);
            return;
        }
        const int ticks = ticksToEnd ? ticksToEnd : 5;
        for (int i = 1; i < ticks; ++i) {
            if (round->clockTick() != ClockReport::Counted)
                QFAIL(qPrintable(QStringLiteral("the clock did not count at tick %1").arg(i)));
        }
        if (ticksToEnd) {
            QCOMPARE(round->clockTick(), ClockReport::TimeUp);
            QCOMPARE(round->secondsLeft(), 0.0);
            QCOMPARE(round->phase(), Phase::Ending);
            // While the messages are open the clock counts on below zero, and ends nothing.
            QCOMPARE(round->clockTick(), ClockReport::Counted);
            QCOMPARE(round->secondsLeft(), -1.0);
            QCOMPARE(round->phase(), Phase::Ending);
            QVERIFY(round->timerRunning(Round::Clock));
        } else {
            QCOMPARE(round->clockTick(), ClockReport::Counted);
            QCOMPARE(round->secondsLeft(), limit - 5);
            QCOMPARE(round->phase(), Phase::Playing);
        }
    }

    void aFractionRunsPastZero()
    {
        start(QStringLiteral("2.5"));
        QList<double> shown;
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(round->clockTick(), ClockReport::Counted);
            shown << round->secondsLeft();
        }
        QCOMPARE(shown, (QList<double>{1.5, 0.5, -0.5, -1.5}));
        QCOMPARE(round->phase(), Phase::Playing);
    }

    // Counting on below zero, the clock stands still once another second would take it past
    // what it shows; the game itself goes on until Reset or Back.
    void theClockStandsStillFarBelowZero()
    {
        start(QStringLiteral("-99998"));
        QCOMPARE(round->clockTick(), ClockReport::Counted);
        QCOMPARE(round->secondsLeft(), -99999.0);
        QCOMPARE(round->clockTick(), ClockReport::Stopped);
        QCOMPARE(round->secondsLeft(), -99999.0);
        QVERIFY(!round->timerRunning(Round::Clock));
        QCOMPARE(round->phase(), Phase::Playing);
        QVERIFY(round->timerRunning(1));
        QCOMPARE(round->submit(QStringLiteral("w2")), QList<int>{1});
    }

    // Start pressed during a game: the count stays, the clock starts again from the field, every
    // slot gets a new word and every timer a new interval, and a falling slot runs both its
    // timers until it reaches either end of its path.
    void startDuringAGame()
    {
        start(QStringLiteral("30"));
        riseToTop(0);
        riseToTop(1);
        step(10);
        round->slotTimerTick(Round::fallingTimer(1));
        QCOMPARE(round->submit(QStringLiteral("w3")), QList<int>{2});
        round->clockTick();
        QCOMPARE(round->secondsLeft(), 29.0);

        QList<int> words;
        for (int i = 16; i >= 1; --i)
            words << i;
        start(QStringLiteral("20"), words, QList<double>(Round::SlotTimers, 0.5));
        QCOMPARE(round->hits(), 1);
        QCOMPARE(round->secondsLeft(), 20.0);
        QCOMPARE(round->slot(2).word, QStringLiteral("w14"));
        QCOMPARE(round->timerInterval(1), 1000);
        QCOMPARE(round->timerInterval(32), 2000);
        QCOMPARE(round->slot(1).top, 10);  // heights stay: slot 1 is 10 below the top of its path
        for (int slot : {0, 1}) {
            QVERIFY(!round->slot(slot).visible);
            QVERIFY(round->timerRunning(Round::risingTimer(slot)));
            QVERIFY(round->timerRunning(Round::fallingTimer(slot)));
        }

        // Slot 0 reaches the top first: only its falling timer runs on.
        rise(0, {5});
        QVERIFY(round->slot(0).visible);
        QVERIFY(!round->timerRunning(Round::risingTimer(0)));
        QVERIFY(round->timerRunning(Round::fallingTimer(0)));
        // Slot 1 falls to its rest first: only its rising timer runs on.
        while (round->timerRunning(Round::fallingTimer(1))) {
            step(99);
            if (round->slot(1).top + 99 >= 600)
                draw(20);
            round->slotTimerTick(Round::fallingTimer(1));
        }
        QVERIFY(round->timerRunning(Round::risingTimer(1)));
        QCOMPARE(round->slot(1).word, QStringLiteral("w20"));
    }

    // After a game every slot waits hidden at its rest with a new word; after Reset, below it.
    void restHeightsAfterAGameAndAfterReset_data()
    {
        QTest::addColumn<bool>("byReset");
        QTest::addColumn<QList<int>>("heights");  // by row
        QTest::newRow("after a game") << false << QList<int>{600, 1440, 2280, 3120};
        QTest::newRow("after Reset") << true << QList<int>{840, 2160, 3480, 4800};
    }

    void restHeightsAfterAGameAndAfterReset()
    {
        QFETCH(bool, byReset);
        QFETCH(QList<int>, heights);
        start(QStringLiteral("1"));
        for (int slot : {0, 7, 9, 15})
            riseToTop(slot);
        QCOMPARE(round->submit(QStringLiteral("w2")), QList<int>{1});
        if (!byReset)
            QCOMPARE(round->clockTick(), ClockReport::TimeUp);
        for (int i = 0; i < Round::Slots; ++i)
            draw(20 - i % 4);
        byReset ? round->reset() : round->endGame();
        QVERIFY(random.values.empty());

        QCOMPARE(round->phase(), Phase::Idle);
        QCOMPARE(round->hits(), 0);
        QCOMPARE(runningTimers(), QList<int>{});
        for (int i = 0; i < Round::Slots; ++i) {
            QCOMPARE(round->slot(i).top, heights.at(i / 4));
            QVERIFY(!round->slot(i).visible);
            QCOMPARE(round->slot(i).word, QStringLiteral("w%1").arg(20 - i % 4));
        }
        // The next game starts from there.
        start();
        QCOMPARE(round->slot(12).top, heights.at(3));
    }

    // The screen's 33 timers by number: Timer1 to Timer16 raise slots 0 to 15, Timer17 to
    // Timer32 lower them, both idle (interval 0) until a start draws their intervals; Timer33 is
    // the clock, every second.
    void timerTable()
    {
        QCOMPARE(int(Round::Timers.size()), 33);
        for (int n = 1; n <= 33; ++n) {
            const Round::Timer& timer = Round::Timers[size_t(n - 1)];
            QCOMPARE(timer.number, n);
            if (n == 33) {
                QCOMPARE(timer.step, Round::Step::Clock);
                QCOMPARE(timer.intervalMs, 1000);
                continue;
            }
            QCOMPARE(timer.step, n <= 16 ? Round::Step::Rise : Round::Step::Fall);
            QCOMPARE(timer.index, (n - 1) % 16);
            QCOMPARE(timer.intervalMs, 0);
        }
    }
};

QTEST_APPLESS_MAIN(TestWordCatchRound)
#include "tst_wordcatchround.moc"
