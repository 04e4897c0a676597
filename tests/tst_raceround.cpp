// The running race's round without a widget: places, the commentary, the sending-off, the
// finish line, the record board, the typed words and the animation.
#include "tavomi/race/raceround.h"
#include "tests/support/fakes.h"

#include <QTest>

#include <algorithm>
#include <memory>

using namespace suite;
using namespace suite::tavomi;
using Phase = RaceRound::Phase;
using Difficulty = RaceRound::Difficulty;
using Outcome = RaceRound::SubmitReport::Outcome;

Q_DECLARE_METATYPE(suite::tavomi::RaceRound::Difficulty)
Q_DECLARE_METATYPE(suite::tavomi::RaceRound::SubmitReport::Outcome)
Q_DECLARE_METATYPE(suite::tavomi::RaceRound::Step)

namespace {

constexpr int P = RaceRound::Player;

// One-character words move the player by exactly the distance drawn; position 6 holds a word of
// three characters. Positions past 6 are blank, as in a short list.
const QStringList Items{QString(), u"가"_qs, u"나"_qs, u"다"_qs, u"라"_qs, u"마"_qs, u"하늘색"_qs};

}  // namespace

class TestRaceRound : public QObject {
    Q_OBJECT

    test::FakeRandom random;
    std::unique_ptr<RaceRound> round;

    // The next draw of a word gives the item at this position (of 200).
    void draw(int position) { random.values.push_back((position - 0.5) / RaceRound::WordPositions); }
    // The next draw below bound gives this whole number.
    void next(int value, int bound) { random.values.push_back((value + 0.5) / bound); }

    // A race at the given difficulty, the first word drawn from position 1.
    void start(Difficulty difficulty = Difficulty::Expert)
    {
        round->setDifficulty(difficulty);
        draw(1);
        QVERIFY(round->start());
        QCOMPARE(round->phase(), Phase::Racing);
    }

    // Every computer runner at the top speed of "상급자" (39 twips a tick at most).
    void fullPace()
    {
        for (int i = 0; i < RaceRound::Player; ++i)
            next(39, 40);
        round->pace();
    }

    // A computer runner's ticks until it stands at left.
    RaceRound::Finish runTo(int runner, int left)
    {
        const int speed = round->speed(runner);
        RaceRound::Finish finish;
        while (round->runner(runner).left < left && round->runner(runner).racing) {
            next(std::min(speed - 1, left - round->runner(runner).left), speed);
            finish = round->runnerTick(runner);
        }
        return finish;
    }

    // Right words until the player stands at left: each new word has one character, so the
    // player moves by exactly the distance drawn.
    void playerTo(int left)
    {
        while (round->runner(P).left < left) {
            const QString shown = round->word();
            draw(1 + round->runner(P).left % 5);
            next(std::min(199, left - round->runner(P).left), 200);
            QCOMPARE(round->submit(shown).outcome, Outcome::Right);
        }
        QCOMPARE(round->runner(P).left, left);
    }

    // Wrong words until the player stands at left.
    void playerBackTo(int left)
    {
        while (round->runner(P).left > left) {
            next(std::min(69, round->runner(P).left - left), 70);
            draw(2);
            QCOMPARE(round->submit(QStringLiteral("틀림")).outcome, Outcome::Wrong);
        }
        QCOMPARE(round->runner(P).left, left);
    }

    // Runner i (or the player) crosses the finish line now.
    RaceRound::Finish finish(int runner)
    {
        if (runner == P) {
            playerTo(RaceRound::FinishLine);
            return round->playerWatch();
        }
        return runTo(runner, RaceRound::FinishLine);
    }

    // Everyone back at the start: no timer runs, places emptied, places and times hidden.
    void everyoneAtTheStart() const
    {
        for (int i = 0; i < RaceRound::Runners; ++i) {
            const RaceRound::Runner& r = round->runner(i);
            QCOMPARE(r.left, RaceRound::StartLine);
            QCOMPARE(r.place, 0);
            QVERIFY(!r.racing);
            QVERIFY(!r.placeShown);
            QVERIFY(!r.timeShown);
        }
        QCOMPARE(round->seconds(), 0);
        QVERIFY(!round->timing());
        QVERIFY(!round->answerOpen());
    }

    // The numbers of the screen's timers the round wants running now.
    QList<int> timersRunning() const
    {
        QList<int> out;
        for (const RaceRound::Timer& timer : RaceRound::Timers)
            if (round->runs(timer))
                out << timer.number;
        return out;
    }

