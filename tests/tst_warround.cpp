// The war's round without a widget: the creeping line, marches and hits, arrivals and
// reinforcements, the ends of a war, resets and answers typed between games.
#include "tavomi/war/warround.h"
#include "tests/support/fakes.h"

#include <QTest>

#include <algorithm>
#include <memory>

using namespace suite;
using namespace suite::tavomi;
using Outcome = WarRound::Outcome;
using Verdict = WarRound::Verdict;
using Phase = WarRound::Phase;

Q_DECLARE_METATYPE(suite::tavomi::WarRound::Outcome)
Q_DECLARE_METATYPE(suite::tavomi::WarRound::Step)

namespace {

// The list: positions 1 to 6, the rest of the 200 blank.
const QStringList Words{u"가"_qs, u"안녕"_qs, u"컴퓨터"_qs, u"가나다라마바사"_qs, u"하늘"_qs, u"바다"_qs};

WordList list()
{
    QStringList items{QString()};
    items << Words;
    while (items.size() <= WarRound::WordCount)
        items << QString();
    return WordList(items);
}

}  // namespace

class TestWarRound : public QObject {
    Q_OBJECT

    test::FakeRandom random;
    std::unique_ptr<WarRound> round;

    // The next word drawn is the one at this position of the list.
    void draw(int position) { random.values.push_back((position - 0.5) / WarRound::WordCount); }
    // The next slot drawn for a soldier, and for an enemy.
    void unitSlot(int slot) { random.values.push_back((slot + 0.5) / WarRound::Units); }
    void enemySlot(int slot) { random.values.push_back((slot + 0.5) / WarRound::Enemies); }
    // The next line tick creeps this far, below the bound.
    void creep(int step, int bound = 20) { random.values.push_back((step + 0.5) / bound); }

    WarRound::LineReport lineTick(int step = 0)
    {
        creep(step);
        return round->lineTick(20);
    }

    // A correct answer sent to this slot, the word at nextWord coming up next.
    void right(const QString& box, int slot, int nextWord = 1)
    {
        unitSlot(slot);
        draw(nextWord);
        const WarRound::Answer answer = round->submit(box);
        QCOMPARE(answer.verdict, Verdict::Right);
        QCOMPARE(answer.slot, slot);
    }
    void wrong(const QString& box, int slot, int nextWord = 1)
    {
        enemySlot(slot);
        draw(nextWord);
        const WarRound::Answer answer = round->submit(box);
        QCOMPARE(answer.verdict, Verdict::Wrong);
        QCOMPARE(answer.slot, slot);
    }
    // Marches a slot until its soldier hits; the number of marches it took.
    int marchUntilHit(int slot)
    {
        for (int n = 1; n <= 20; ++n)
            if (round->unitTick(slot))
                return n;
        return -1;
    }
    int marchUntilArrival(int slot)
    {
        for (int n = 1; n <= 20; ++n)
            if (round->enemyTick(slot))
                return n;
        return -1;
    }

    // Brings a running war's line to the target with the game's own moves: creeping first (so the
    // rest is a multiple of 80), then one-character hits down or arrivals of 80 twips up. The word
    // shown must be "가" and a line tick must have sampled it.
    void moveLineTo(int target)
    {
        for (int rest = ((target - round->line()) % 80 + 80) % 80; rest > 0;) {
            const int step = std::min(rest, 19);
            QCOMPARE(lineTick(step).outcome, Outcome::None);
            rest -= step;
        }
        // Alternate slots, so no slot is drawn twice in a row.
        for (int slot = 0; round->line() > target; slot = 1 - slot) {
            right(u"가"_qs, slot);
            QVERIFY(marchUntilHit(slot) > 0);
        }
        while (round->line() < target) {
            const int characters = std::min((target - round->line()) / 80, 100);
            wrong(QString(characters, u'x'), 1);
            QVERIFY(marchUntilArrival(1) > 0);
        }
        QCOMPARE(round->line(), target);
        QVERIFY(random.values.empty());
    }

private slots:
    void init()
    {
        random.values.clear();
        round = std::make_unique<WarRound>(random);
        draw(1);
        round->load(list());
        QVERIFY(random.values.empty());
    }