    QList<int> places() const
    {
        QList<int> out;
        for (int i = 0; i < RaceRound::Runners; ++i)
            out << round->runner(i).place;
        return out;
    }

private slots:
    void init()
    {
        random.values.clear();
        round = std::make_unique<RaceRound>(random);
        round->setWords(WordList(Items));
    }

    void commentaryTexts_data()
    {
        QTest::addColumn<int>("runner");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("finished");
        QTest::addColumn<QString>("leading");
        const QString lead = QStringLiteral("현재 %1번이 선두로 달리고 있습니다");
        QTest::newRow("1 first") << 0 << 1 << u"1번이 1등을 하였습니다"_qs << lead.arg(1);
        QTest::newRow("1 second") << 0 << 2 << u"1번는 2등을 하였습니다"_qs << lead.arg(1);
        QTest::newRow("2 third") << 1 << 3 << u"2번는 3등을 하였습니다"_qs << lead.arg(2);
        QTest::newRow("3 first") << 2 << 1 << u"3번이 1등을 하였습니다"_qs << lead.arg(3);
        QTest::newRow("4 sixth") << 3 << 6 << u"4번는 6등을 하였습니다"_qs << lead.arg(4);
        QTest::newRow("5 first") << 4 << 1 << u"5번이 1등을 하였습니다"_qs << lead.arg(5);
        QTest::newRow("5 second") << 4 << 2 << u"5번은 2등을 하였습니다"_qs << lead.arg(5);
        QTest::newRow("5 sixth") << 4 << 6 << u"5번은 6등을 하였습니다"_qs << lead.arg(5);
        QTest::newRow("player first") << P << 1 << u"사용자가 1등을 하였습니다"_qs
                                      << u"현재 사용자이 선두로 달리고 있습니다"_qs;
        QTest::newRow("player fourth") << P << 4 << u"사용자는 4등을 하였습니다"_qs
                                       << u"현재 사용자이 선두로 달리고 있습니다"_qs;
    }

    void commentaryTexts()
    {
        QFETCH(int, runner);
        QFETCH(int, place);
        QFETCH(QString, finished);
        QFETCH(QString, leading);
        QCOMPARE(finisherMessage(runner, place, u"사용자"_qs), finished);
        QCOMPARE(leaderMessage(runner, u"사용자"_qs), leading);
    }

    // Each finisher takes the place after the highest one shown, and the commentary says so.
    void placesInFinishingOrder_data()
    {
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("runner 1 alone") << QList<int>{0};
        QTest::newRow("runner 5 after runner 1") << QList<int>{0, 4};
        QTest::newRow("player third") << QList<int>{3, 1, P};
        QTest::newRow("all six") << QList<int>{2, 0, P, 4, 1, 3};
    }

    void placesInFinishingOrder()
    {
        QFETCH(QList<int>, order);
        start();
        fullPace();
        for (int n = 0; n < order.size(); ++n) {
            const int runner = order.at(n);
            QCOMPARE(finish(runner).place, n + 1);
            const RaceRound::Runner& r = round->runner(runner);
            QCOMPARE(r.place, n + 1);
            QVERIFY(r.placeShown);
            QVERIFY(r.timeShown);
            QVERIFY(!r.racing);
            QCOMPARE(r.left, RaceRound::AfterFinish);
            QCOMPARE(round->commentary(), finisherMessage(runner, n + 1, u"사용자"_qs));
        }
        // No other label took a place.
        for (int i = 0; i < RaceRound::Runners; ++i)
            QCOMPARE(places().at(i), static_cast<int>(order.indexOf(i)) + 1);
        const bool all = order.size() == RaceRound::Runners;
        QCOMPARE(round->phase(), all ? Phase::Finished : Phase::Racing);
        QCOMPARE(round->animating(), !all);
        QVERIFY(round->timing());  // the pace, commentary and clock run on until a reset
        QCOMPARE(round->answerOpen(), !order.contains(P));
        QCOMPARE(round->wordShown(), !order.contains(P));
    }

    // Two runners crossing within one round of their timers' ticks are placed in the order the
    // ticks run, even the one that went further.
    void sameRoundOfTicksPlacedInTickOrder()
    {
        start();
        fullPace();
        runTo(3, 8790);
        runTo(1, 8795);
        next(30, 39);
        QCOMPARE(round->runnerTick(1).place, 1);  // Timer2 runs before Timer4
        next(10, 39);
        QCOMPARE(round->runnerTick(3).place, 2);
        QCOMPARE(places(), (QList<int>{0, 1, 0, 2, 0, 0}));
    }

    void finishLine_data()
    {
        QTest::addColumn<int>("runner");
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("finished");
        QTest::newRow("runner 2 at 8799") << 1 << 8799 << false;
        QTest::newRow("runner 2 at 8800") << 1 << 8800 << true;
        QTest::newRow("player at 8799") << P << 8799 << false;
        QTest::newRow("player at 8800") << P << 8800 << true;
    }

    void finishLine()
    {
        QFETCH(int, runner);
        QFETCH(int, left);
        QFETCH(bool, finished);
        start();
        fullPace();
        if (runner == P) {
            playerTo(left);
            round->playerWatch();
        } else {
            runTo(runner, left);
        }
        QCOMPARE(round->runner(runner).left, finished ? RaceRound::AfterFinish : left);
        QCOMPARE(round->runner(runner).place, finished ? 1 : 0);
        QCOMPARE(round->runner(runner).racing, !finished);
    }

    // Six places on the track, and the commentary a 200 ms tick then shows.
    void leader_data()
    {
        QTest::addColumn<QList<int>>("lefts");
        QTest::addColumn<QString>("commentary");
        const QString none = u"경기가 시작되었습니다"_qs;
        QTest::newRow("runner 3 ahead") << QList<int>{3000, 2000, 3100, 960, 960, 960} << u"현재 3번이 선두로 달리고 있습니다"_qs;
        QTest::newRow("at 7200") << QList<int>{7200, 7000, 960, 960, 960, 960} << u"현재 1번이 선두로 달리고 있습니다"_qs;
        QTest::newRow("at 7201") << QList<int>{7201, 7000, 960, 960, 960, 960} << none;
        QTest::newRow("level at the front") << QList<int>{5000, 3000, 960, 5000, 960, 960} << none;
        QTest::newRow("everyone at the start") << QList<int>{960, 960, 960, 960, 960, 960} << none;
        QTest::newRow("player ahead") << QList<int>{2000, 960, 960, 960, 960, 2001} << u"현재 사용자이 선두로 달리고 있습니다"_qs;
        QTest::newRow("player level with 5") << QList<int>{2000, 960, 960, 960, 2400, 2400} << none;
    }

    void leader()
    {
        QFETCH(QList<int>, lefts);
        QFETCH(QString, commentary);
        start();
        fullPace();
        for (int i = 0; i < P; ++i)
            runTo(i, lefts.at(i));
        playerTo(lefts.at(P));
        QVERIFY(!round->commentaryTick());
        QCOMPARE(round->commentary(), commentary);
    }

    // A leader stops being announced once it has left the stretch, and the line keeps its text.
    void leaderPastTheStretchKeepsTheLine()
    {
        start();
        fullPace();
        runTo(0, 7180);
        round->commentaryTick();
        QCOMPARE(round->commentary(), u"현재 1번이 선두로 달리고 있습니다"_qs);
        runTo(1, 7190);
        runTo(0, 7220);
        round->commentaryTick();
        QCOMPARE(round->commentary(), u"현재 1번이 선두로 달리고 있습니다"_qs);
    }