    void opensIdleWithTheLineAt1080()
    {
        QCOMPARE(round->phase(), Phase::Idle);
        QCOMPARE(round->word(), u"가"_qs);
        QCOMPARE(round->line(), 1080);
        QCOMPARE(round->score(), 0);
        for (int i = 0; i < WarRound::Units; ++i) {
            QCOMPARE(round->unit(i).left, 8400);
            QVERIFY(!round->unit(i).active);
            QVERIFY(round->unit(i).text.isEmpty());
        }
        for (int j = 0; j < WarRound::Enemies; ++j) {
            QCOMPARE(round->enemy(j).left, -600);
            QVERIFY(!round->enemy(j).visible);
        }
        // Nothing marches before the start.
        QCOMPARE(round->lineTick(20).outcome, Outcome::None);
        QCOMPARE(round->line(), 1080);
    }

    void lineCreepsByDifficulty_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("most");
        QTest::newRow("상급자") << 1 << 19;
        QTest::newRow("중급자") << 2 << 19;
        QTest::newRow("초보자") << 3 << 4;
    }

    void lineCreepsByDifficulty()
    {
        QFETCH(int, option);
        QFETCH(int, most);
        round->start();
        const int bound = creepBound(option);
        for (double r : {0.0, 0.5, 0.9999})
            random.values.push_back(r);
        round->lineTick(bound);
        QCOMPARE(round->line(), 1080);
        round->lineTick(bound);
        QCOMPARE(round->line(), 1080 + bound / 2);
        round->lineTick(bound);
        QCOMPARE(round->line(), 1080 + bound / 2 + most);
    }

    // With the line standing at 1080, a soldier launched from 8400 comes into sight on its second
    // march and hits on its ninth; its word's length, sampled at the last line tick, sets the
    // damage.
    void soldierHitsOnItsNinthMarch_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("damage");
        QTest::newRow("one character") << 1 << 80;
        QTest::newRow("two characters") << 2 << 160;
        QTest::newRow("seven characters") << 4 << 560;
    }

    void soldierHitsOnItsNinthMarch()
    {
        QFETCH(int, word);
        QFETCH(int, damage);
        draw(word);
        round->load(list());
        round->start();
        lineTick();
        right(Words[word - 1], 5, 3);
        QCOMPARE(round->word(), u"컴퓨터"_qs);
        QCOMPARE(round->damage(), damage);
        QCOMPARE(round->unit(5).text, Words[word - 1]);

        for (int n = 1; n <= 8; ++n) {
            QVERIFY(!round->unitTick(5));
            QCOMPARE(round->unit(5).left, 8400 - 800 * n);
            QCOMPARE(round->unit(5).visible, n >= 2);
        }
        QVERIFY(round->unitTick(5));
        QCOMPARE(round->line(), 1080 - damage);
        QCOMPARE(round->score(), damage);
        QCOMPARE(round->unit(5).left, 8400);
        QVERIFY(round->unit(5).text.isEmpty());
        QVERIFY(!round->unit(5).active);
        QVERIFY(!round->unitTick(5));
        QVERIFY(!round->unit(5).visible);
        QVERIFY(random.values.empty());
    }

    // A soldier hits once its left edge is at or left of the line's right edge (left + 135); an
    // enemy arrives once its left edge is at or right of it. Soldiers stand at 8400 - 800 n after
    // n marches, enemies at -600 + 1000 n.
    void meetingAtTheLinesRightEdge_data()
    {
        QTest::addColumn<bool>("enemy");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("marches");
        QTest::newRow("soldier, edge 15 twips beyond its 1200") << false << 1080 << 9;
        QTest::newRow("soldier, edge on its 2000") << false << 1865 << 8;
        QTest::newRow("soldier, edge 1 twip short of its 2000") << false << 1864 << 9;
        QTest::newRow("enemy, edge on its 1400") << true << 1265 << 2;
        QTest::newRow("enemy, edge 1 twip beyond its 1400") << true << 1266 << 3;
    }

    void meetingAtTheLinesRightEdge()
    {
        QFETCH(bool, enemy);
        QFETCH(int, line);
        QFETCH(int, marches);
        round->start();
        lineTick();
        moveLineTo(line);
        if (enemy) {
            wrong(u"abc"_qs, 0);
            QCOMPARE(marchUntilArrival(0), marches);
        } else {
            right(u"가"_qs, 4);
            QCOMPARE(marchUntilHit(4), marches);
        }
    }

    void enemyArrivesOnItsSecondMarch_data()
    {
        QTest::addColumn<bool>("afterAnArrival");  // else from its first place, -600
        QTest::newRow("from its first place") << false;
        QTest::newRow("from the left edge") << true;
    }

    void enemyArrivesOnItsSecondMarch()
    {
        QFETCH(bool, afterAnArrival);
        round->start();
        if (afterAnArrival) {
            wrong(u"x"_qs, 0);
            QCOMPARE(marchUntilArrival(0), 2);
            QCOMPARE(round->enemy(0).left, 0);
        }
        const int line = round->line();
        wrong(u"abc"_qs, 0, 2);
        QCOMPARE(round->word(), u"안녕"_qs);
        QCOMPARE(round->enemy(0).text, u"abc"_qs);
        QVERIFY(!round->enemyTick(0));
        QCOMPARE(round->enemy(0).left, afterAnArrival ? 1000 : 400);
        QVERIFY(round->enemy(0).visible);
        QVERIFY(round->enemyTick(0));
        QCOMPARE(round->line(), line + 240);
        QCOMPARE(round->enemy(0).left, 0);
        QVERIFY(round->enemy(0).text.isEmpty());
        QVERIFY(!round->enemy(0).active);
        QVERIFY(!round->enemyTick(0));
        QVERIFY(!round->enemy(0).visible);
        QVERIFY(random.values.empty());
    }

    // Every submission sets the reinforcement from the whole box, blanks included; an arriving
    // enemy brings the latest one, moving the line twice as far and costing the score once.
    void arrivalBringsTheLatestReinforcement_data()
    {
        QTest::addColumn<QStringList>("answers");  // the first launches the enemy
        QTest::addColumn<int>("reinforcement");
        QTest::newRow("three characters after a blank") << QStringList{u" abc"_qs} << 160;
        QTest::newRow("a lone blank") << QStringList{u" "_qs} << 40;
        QTest::newRow("blanks around") << QStringList{u"  xy  "_qs} << 240;
        QTest::newRow("Enter on an empty box since") << QStringList{u"abc"_qs, QString()} << 0;
        QTest::newRow("a correct answer since") << QStringList{u"abc"_qs, u" 안녕 "_qs} << 160;
    }

    void arrivalBringsTheLatestReinforcement()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, reinforcement);
        round->start();
        wrong(answers[0], 0, 2);
        QCOMPARE(round->enemy(0).text, answers[0]);
        QCOMPARE(round->word(), u"안녕"_qs);
        if (answers.size() > 1) {
            if (answers[1].isEmpty()) {
                const WarRound::Answer none = round->submit(answers[1]);
                QCOMPARE(none.verdict, Verdict::None);
                QCOMPARE(round->word(), u"안녕"_qs);  // kept, nothing drawn
            } else {
                right(answers[1], 2);
            }
        }
        QCOMPARE(round->reinforcement(), reinforcement);
        QCOMPARE(marchUntilArrival(0), 2);
        QCOMPARE(round->line(), 1080 + 2 * reinforcement);
        QCOMPARE(round->score(), -reinforcement);
        QVERIFY(random.values.empty());
    }

    // One damage for every soldier in flight: the latest correct answer sets it.
    void soldiersInFlightShareTheLatestDamage()
    {
        round->start();
        lineTick();
        right(u"가"_qs, 0, 4);
        lineTick();  // samples the seven characters of the new word
        QCOMPARE(round->unitTick(0), false);
        right(u"가나다라마바사"_qs, 1);
        QCOMPARE(round->damage(), 560);
        QCOMPARE(marchUntilHit(0), 8);
        QCOMPARE(round->line(), 1080 - 560);
        QCOMPARE(round->score(), 560);
        QVERIFY(random.values.empty());
    }

    // A slot drawn equal to the last correct answer's is drawn once more, and that draw stands.
    void slotOfTheLastAnswerIsDrawnAgain()
    {
        round->start();
        right(u"가"_qs, 4);
        unitSlot(4);
        right(u"가"_qs, 7);
        unitSlot(7);
        right(u"가"_qs, 7);
        QVERIFY(random.values.empty());
        QVERIFY(round->unit(4).active);
        QVERIFY(round->unit(7).active);
    }

    // A soldier already in flight in the slot drawn takes the new word and marches on.
    void soldierInFlightTakesTheNewWord()
    {
        round->start();
        right(u"가"_qs, 6, 2);
        round->unitTick(6);
        round->unitTick(6);
        right(u"안녕"_qs, 3, 1);
        right(u"가"_qs, 6);
        QCOMPARE(round->unit(6).text, u"가"_qs);
        QCOMPARE(round->unit(6).left, 6800);
        QCOMPARE(marchUntilHit(6), 7);
        QVERIFY(random.values.empty());
    }

    void loneBlankIsAWrongAnswer()
    {
        round->start();
        wrong(u" "_qs, 1, 3);
        QCOMPARE(round->word(), u"컴퓨터"_qs);  // the word is skipped
        QCOMPARE(round->enemy(1).text, u" "_qs);
        QVERIFY(round->enemy(1).active);
        QCOMPARE(round->reinforcement(), 40);
    }

    // The loss is checked first: 8200 and beyond lose, 0 and below win, and a loss puts the line
    // at 840, so the next tick gives nothing.
    void endsAtTheLimits_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("8200 is lost") << 8200 << Outcome::Lost;
        QTest::newRow("beyond 8200 is lost") << 8260 << Outcome::Lost;
        QTest::newRow("8199 goes on") << 8199 << Outcome::None;
        QTest::newRow("0 is won") << 0 << Outcome::Won;
        QTest::newRow("below 0 is won") << -80 << Outcome::Won;
        QTest::newRow("1 goes on") << 1 << Outcome::None;
    }

    void endsAtTheLimits()
    {
        QFETCH(int, line);
        QFETCH(Outcome, outcome);
        round->start();
        lineTick();
        moveLineTo(line);
        const int score = round->score();
        const WarRound::LineReport report = lineTick();
        QCOMPARE(report.outcome, outcome);
        QCOMPARE(report.score, score);
        if (outcome == Outcome::None) {
            QCOMPARE(round->phase(), Phase::Running);
            return;
        }
        QCOMPARE(round->phase(), Phase::Ended);

        // Nothing moves until the war is finished.
        wrong(u"abc"_qs, 0);
        QVERIFY(!round->enemyTick(0));
        QCOMPARE(round->enemy(0).left, -600);
        QCOMPARE(lineTick(19).outcome, Outcome::None);
        QCOMPARE(round->line(), line);
        random.values.clear();

        round->clearField();
        QCOMPARE(round->line(), 840);
        QCOMPARE(round->score(), score);  // quoted by the end messages before it goes
        round->finish();
        QCOMPARE(round->score(), 0);
        QCOMPARE(round->phase(), Phase::Idle);
        for (int i = 0; i < WarRound::Units; ++i) {
            QCOMPARE(round->unit(i).left, 8400);
            QVERIFY(round->unit(i).text.isEmpty());
        }
        QCOMPARE(round->enemy(0).left, 0);
        QVERIFY(round->enemy(0).text.isEmpty());

        round->start();
        QCOMPARE(lineTick().outcome, Outcome::None);
        QCOMPARE(round->line(), 840);
    }

    // A reset stops the war where it stands: the soldiers in flight keep their words and places.
    // The next start calls the player's soldiers off, so a new soldier in that slot sets out from
    // where the old one stood; the enemy's march on.
    void resetKeepsStrandedSoldiers()
    {
        round->start();
        lineTick();
        right(u"가"_qs, 3);
        for (int n = 0; n < 3; ++n)
            round->unitTick(3);
        wrong(u"abc"_qs, 1);
        round->enemyTick(1);
        lineTick(7);
        QCOMPARE(round->line(), 1087);

        round->reset();
        QCOMPARE(round->phase(), Phase::Idle);
        QCOMPARE(round->line(), 1080);
        QVERIFY(!round->unitTick(3));
        QCOMPARE(round->unit(3).left, 6000);
        QCOMPARE(round->unit(3).text, u"가"_qs);
        QVERIFY(round->unit(3).active);
        QCOMPARE(round->enemy(1).left, 400);

        round->start();
        QVERIFY(!round->unit(3).active);
        QVERIFY(!round->unitTick(3));
        QCOMPARE(round->unit(3).left, 6000);
        QVERIFY(!round->unit(3).visible);
        unitSlot(3);  // drawn again, and kept
        right(u"가"_qs, 3);
        QVERIFY(!round->unitTick(3));
        QCOMPARE(round->unit(3).left, 5200);
        QVERIFY(round->enemyTick(1));
        QCOMPARE(round->line(), 1080 + 80);  // the latest box, "가", set the reinforcement
        QVERIFY(random.values.empty());
    }

    // An enemy in flight when a war ends keeps its flag: after the next start it marches from the
    // left edge with an empty label, and arrives as usual.
    void enemyInFlightAcrossGames()
    {
        round->start();
        wrong(u"abc"_qs, 0);
        QVERIFY(!round->enemyTick(0));
        WarRound::LineReport report;
        for (int n = 0; n < 400 && report.outcome == Outcome::None; ++n)
            report = lineTick(19);
        QCOMPARE(report.outcome, Outcome::Lost);
        round->clearField();
        round->finish();
        QVERIFY(round->enemy(0).active);
        QCOMPARE(round->enemy(0).left, 0);

        round->start();
        QVERIFY(round->enemyTick(0));  // 1000 is beyond the line's edge at 840 + 135
        QVERIFY(round->enemy(0).visible);
        QVERIFY(round->enemy(0).text.isEmpty());
        QCOMPARE(round->line(), 840 + 240);
        QCOMPARE(round->score(), -120);
    }

    // Answers typed between games are judged against the hidden word: a correct one launches a
    // soldier the next start calls off, a wrong one an enemy that marches once the war runs.
    void answersBetweenGames()
    {
        right(u"가"_qs, 2, 2);
        wrong(u"xyz"_qs, 1, 1);
        QVERIFY(!round->unitTick(2));
        QVERIFY(!round->enemyTick(1));
        QCOMPARE(round->unit(2).left, 8400);
        QCOMPARE(round->enemy(1).left, -600);

        round->start();
        QVERIFY(!round->unit(2).active);
        QCOMPARE(round->unit(2).text, u"가"_qs);
        QVERIFY(!round->unitTick(2));
        QCOMPARE(round->unit(2).left, 8400);
        QCOMPARE(marchUntilArrival(1), 2);
        QCOMPARE(round->score(), -120);
    }

    // Without a word list nothing is judged: no soldier, no enemy, no word drawn.
    void noWordsJudgeNothing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("a lone blank") << u" "_qs;
        QTest::newRow("a word") << u"가"_qs;
        QTest::newRow("empty") << QString();
    }

    void noWordsJudgeNothing()
    {
        QFETCH(QString, box);
        round->load(WordList(QStringList(WarRound::WordCount + 1, QString())));
        QVERIFY(!round->hasWords());
        QVERIFY(round->word().isEmpty());
        round->start();
        const WarRound::Answer answer = round->submit(box);
        QCOMPARE(answer.verdict, Verdict::None);
        QCOMPARE(round->reinforcement(), 40 * int(box.size()));
        for (int i = 0; i < WarRound::Units; ++i)
            QVERIFY(!round->unit(i).active);
        for (int j = 0; j < WarRound::Enemies; ++j)
            QVERIFY(!round->enemy(j).active);
        QVERIFY(round->word().isEmpty());
    }

    // A short list leaves blank positions: a draw there gives a word of the list all the same.
    void shortListNeverGivesABlankWord()
    {
        round->start();
        for (int position : {7, 100, 200, 6}) {
            wrong(u"?"_qs, 0, position);
            QVERIFY2(Words.contains(round->word()), qPrintable(QString::number(position)));
        }
    }

    // The screen's seventeen timers, each once, all at 100 ms: the line, the soldiers' slots
    // (slot 0 out of turn, on Timer9), the enemy's strength, the enemy's slots and the lock.
    void timerTable_data()
    {
        using Step = WarRound::Step;
        QTest::addColumn<Step>("step");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("number");
        QTest::newRow("the line") << Step::Line << -1 << 1;
        const std::array<int, WarRound::Units> unitTimers{9, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13};
        for (int slot = 0; slot < WarRound::Units; ++slot)
            QTest::addRow("soldier %d", slot) << Step::Unit << slot << unitTimers[size_t(slot)];
        QTest::newRow("the enemy's strength") << Step::Strength << -1 << 14;
        QTest::newRow("enemy 0") << Step::Enemy << 0 << 15;
        QTest::newRow("enemy 1") << Step::Enemy << 1 << 16;
        QTest::newRow("the settings lock") << Step::SettingsLock << -1 << 17;
    }

    void timerTable()
    {
        QFETCH(WarRound::Step, step);
        QFETCH(int, index);
        QFETCH(int, number);
        QCOMPARE(int(WarRound::Timers.size()), 17);
        const WarRound::Timer* timer = timerFor(WarRound::Timers, step, index);
        QVERIFY(timer);
        QCOMPARE(timer->number, number);
        QCOMPARE(timer->intervalMs, 100);
        QCOMPARE(std::count_if(WarRound::Timers.begin(), WarRound::Timers.end(),
                               [&](const WarRound::Timer& t) { return t.number == number; }),
                 1);
    }
};

QTEST_MAIN(TestWarRound)
#include "tst_warround.moc"