    void sendingOff_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("sentOff");
        QTest::newRow("at 501") << 501 << false;
        QTest::newRow("at 500") << 500 << true;
        QTest::newRow("at 430") << 430 << true;
    }

    void sendingOff()
    {
        QFETCH(int, left);
        QFETCH(bool, sentOff);
        start();
        fullPace();
        QCOMPARE(finish(0).place, 1);
        runTo(2, 4000);
        for (int s = 0; s < 7; ++s)
            round->clockTick();
        playerBackTo(left);

        QCOMPARE(round->commentaryTick(), sentOff);
        if (!sentOff) {
            QCOMPARE(round->phase(), Phase::Racing);
            QCOMPARE(round->runner(2).left, 4000);
            return;
        }
        // While the box is up nothing runs, and a stray tick moves nobody.
        QCOMPARE(round->phase(), Phase::SendingOff);
        QVERIFY(!round->timing());
        QVERIFY(!round->animating());
        for (int i = 0; i < RaceRound::Runners; ++i)
            QVERIFY(!round->runner(i).racing);
        next(30, 39);
        round->runnerTick(2);
        round->clockTick();
        QCOMPARE(round->runner(2).left, 4000);
        QCOMPARE(round->seconds(), 7);

        round->sendOffClosed();
        QCOMPARE(round->phase(), Phase::Ready);
        everyoneAtTheStart();
        QVERIFY(round->wordShown());  // the word stays up
        QVERIFY(round->animating());  // and the animation goes on

        // The next race places from 1 again.
        start();
        fullPace();
        QCOMPARE(finish(4).place, 1);
    }

    // The board keeps the best winning time of each difficulty; a time equal to it is no record.
    void record_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("holder");
        QTest::newRow("faster") << 40 << 39 << u"39초"_qs << u"2번"_qs;
        QTest::newRow("equal") << 40 << 40 << u"40초"_qs << u"1번"_qs;
        QTest::newRow("slower") << 40 << 41 << u"40초"_qs << u"1번"_qs;
    }

    void record()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, time);
        QFETCH(QString, holder);
        const auto race = [&](int runner, int seconds) {
            start(Difficulty::Beginner);
            fullPace();
            for (int s = 0; s < seconds; ++s)
                round->clockTick();
            finish(runner);
            QCOMPARE(round->runner(runner).time, QStringLiteral("%1초").arg(seconds));
            round->reset();
        };
        race(0, first);
        QCOMPARE(round->record(Difficulty::Beginner).time, QStringLiteral("%1초").arg(first));
        QCOMPARE(round->record(Difficulty::Beginner).holder, u"1번"_qs);
        QVERIFY(round->record(Difficulty::Beginner).shown);
        race(1, second);
        QCOMPARE(round->record(Difficulty::Beginner).time, time);
        QCOMPARE(round->record(Difficulty::Beginner).holder, holder);
        QVERIFY(round->record(Difficulty::Beginner).shown);
        // The other difficulties keep their boards.
        for (Difficulty d : {Difficulty::Expert, Difficulty::Intermediate}) {
            QCOMPARE(round->record(d).time, u"99"_qs);
            QVERIFY(round->record(d).holder.isEmpty());
            QVERIFY(!round->record(d).shown);
        }
    }

    // A first win no faster than the board's 99 seconds: the board writes its 99 as a time and
    // stays hidden. A race left running for hours still counts its seconds.
    void slowWinKeepsTheBoard_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::newRow("99 s") << 99;
        QTest::newRow("past 9 hours") << 40000;
    }

    void slowWinKeepsTheBoard()
    {
        QFETCH(int, seconds);
        start(Difficulty::Intermediate);
        fullPace();
        for (int s = 0; s < seconds; ++s)
            round->clockTick();
        playerTo(RaceRound::FinishLine);
        const RaceRound::Finish finish = round->playerWatch();
        QCOMPARE(finish.place, 1);
        QVERIFY(finish.victory);
        QCOMPARE(round->runner(P).time, QStringLiteral("%1초").arg(seconds));
        QCOMPARE(round->record(Difficulty::Intermediate).time, u"99초"_qs);
        QVERIFY(round->record(Difficulty::Intermediate).holder.isEmpty());
        QVERIFY(!round->record(Difficulty::Intermediate).shown);
    }

    void playerRecordNamesThePlayer()
    {
        start(Difficulty::Expert);
        for (int s = 0; s < 25; ++s)
            round->clockTick();
        QVERIFY(finish(P).victory);
        QCOMPARE(round->record(Difficulty::Expert).time, u"25초"_qs);
        QCOMPARE(round->record(Difficulty::Expert).holder, u"사용자"_qs);
    }

    void onlyThePlayersFirstPlaceIsAVictory()
    {
        start();
        fullPace();
        QVERIFY(!finish(2).victory);
        QVERIFY(!finish(P).victory);
        QCOMPARE(round->runner(P).place, 2);
    }

    void typedWords_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("r");  // the distance's draw
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("moved");
        // The word shown is "가"; a right answer is followed by 하늘색, of three characters.
        QTest::newRow("right, farthest") << u"가"_qs << 0.9999 << Outcome::Right << 597;
        QTest::newRow("right, no distance") << u"가"_qs << 0.0 << Outcome::Right << 0;
        QTest::newRow("right, blanks around") << u"  가 "_qs << 0.5 << Outcome::Right << 300;
        QTest::newRow("wrong, farthest") << u"나"_qs << 0.9999 << Outcome::Wrong << -69;
        QTest::newRow("wrong, no distance") << u"나"_qs << 0.0 << Outcome::Wrong << 0;
        QTest::newRow("a lone blank") << u" "_qs << 0.5 << Outcome::Wrong << -35;
        QTest::newRow("the word twice") << u"가 "_qs.repeated(2) << 0.5 << Outcome::Wrong << -35;
        QTest::newRow("empty") << QString() << 0.5 << Outcome::Nothing << 0;
    }

    void typedWords()
    {
        QFETCH(QString, typed);
        QFETCH(double, r);
        QFETCH(Outcome, outcome);
        QFETCH(int, moved);
        start();
        QCOMPARE(round->word(), u"가"_qs);
        if (outcome == Outcome::Right) {
            draw(6);
            random.values.push_back(r);
        } else if (outcome == Outcome::Wrong) {
            random.values.push_back(r);
            draw(6);
        }
        const RaceRound::SubmitReport report = round->submit(typed);
        QCOMPARE(report.outcome, outcome);
        QCOMPARE(report.moved, moved);
        QCOMPARE(round->runner(P).left, RaceRound::StartLine + moved);
        QCOMPARE(round->word(), outcome == Outcome::Nothing ? u"가"_qs : u"하늘색"_qs);
        QVERIFY(random.values.empty());
    }

    // Words come from a short list with holes: whatever position is drawn, a word is put up;
    // with no word at all the race does not start and nothing is judged.
    void noBlankWord()
    {
        start();
        for (int position = 1; position <= RaceRound::WordPositions; ++position) {
            draw(position);
            next(0, 200);
            QCOMPARE(round->submit(round->word()).outcome, Outcome::Right);
            QVERIFY2(!round->word().trimmed().isEmpty(), qPrintable(QString::number(position)));
        }

        round = std::make_unique<RaceRound>(random);
        round->setWords(WordList(QStringList{QString(), QString(), u" "_qs}));
        QVERIFY(!round->hasWords());
        draw(1);
        QVERIFY(!round->start());
        QCOMPARE(round->phase(), Phase::Ready);
        QVERIFY(!round->wordShown());
        QCOMPARE(round->submit(u" "_qs).outcome, Outcome::Nothing);
        QCOMPARE(round->runner(P).left, RaceRound::StartLine);
    }

    void paceFollowsTheDifficulty_data()
    {
        QTest::addColumn<Difficulty>("difficulty");
        QTest::addColumn<int>("fastest");
        QTest::newRow("상급자") << Difficulty::Expert << 39;
        QTest::newRow("중급자") << Difficulty::Intermediate << 29;
        QTest::newRow("초급자") << Difficulty::Beginner << 19;
    }

    void paceFollowsTheDifficulty()
    {
        QFETCH(Difficulty, difficulty);
        QFETCH(int, fastest);
        start(Difficulty::Intermediate);
        round->setDifficulty(difficulty);
        for (int i = 0; i < P; ++i)
            random.values.push_back(i == 2 ? 0.0 : 0.9999);
        round->pace();
        QCOMPARE(round->speed(0), fastest);
        QCOMPARE(round->speed(2), 0);
        QCOMPARE(round->speed(4), fastest);
    }

    // The lock on the settings holds while runner 2 runs.
    void lockEndsWhenRunner2Finishes()
    {
        QVERIFY(!round->locked());
        start();
        QVERIFY(round->locked());
        fullPace();
        finish(0);
        QVERIFY(round->locked());
        finish(1);
        QVERIFY(!round->locked());
        start();
        QVERIFY(round->locked());
        round->reset();
        QVERIFY(!round->locked());
    }

    // Runners still racing take pictures 1, 2, 3, 4 and keep 4 for a step; a finisher keeps
    // the picture it had.
    void animation()
    {
        QCOMPARE(round->runner(0).frame, 1);
        round->animate();  // not running before the start
        start();
        fullPace();
        QList<int> seen;
        for (int step = 0; step < 7; ++step) {
            round->animate();
            seen << round->runner(0).frame;
        }
        QCOMPARE(seen, (QList<int>{1, 2, 3, 4, 4, 1, 2}));
        finish(0);
        const int kept = round->runner(0).frame;
        for (int step = 0; step < 4; ++step)
            round->animate();
        QCOMPARE(round->runner(0).frame, kept);
        QCOMPARE(round->runner(1).frame, 1);
    }

    // "GO" again while runners stand at the finish: they finish again at once and keep their
    // places, times and records; the others race on and take the places after them.
    void startAgainAtTheFinish()
    {
        start(Difficulty::Expert);
        fullPace();
        for (int s = 0; s < 30; ++s)
            round->clockTick();
        finish(1);
        finish(0);
        for (int s = 0; s < 5; ++s)
            round->clockTick();

        draw(2);
        QVERIFY(round->start());
        QVERIFY(!round->runner(1).placeShown);
        fullPace();
        next(10, 39);
        QCOMPARE(round->runnerTick(0).place, 0);
        next(10, 39);
        QCOMPARE(round->runnerTick(1).place, 0);
        QCOMPARE(places(), (QList<int>{2, 1, 0, 0, 0, 0}));
        QVERIFY(round->runner(1).placeShown);
        QCOMPARE(round->runner(1).time, u"30초"_qs);
        QCOMPARE(round->commentary(), u"경기가 시작되었습니다"_qs);
        QCOMPARE(round->record(Difficulty::Expert).time, u"30초"_qs);
        QCOMPARE(round->record(Difficulty::Expert).holder, u"2번"_qs);
        QCOMPARE(finish(4).place, 3);
    }

    void resetPutsEveryoneBack()
    {
        start();
        fullPace();
        finish(2);
        runTo(0, 5000);
        round->clockTick();
        round->reset();
        QCOMPARE(round->phase(), Phase::Ready);
        everyoneAtTheStart();
        QCOMPARE(round->runner(2).time, u"0초"_qs);  // hidden, not emptied
        QVERIFY(!round->animating());
        QVERIFY(!round->wordShown());
        QCOMPARE(round->commentary(), u"3번이 1등을 하였습니다"_qs);
    }

    // The screen's timers, each once: the five runners and the player's finish watch at 30 ms,
    // the pace at 100, the commentary at 200, the clock at 1000, the animation at 10 and the
    // settings lock at 100.
    void timerTable_data()
    {
        using Step = RaceRound::Step;
        QTest::addColumn<Step>("step");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("interval");
        for (int i = 0; i < P; ++i)
            QTest::addRow("runner %d", i + 1) << Step::Runner << i << i + 1 << 30;
        QTest::newRow("the player's finish watch") << Step::FinishWatch << P << 6 << 30;
        QTest::newRow("the pace") << Step::Pace << -1 << 7 << 100;
        QTest::newRow("the commentary") << Step::Commentary << -1 << 8 << 200;
        QTest::newRow("the clock") << Step::Clock << -1 << 9 << 1000;
        QTest::newRow("the animation") << Step::Animation << -1 << 11 << 10;
        QTest::newRow("the settings lock") << Step::SettingsLock << -1 << 12 << 100;
    }

    void timerTable()
    {
        QFETCH(RaceRound::Step, step);
        QFETCH(int, index);
        QFETCH(int, number);
        QFETCH(int, interval);
        QCOMPARE(int(RaceRound::Timers.size()), 11);
        const RaceRound::Timer* timer = timerFor(RaceRound::Timers, step, index);
        QVERIFY(timer);
        QCOMPARE(timer->number, number);
        QCOMPARE(timer->intervalMs, interval);
        QCOMPARE(std::count_if(RaceRound::Timers.begin(), RaceRound::Timers.end(),
                               [&](const RaceRound::Timer& t) { return t.number == number; }),
                 1);
    }

    // Which timers run from the window's opening through a race, a finish, a sending-off and a
    // race run to its end.
    void timersFollowTheRace()
    {
        QCOMPARE(timersRunning(), QList<int>{12});
        start();
        QCOMPARE(timersRunning(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}));
        fullPace();
        finish(0);
        QCOMPARE(timersRunning(), (QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 11, 12}));
        playerBackTo(RaceRound::SendOffLine);
        QVERIFY(round->commentaryTick());
        QCOMPARE(timersRunning(), QList<int>{});  // not even the lock while the box is up
        round->sendOffClosed();
        QCOMPARE(timersRunning(), (QList<int>{11, 12}));  // the animation goes on

        start();
        fullPace();
        for (int runner = 0; runner < RaceRound::Runners; ++runner)
            finish(runner);
        QCOMPARE(round->phase(), Phase::Finished);
        QCOMPARE(timersRunning(), (QList<int>{7, 8, 9, 12}));
        round->reset();
        QCOMPARE(timersRunning(), QList<int>{12});
    }
};

QTEST_GUILESS_MAIN(TestRaceRound)
#include "tst_raceround.moc"
