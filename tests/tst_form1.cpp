// Acid Rain driven as a player would: opened from the main menu, words typed into its box, the
// rain ticked by hand with a scripted random generator, and message and input boxes answered
// by script. The program folder is a temporary one with short word lists of our own.
#include "places/acidrain_places.h"
#include "places/menu_places.h"
#include "shared/core/captionlabel.h"
#include "shared/core/hangul/hangultextbox.h"
#include "shared/core/inputbox.h"
#include "shared/core/text/cp949.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/twips.h"
#include "tavomi/acidrain/acidrainround.h"
#include "tavomi/acidrain/form1.h"
#include "tavomi/acidrain/scoretable.h"
#include "tavomi/menu/mumain.h"
#include "tavomi/menu/screens.h"
#include "tests/support/clicks.h"
#include "tests/support/fakes.h"
#include "tests/support/fixturefiles.h"
#include "tests/support/pinnedplaces.h"
#include "tests/support/shownmenu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace suite;
using namespace suite::tavomi;
using suite::test::centreOf;
using suite::test::clickAt;
using Places = suite::places::Acidrain;

namespace {

using Heights = std::array<int, Form1::Slots>;

// The fixture lists: 8 Korean words (of 200 positions), 8 English words (of 100).
const QStringList Korean{u"안녕"_qs, u"하늘"_qs, u"바다"_qs, u"나무"_qs, u"사과"_qs, u"구름"_qs, u"바람"_qs, u"노래"_qs};
// The key strokes that, typed into the box in Hangul mode, compose the word of the same index in
// Korean; KoreanKeys[1] gives 하늘.
const QStringList KoreanKeys{"dkssud", "gksmf", "qkek", "skan", "tkrhk", "rnfma", "qkfka", "shfo"};
// English words in list order; positions 1 to 7 are the usual first draws and tiger, position 8,
// the usual replacement.
const QStringList English{"apple", "river", "house", "garden", "window", "paper", "music", "tiger"};

// Copies a fixture from ACIDRAIN_FIXTURES to target, re-encoded as CP949, the encoding the score
// file is later decoded with.
bool copyAsCp949(const QString& fixture, const QString& target)
{
    return test::copyAsCp949(QStringLiteral(ACIDRAIN_FIXTURES "/") + fixture, target);
}

}  // namespace

// Each test opens the game afresh from a newly shown menu with its own fakes, while all tests
// share one program folder made in initTestCase. Every random number the game asks for comes from
// fakes->random.values in order. Each test therefore queues exactly the draws its steps cause, and
// most end by checking the queue is empty.
class TestAcidRain : public QObject {
    Q_OBJECT

private:
    // The program folder for the whole run: the two word lists under txt and, per test, the score
    // table xkwk.txt.
    QTemporaryDir folder;
    std::unique_ptr<test::FakeServices> fakes;
    std::unique_ptr<mumain> menu;
    // Not owned; set by open and cleared in cleanup before the menu that opened it goes.
    Form1* form = nullptr;

    // The random draws the game will ask for, in order.
    void drawKorean(std::initializer_list<int> positions)
    {
        // (p - 0.5) / 200 sits in the middle of the p-th of 200 equal parts of [0, 1), away from
        // both edges: position 8 gives 0.0375.
        for (int p : positions)
            fakes->random.values.push_back((p - 0.5) / 200);
    }
    void drawEnglish(std::initializer_list<int> positions)
    {
        // The same for the English list's 100 positions: position 3 gives 0.025.
        for (int p : positions)
            fakes->random.values.push_back((p - 0.5) / 100);
    }
    void steps(const Heights& by, int limit)
    {
        // One draw per slot for a single tick. (s + 0.5) / limit gives step s when the game takes
        // the whole part of draw × limit: s = 10 at limit 15 gives 0.7, and 0.7 × 15 = 10.5 falls
        // to 10.
        for (int s : by)
            fakes->random.values.push_back((s + 0.5) / limit);
    }

    // The game's buttons are labels found by their places: Label11 chooses Korean, Label12
    // English, Label13 starts the rain and Label9 lists the scores.
    void clickKorean() { clickAt(form, centreOf(Places::Label11)); }
    void clickEnglish() { clickAt(form, centreOf(Places::Label12)); }
    void clickGo() { clickAt(form, centreOf(Places::Label13)); }
    void clickScores() { clickAt(form, centreOf(Places::Label9)); }

    // Keys go to the word box Text1, so in Hangul mode it composes Korean from Latin key strokes.
    void type(const QString& keys) { QTest::keyClicks(form->Text1, keys); }
    void enter() { QTest::keyClick(form->Text1, Qt::Key_Return); }
    void space() { QTest::keyClick(form->Text1, Qt::Key_Space); }

    QStringList words() const
    {
        QStringList out;
        for (const QLabel* slot : form->Label1)
            out << slot->text();
        return out;
    }
    Heights heights() const
    {
        // The slot tops as the game reports them; all are 0 before any word has fallen.
        Heights out{};
        for (int i = 0; i < Form1::Slots; ++i)
            out[static_cast<size_t>(i)] = form->slotTop(i);
        return out;
    }

    // Rain ticks (steps below limit, 15 at "상급자" in "1단계") until each slot has fallen by its
    // amount.
    void fall(Heights by, int limit = 15)
    {
        // Each pass is one tick and draws for all seven slots, a slot with nothing left taking
        // step 0. A fall of 100 at limit 15 takes seven steps of 14 and one of 2, so the loop runs
        // as many ticks as the slowest slot needs.
        while (std::any_of(by.begin(), by.end(), [](int b) { return b > 0; })) {
            Heights step{};
            for (size_t i = 0; i < by.size(); ++i) {
                // limit - 1 is the largest step a draw below 1 can give.
                step[i] = std::min(by[i], limit - 1);
                by[i] -= step[i];
            }
            steps(step, limit);
            form->Timer1Tick();
        }
    }

    // Clears the word at this list position (shown in one slot only) n times, typed as a player
    // would; the cleared slot draws the same word back, and each level message on the way draws
    // the seven words of positions 1 to 7.
    void playHits(int n, int position = 1)
    {
        for (int i = 0; i < n; ++i) {
            // The count is read before each word so the level check below looks at the count this
            // word makes.
            const int hits = form->Label4->text().toInt();
            drawKorean({position});
            // A level message redraws all seven slots, so those draws are queued after the cleared
            // slot's own.
            if (!levelReachedAt(hits + 1).isEmpty())
                drawKorean({1, 2, 3, 4, 5, 6, 7});
            type(KoreanKeys[position - 1]);
            enter();
            QCOMPARE(form->Label4->text(), QString::number(hits + 1));
        }
        // A level change expected but not made would leave draws behind, which fails here.
        QVERIFY(fakes->random.values.empty());
    }

    // Opens the game from the menu; its load draws the Korean words at these positions.
    void open(std::initializer_list<int> positions)
    {
        drawKorean(positions);
        // Label6 on the menu opens Acid Rain, and the menu hands the screen back by its id.
        clickAt(menu.get(), centreOf(places::Mumain::Label6));
        form = qobject_cast<Form1*>(menu->openedScreen(Screen::Form1));
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->Timer1->setInterval(0);  // the test ticks the rain itself
        form->Timer2->setInterval(0);
    }

    // A game at "상급자" with these Korean words falling.
    void startExpert(std::initializer_list<int> positions)
    {
        // Option1 is the fastest speed, 상급자, whose step limit at 1단계 is 15.
        open({1, 2, 3, 4, 5, 6, 7});
        QTest::mouseClick(form->Option1, Qt::LeftButton);
        QVERIFY(form->Option1->isChecked());
        // These are the words Go puts in the slots; the load's draws were used by open.
        drawKorean(positions);
        clickGo();
        QVERIFY(form->Timer1->isEnabled());
        // The rain running with every draw used shows that Go drew exactly seven words.
        QVERIFY(fakes->random.values.empty());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // Both lists go under txt with the names the game looks for, converted once for all tests.
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("txt")));
        QVERIFY(copyAsCp949(QStringLiteral("words-ko.txt"), folder.filePath(u"txt/타자글.txt"_qs)));
        QVERIFY(copyAsCp949(QStringLiteral("words-en.txt"), folder.filePath(u"txt/타자영문.txt"_qs)));
        setProgramFolder(folder.path());
    }

    void init()
    {
        // A test may leave xkwk.txt as a file or, in scoreThatCannotBeSavedIsSaidSo, as a folder.
        // Both are removed so each test starts with no score table; the results are ignored, since
        // usually nothing is there.
        QFile::remove(folder.filePath(QStringLiteral("xkwk.txt")));
        QDir(folder.path()).rmdir(QStringLiteral("xkwk.txt"));
        // Fresh fakes and a fresh menu on them, so no recorded dialog, call or draw carries over
        // between tests.
        fakes = std::make_unique<test::FakeServices>();
        menu = test::shownMenu(*fakes);
        QVERIFY(menu);
    }

    void cleanup()
    {
        form = nullptr;
        // The menu was built with a reference to the fakes, so it goes before them.
        menu.reset();
        fakes.reset();
    }

    void opensReadyWithKoreanWords()
    {
        // The load draws in reverse order here, so the slot order shows which draw went where.
        open({8, 7, 6, 5, 4, 3, 2});
        // The load seeds the generator once.
        QCOMPARE(fakes->random.seeds, 1);
        QCOMPARE(words(), (QStringList{u"노래"_qs, u"바람"_qs, u"구름"_qs, u"사과"_qs, u"나무"_qs, u"바다"_qs, u"하늘"_qs}));
        // Before Go every slot is hidden at the top. The counts read 0 hits and 10 lives at 1단계,
        // the Korean list is chosen and Option2 is checked.
        QCOMPARE(heights(), Heights{});
        for (const QLabel* slot : form->Label1)
            QVERIFY(!slot->isVisible());
        QCOMPARE(form->Label4->text(), QStringLiteral("0"));
        QCOMPARE(form->Label5->text(), QStringLiteral("10"));
        QCOMPARE(form->Label10->text(), u"1단계"_qs);
        QVERIFY(form->koreanMode());
        QVERIFY(!form->Command5->isEnabled());
        QVERIFY(form->Command6->isEnabled());
        QVERIFY(form->Option2->isChecked());
        QVERIFY(!form->Timer1->isEnabled());
        QVERIFY(form->Text1->hangulMode());
    }

    // Each row is one way the box can hold the word: typed, after a Space, or pasted with blanks
    // around, then submitted by Enter or Space. The word matches once its blanks are ignored.
    void typedWordClearsItsSlot_data()
    {
        QTest::addColumn<bool>("spaceFirst");  // a Space sent before the word leaves its blank
        QTest::addColumn<QString>("pasted");   // the box's text put in as a paste would; else typed
        QTest::addColumn<bool>("bySpace");
        QTest::addColumn<QString>("left");     // the box after the key
        QTest::newRow("Enter") << false << QString() << false << QString();
        QTest::newRow("Space leaves its blank") << false << QString() << true << QStringLiteral(" ");
        QTest::newRow("blank before, from a Space") << true << QString() << false << QString();
        QTest::newRow("blanks around") << false << u"  하늘   "_qs << true << QStringLiteral(" ");
    }

    void typedWordClearsItsSlot()
    {
        QFETCH(bool, spaceFirst);
        QFETCH(QString, pasted);
        QFETCH(bool, bySpace);
        QFETCH(QString, left);
        startExpert({1, 2, 3, 4, 5, 6, 7});
        // The slots are lowered to different heights first, so slot 1 alone going back to 0 shows
        // which slot cleared.
        fall({100, 200, 300, 400, 500, 600, 700});

        if (spaceFirst) {
            space();
            QCOMPARE(form->Text1->text(), QStringLiteral(" "));
        }
        if (pasted.isEmpty())
            type(KoreanKeys[1]);  // 하늘, in slot 1
        else
            form->Text1->setText(pasted);
        const QString typed = form->Text1->text();
        QCOMPARE(typed.trimmed(), u"하늘"_qs);
        // The cleared slot draws position 8, 노래.
        drawKorean({8});
        bySpace ? space() : enter();

        QCOMPARE(form->Label4->text(), QStringLiteral("1"));
        QCOMPARE(heights(), (Heights{100, 0, 300, 400, 500, 600, 700}));
        QCOMPARE(words(), (QStringList{u"안녕"_qs, u"노래"_qs, u"바다"_qs, u"나무"_qs, u"사과"_qs, u"구름"_qs, u"바람"_qs}));
        QCOMPARE(form->Label7->text(), typed);  // the echo shows the box as it was before the key
        QCOMPARE(form->Text1->text(), left);
        QVERIFY(fakes->random.values.empty());
        QVERIFY(fakes->dialogs.messages.empty());
    }

    void englishWordInTheOtherCaseStays_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("hits");
        QTest::newRow("same case") << QStringLiteral("river") << 1;
        QTest::newRow("capital first") << QStringLiteral("River") << 0;
        QTest::newRow("all capitals") << QStringLiteral("RIVER") << 0;
        QTest::newRow("one letter") << QStringLiteral("riveR") << 0;
    }

    // English words must match in case: only river as shown scores and draws tiger into slot 1.
    void englishWordInTheOtherCaseStays()
    {
        QFETCH(QString, typed);
        QFETCH(int, hits);
        open({1, 2, 3, 4, 5, 6, 7});
        // Choosing English reloads the list and draws seven words, and Go draws seven more, both
        // from English positions 1 to 7.
        drawEnglish({1, 2, 3, 4, 5, 6, 7});
        clickEnglish();
        QVERIFY(!form->koreanMode());
        QVERIFY(!form->Text1->hangulMode());
        QCOMPARE(words(), English.mid(0, 7));
        drawEnglish({1, 2, 3, 4, 5, 6, 7});
        clickGo();

        drawEnglish({8});
        type(typed);
        // The box is out of Hangul mode, so Latin letters stay as typed.
        QCOMPARE(form->Text1->text(), typed);
        enter();
        QCOMPARE(form->Label4->text(), QString::number(hits));
        QCOMPARE(form->Label1[1]->text(), hits ? QStringLiteral("tiger") : QStringLiteral("river"));
    }

    void oneEnterClearsEverySlotWithTheWord()
    {
        startExpert({3, 2, 3, 4, 3, 6, 7});  // 바다 in slots 0, 2 and 4
        // One draw for each cleared slot in slot order: 안녕 to slot 0, 사과 to slot 2 and 노래 to slot
        // 4.
        drawKorean({1, 5, 8});
        type(KoreanKeys[2]);
        enter();
        QCOMPARE(form->Label4->text(), QStringLiteral("3"));
        QCOMPARE(words(), (QStringList{u"안녕"_qs, u"하늘"_qs, u"사과"_qs, u"나무"_qs, u"노래"_qs, u"구름"_qs, u"바람"_qs}));
        QVERIFY(fakes->random.values.empty());
    }

    // Several words land in one tick with one life left: the caption may go negative, the next
    // slot in the air puts it back to 0, and the one after it ends the game and is hidden.
    void landingWithOneLifeLeft_data()
    {
        QTest::addColumn<Heights>("landing");  // 1 for the slots that land in the first tick
        QTest::addColumn<QString>("livesAfterFirstTick");
        QTest::addColumn<int>("ticksToGameOver");
        QTest::addColumn<int>("hiddenSlot");
        // By the rows, lives left at -1 after a tick take two more slots in the air to end the
        // game, and lives at 0 take one.
        QTest::newRow("slots 0 and 1 land") << Heights{1, 1, 0, 0, 0, 0, 0} << QStringLiteral("0") << 1 << 3;
        QTest::newRow("slots 5 and 6 land") << Heights{0, 0, 0, 0, 0, 1, 1} << QStringLiteral("-1") << 2 << 1;
        QTest::newRow("slot 6 lands") << Heights{0, 0, 0, 0, 0, 0, 1} << QStringLiteral("0") << 2 << 0;
    }

    void landingWithOneLifeLeft()
    {
        QFETCH(Heights, landing);
        QFETCH(QString, livesAfterFirstTick);
        QFETCH(int, ticksToGameOver);
        QFETCH(int, hiddenSlot);
        startExpert({1, 2, 3, 4, 5, 6, 7});
        // Nine lives lost: all seven words land together, then the first two once more, each
        // drawing its word back.
        fall({3545, 3545, 3545, 3545, 3545, 3545, 3545});
        steps({10, 10, 10, 10, 10, 10, 10}, 15);
        drawKorean({1, 2, 3, 4, 5, 6, 7});
        form->Timer1Tick();
        // Only slots 0 and 1 fall this time, the others drawing step 0; with lives at 10 - 7 = 3,
        // these two landings leave 1.
        fall({3545, 3545, 0, 0, 0, 0, 0});
        steps({10, 10, 0, 0, 0, 0, 0}, 15);
        drawKorean({1, 2});
        form->Timer1Tick();
        QCOMPARE(form->Label5->text(), QStringLiteral("1"));
        QCOMPARE(heights(), Heights{});
        QVERIFY(fakes->dialogs.messages.empty());

        Heights near{};
        for (size_t i = 0; i < near.size(); ++i)
            near[i] = landing[i] ? 3545 : 1000;
        fall(near);

        Heights step{};
        for (size_t i = 0; i < step.size(); ++i)
            step[i] = landing[i] ? 10 : 0;
        steps(step, 15);
        int next = 8;
        for (size_t i = 0; i < landing.size(); ++i)  // each landed word gets a new one
            if (landing[i])
                drawKorean({next--});
        form->Timer1Tick();

        QCOMPARE(form->Label5->text(), livesAfterFirstTick);
        // In these rows the first tick ends with no message and the rain still on, and one more
        // tick with every step 0 ends the game.
        if (ticksToGameOver == 2) {
            QVERIFY(fakes->dialogs.messages.empty());
            QVERIFY(form->Timer1->isEnabled());
            steps(Heights{}, 15);
            form->Timer1Tick();
            QCOMPARE(form->Label5->text(), QStringLiteral("0"));
        }
        // In every row there is exactly one Game over message, with only an Ok button.
        QCOMPARE(fakes->dialogs.messages.size(), size_t(1));
        QCOMPARE(fakes->dialogs.messages[0].text, QStringLiteral("Game over"));
        QCOMPARE(fakes->dialogs.messages[0].buttons, Dialogs::Buttons::Ok);
        QVERIFY(!form->Timer1->isEnabled());
        // Only the slot that ended the game is hidden; the others stay shown where they were.
        for (int i = 0; i < Form1::Slots; ++i)
            QCOMPARE(form->Label1[static_cast<size_t>(i)]->isVisible(), i != hiddenSlot);
        for (int i = 0; i < Form1::Slots; ++i)
            QCOMPARE(form->slotTop(i), landing[static_cast<size_t>(i)] ? 0 : 1000);
        QVERIFY(fakes->random.values.empty());
    }

    void wordsFallByTheirOwnStepsBelowTheLimit_data()
    {
        // Options 1 to 3 are the speeds 상급자, 중급자 and 초보자; at 1단계 their step limits are 15, 10 and
        // 5.
        QTest::addColumn<int>("option");  // 1 to 3
        QTest::addColumn<int>("limit");
        QTest::newRow("상급자") << 1 << 15;
        QTest::newRow("중급자") << 2 << 10;
        QTest::newRow("초보자") << 3 << 5;
    }

    void wordsFallByTheirOwnStepsBelowTheLimit()
    {
        QFETCH(int, option);
        QFETCH(int, limit);
        open({1, 2, 3, 4, 5, 6, 7});
        QTest::mouseClick(std::array{form->Option1, form->Option2, form->Option3}[static_cast<size_t>(option - 1)],
                          Qt::LeftButton);
        drawKorean({1, 2, 3, 4, 5, 6, 7});
        clickGo();
        // Draws just below 1 give the largest step, limit - 1.
        for (double r : {0.0, 0.2, 0.5, 0.7, 0.9, 0.9999, 0.1})
            fakes->random.values.push_back(r);
        // One tick takes one draw per slot in slot order and moves each slot by the whole part of
        // draw × limit. For example, 0.7 at limit 10 gives 7, and 0.9999 gives limit - 1 at each
        // limit here.
        form->Timer1Tick();
        const Heights expected{0, int(0.2 * limit), int(0.5 * limit), int(0.7 * limit), int(0.9 * limit), limit - 1,
                               int(0.1 * limit)};
        QCOMPARE(heights(), expected);
        for (const QLabel* slot : form->Label1)
            QVERIFY(slot->isVisible());
    }

    // When two slots show the same word after a tick, both draw again, the lower slot first. Here
    // slot 0 lands and draws 하늘 like slot 1. Slot 0 then gets 노래 and slot 1 gets 안녕, and the one
    // landing leaves 9 lives.
    void equalWordsAfterATickAreBothDrawnAgain()
    {
        startExpert({1, 2, 3, 4, 5, 6, 7});
        fall({3545, 0, 0, 0, 0, 0, 0});
        steps(Heights{10, 0, 0, 0, 0, 0, 0}, 15);
        drawKorean({2});     // slot 0 lands and gets 하늘, as slot 1 shows
        drawKorean({8, 1});  // the pair (0, 1): slot 0, then slot 1 drawn again
        form->Timer1Tick();
        QCOMPARE(form->Label5->text(), QStringLiteral("9"));
        QCOMPARE(words(), (QStringList{u"노래"_qs, u"안녕"_qs, u"바다"_qs, u"나무"_qs, u"사과"_qs, u"구름"_qs, u"바람"_qs}));
        QVERIFY(fakes->random.values.empty());
    }

    void levelChangesAtThirtyAndAgainWhileItStaysThere()
    {
        open({1, 2, 3, 4, 5, 6, 7});
        QVERIFY(!form->Timer1->isEnabled());
        // 29 hits stop short of the first level, so playHits queues only each cleared slot's draw.
        playHits(29);
        drawKorean({8});
        type(KoreanKeys[0]);
        // The level's draws go in reverse, so slot 0 reads 바람 rather than the 노래 it drew as the
        // cleared slot.
        drawKorean({7, 6, 5, 4, 3, 2, 1});
        enter();
        QCOMPARE(form->Label4->text(), QStringLiteral("30"));
        QCOMPARE(fakes->dialogs.messages.size(), size_t(1));
        QCOMPARE(fakes->dialogs.messages[0].text, u"2단계"_qs);
        QCOMPARE(form->Label10->text(), u"2단계"_qs);
        QCOMPARE(words(), (QStringList{u"바람"_qs, u"구름"_qs, u"사과"_qs, u"나무"_qs, u"바다"_qs, u"하늘"_qs, u"안녕"_qs}));
        QCOMPARE(heights(), Heights{});
        QVERIFY(form->Timer1->isEnabled());  // typing before a start still starts the rain

        fall({50, 50, 50, 50, 50, 50, 50}, 10);  // "중급자" in "2단계"
        QCOMPARE(heights(), (Heights{50, 50, 50, 50, 50, 50, 50}));
        drawKorean({1, 2, 3, 4, 5, 6, 7});
        enter();  // nothing typed: still 30
        QCOMPARE(form->Label4->text(), QStringLiteral("30"));
        // An Enter with the count still at 30 shows the 2단계 message again and redraws and resets
        // every slot.
        QCOMPARE(fakes->dialogs.messages.size(), size_t(2));
        QCOMPARE(fakes->dialogs.messages[1].text, u"2단계"_qs);
        QCOMPARE(words(), Korean.mid(0, 7));
        QCOMPARE(heights(), Heights{});
        QVERIFY(fakes->random.values.empty());
    }

    void levelNamesTheirSpeed_data()
    {
        QTest::addColumn<int>("hits");
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("intermediateLimit");
        // At the default speed, 중급자, the largest step grows with the level: 14 at 3단계, 29 at 7단계
        // and 44 at 마지막 단계.
        QTest::newRow("65") << 65 << u"3단계"_qs << 15;
        QTest::newRow("250") << 250 << u"7단계"_qs << 30;
        QTest::newRow("500") << 500 << u"마지막 단계"_qs << 45;
    }

    void levelNamesTheirSpeed()
    {
        QFETCH(int, hits);
        QFETCH(QString, level);
        QFETCH(int, intermediateLimit);
        open({1, 2, 3, 4, 5, 6, 7});
        playHits(hits);
        QCOMPARE(form->Label10->text(), level);
        // A draw of 0.9999 gives each slot the largest step, limit - 1.
        fakes->random.values.assign(Form1::Slots, 0.9999);
        form->Timer1Tick();
        QCOMPARE(heights()[0], intermediateLimit - 1);
    }

    void countPassingAThresholdChangesNothing()
    {
        // 안녕 in slots 0 and 1 means one Enter clears both, so the count goes from 29 straight to
        // 31.
        open({1, 1, 3, 4, 5, 6, 7});  // 안녕 twice
        // 바다, position 3, is cleared 29 times first, staying below any level.
        playHits(29, 3);
        // One draw for each of the two cleared slots.
        drawKorean({2, 8});
        type(KoreanKeys[0]);
        enter();
        QCOMPARE(form->Label4->text(), QStringLiteral("31"));
        // No level message here, as the count passes 30 without landing on it.
        QVERIFY(fakes->dialogs.messages.empty());
        QCOMPARE(form->Label10->text(), u"1단계"_qs);
        QVERIFY(!form->Timer1->isEnabled());
    }

    void startKeepsKoreanHeightsAndResetsEnglish_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Korean") << false;
        QTest::newRow("English") << true;
    }

    // After a round is stopped, Go keeps Korean slots at their heights but puts English ones back
    // to the top; hits and lives reset either way.
    void startKeepsKoreanHeightsAndResetsEnglish()
    {
        QFETCH(bool, english);
        open({1, 2, 3, 4, 5, 6, 7});
        QTest::mouseClick(form->Option1, Qt::LeftButton);
        if (english) {
            drawEnglish({1, 2, 3, 4, 5, 6, 7});
            clickEnglish();
        }
        const auto draw = [&](std::initializer_list<int> p) { english ? drawEnglish(p) : drawKorean(p); };
        draw({1, 2, 3, 4, 5, 6, 7});
        clickGo();
        fall({10, 20, 30, 40, 50, 60, 3545});
        steps({0, 0, 0, 0, 0, 0, 10}, 15);  // the last word lands and draws its word back
        draw({7});
        form->Timer1Tick();
        QCOMPARE(form->Label5->text(), QStringLiteral("9"));
        clickScores();  // the listing stops the rain
        QVERIFY(!form->Timer1->isEnabled());
        // Once the rain is stopped, Timer2's tick shows the start label Label13 again.
        form->Timer2Tick();
        QVERIFY(form->Label13->isVisible());
        if (!english)
            playHits(12, 2);  // clears 하늘, whose slot goes back to the top
        QVERIFY(fakes->random.values.empty());

        // Go draws seven new words in either mode.
        draw({8, 7, 6, 5, 4, 3, 2});
        clickGo();
        // Korean keeps the heights 10 to 60; slot 1 is at 0 from its clearing and slot 6 from its
        // landing. English starts every slot at 0.
        QCOMPARE(heights(), (english ? Heights{} : Heights{10, 0, 30, 40, 50, 60, 0}));
        QCOMPARE(words()[0], english ? QStringLiteral("tiger") : u"노래"_qs);
        QCOMPARE(form->Label4->text(), QStringLiteral("0"));
        QCOMPARE(form->Label5->text(), QStringLiteral("10"));
        QVERIFY(form->Timer1->isEnabled());
    }

    void choosingAListResetsTheLevel()
    {
        open({1, 2, 3, 4, 5, 6, 7});
        playHits(64);
        drawKorean({8});
        drawKorean({1, 2, 3, 4, 5, 6, 7});
        type(KoreanKeys[0]);
        enter();
        // At 65 hits the level is 3단계. Choosing a list puts it back to 1단계, stops the rain and
        // zeroes the hits.
        QCOMPARE(form->Label10->text(), u"3단계"_qs);
        drawEnglish({1, 2, 3, 4, 5, 6, 7});
        clickEnglish();
        QCOMPARE(form->Label10->text(), u"1단계"_qs);
        QVERIFY(!form->Timer1->isEnabled());
        QCOMPARE(form->Label4->text(), QStringLiteral("0"));
        // Choosing Korean again reloads its list and draws seven words, which stay hidden until
        // Go.
        drawKorean({8, 7, 6, 5, 4, 3, 2});
        clickKorean();
        QVERIFY(form->koreanMode());
        QVERIFY(form->Text1->hangulMode());
        QCOMPARE(words()[0], u"노래"_qs);
        for (const QLabel* slot : form->Label1)
            QVERIFY(!slot->isVisible());
    }

    // While it rains, Timer2's tick disables the speed options and hides the start label; once the
    // rain stops it undoes both.
    void choicesAreLockedWhileItRains()
    {
        open({1, 2, 3, 4, 5, 6, 7});
        form->Timer2Tick();
        QVERIFY(form->Label13->isVisible());
        drawKorean({1, 2, 3, 4, 5, 6, 7});
        clickGo();
        form->Timer2Tick();
        for (QRadioButton* option : {form->Option1, form->Option2, form->Option3})
            QVERIFY(!option->isEnabled());
        QVERIFY(!form->Label13->isVisible());
        // A click on a disabled option changes nothing, and Option2 stays checked.
        QTest::mouseClick(form->Option3, Qt::LeftButton);
        QVERIFY(form->Option2->isChecked());
        playHits(5);
        clickGo();  // hidden: the click reaches nothing
        QCOMPARE(form->Label4->text(), QStringLiteral("5"));

        clickScores();  // stops the rain
        form->Timer2Tick();
        for (QRadioButton* option : {form->Option1, form->Option2, form->Option3})
            QVERIFY(option->isEnabled());
        QVERIFY(form->Label13->isVisible());
    }

    // full.txt holds ten records, the lowest at 20. A count above the lowest is asked for a name
    // and replaces it; an equal count is not asked.
    void scoresRecordTheCount_data()
    {
        QTest::addColumn<int>("hits");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("line");  // the newcomer's line in the file; empty: none asked
        QTest::addColumn<QString>("marked");
        QTest::newRow("0 is never asked") << 0 << QStringList() << QString() << QString();
        QTest::newRow("equal to the lowest") << 20 << QStringList() << QString() << QString();
        // An empty answer is saved as 이름없음 and a double quote in a name as a single quote. A count
        // above 32767 is saved as 32767. The listing marks the newcomer with -> and five digits.
        QTest::newRow("empty answer") << 21 << QStringList{QString()} << u"\"이름없음\",21"_qs
                                      << u"-> 이름없음 - 00021"_qs;
        QTest::newRow("name with a quote") << 35 << QStringList{u"새\"별"_qs} << u"\"새'별\",35"_qs
                                           << u"-> 새'별 - 00035"_qs;
        QTest::newRow("beyond 16 bits") << 40000 << QStringList{u"별"_qs} << u"\"별\",32767"_qs
                                        << u"-> 별 - 32767"_qs;
    }

    void scoresRecordTheCount()
    {
        QFETCH(int, hits);
        QFETCH(QStringList, answers);
        QFETCH(QString, line);
        QFETCH(QString, marked);
        const QString file = folder.filePath(QStringLiteral("xkwk.txt"));
        QVERIFY(copyAsCp949(QStringLiteral("full.txt"), file));
        open({1, 2, 3, 4, 5, 6, 7});
        drawKorean({1, 2, 3, 4, 5, 6, 7});
        clickGo();
        for (const QString& a : answers)
            fakes->dialogs.inputs.push_back(a);

        // showScores is called directly with the count to record, while the round started above is
        // still running.
        form->showScores(hits);
        QCOMPARE(fakes->dialogs.prompts, line.isEmpty() ? QStringList() : QStringList{u"이름을 입력하세요"_qs});
        QCOMPARE(fakes->dialogs.messages.size(), size_t(1));
        const QString listing = fakes->dialogs.messages[0].text;
        // The listing starts with its heading and a blank line and holds eleven CRs in all.
        QVERIFY(listing.startsWith(u"높은 점수\r\r"_qs));
        QCOMPARE(listing.count(u'\r'), 11);
        QCOMPARE(listing.contains(QStringLiteral("->")), !marked.isEmpty());
        if (!marked.isEmpty())
            QVERIFY(listing.contains(marked));
        QVERIFY(!form->Timer1->isEnabled());

        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        const QStringList lines = decodeCp949(bytes).split(QStringLiteral("\r\n"));
        // Split on CR LF, ten records give eleven parts, the last one empty after the final CR LF.
        QCOMPARE(lines.size(), 11);  // ten records, each ending in CR LF
        QVERIFY(lines.last().isEmpty());
        // Without a newcomer the file equals the fixture in CP949 with CR LF line ends.
        if (line.isEmpty()) {
            QFile fixture(QStringLiteral(ACIDRAIN_FIXTURES "/full.txt"));
            QVERIFY(fixture.open(QIODevice::ReadOnly));
            QCOMPARE(bytes, encodeCp949(QString::fromUtf8(fixture.readAll()).replace(u"\n"_qs, u"\r\n"_qs)));
        } else {
            // The newcomer's line is in, and the lowest record, 차오름 at 20, is out.
            QVERIFY(lines.contains(line));
            QVERIFY(!lines.contains(u"\"차오름\",20"_qs));
        }
    }

    // The table keeps a name as long as the name box takes: one typed to the box's end reads
    // back whole, and a longer one in the file is damage.
    void nameBoxTakesWhatTheTableKeeps()
    {
        const InputBox box(u"이름을 입력하세요"_qs, QStringLiteral("Tavomi"));
        QCOMPARE(box.field()->maxLength(), MaxNameLength);
    }

    // A table that can't be written (here a folder stands in its place) is said to be so, and
    // the listing shows what is kept, with no newcomer marked as saved.
    void scoreThatCannotBeSavedIsSaidSo()
    {
        // A folder in the table's place makes the write fail.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("xkwk.txt")));
        open({1, 2, 3, 4, 5, 6, 7});
        fakes->dialogs.inputs.push_back(u"새별"_qs);
        form->showScores(25);
        // Two messages: the failure first, then the listing.
        QCOMPARE(fakes->dialogs.messages.size(), size_t(2));
        QCOMPARE(fakes->dialogs.messages[0].text, u"점수를 저장하지 못했습니다."_qs);
        const QString listing = fakes->dialogs.messages[1].text;
        QVERIFY(listing.startsWith(u"높은 점수\r\r"_qs));
        QVERIFY(!listing.contains(u"새별"_qs));
        QVERIFY(!listing.contains(QStringLiteral("->")));
        // The folder is left in place; init removes it for the next test.
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("xkwk.txt"))).isDir());
    }

    // Blank items of a short list never fall and never score: a blank drawn gives a word of the
    // list, and a box holding nothing clears nothing.
    void blankItemsNeverFallNorScore()
    {
        // Positions 9 and 200 fall on blank items of the eight-word list, and the expected words
        // show them coming out as 안녕 and 노래.
        open({9, 200, 1, 2, 3, 4, 5});  // the list holds 8 words of 200
        QCOMPARE(words(), (QStringList{u"안녕"_qs, u"노래"_qs, u"안녕"_qs, u"하늘"_qs, u"바다"_qs, u"나무"_qs, u"사과"_qs}));
        drawKorean({1, 2, 3, 4, 5, 6, 7});
        clickGo();
        // With the box empty, neither Enter nor Space scores.
        enter();
        space();
        QCOMPARE(form->Label4->text(), QStringLiteral("0"));
    }

    void missingListStartsNoGame()
    {
        const QString list = folder.filePath(u"txt/타자영문.txt"_qs);
        // The list is moved away only for the English load and Go. It is put back before any
        // check, so a failed check can't leave it missing for later tests.
        QVERIFY(QFile::rename(list, list + QStringLiteral(".away")));
        open({1, 2, 3, 4, 5, 6, 7});
        clickEnglish();
        clickGo();
        QVERIFY(QFile::rename(list + QStringLiteral(".away"), list));
        QVERIFY(!form->Timer1->isEnabled());
        QCOMPARE(fakes->dialogs.messages.size(), size_t(1));
        // The message names the list by its path with backslashes.
        QVERIFY(fakes->dialogs.messages[0].text.contains(u"\\txt\\타자영문.txt"_qs));
        for (const QLabel* slot : form->Label1)
            QVERIFY(!slot->isVisible());
        // With no game running, Enter finds no word to clear.
        enter();
        QCOMPARE(form->Label4->text(), QStringLiteral("0"));
    }

    // Every caption the game writes stands whole in its label: each level name, five-digit hit
    // counts, the lives.
    void everyCaptionStandsWhole()
    {
        open({1, 2, 3, 4, 5, 6, 7});
        // The level names: the first, plus each name levelReachedAt gives for 1 to 500 hits,
        // ending with 마지막 단계.
        QStringList levels{firstLevel()};
        for (int hits = 1; hits <= 500; ++hits)
            if (!levelReachedAt(hits).isEmpty())
                levels << levelReachedAt(hits);
        QCOMPARE(levels.last(), u"마지막 단계"_qs);
        // A caption counts as fitting only if the label is a CaptionLabel and reports that the
        // text just set fits.
        const auto fits = [](QLabel* label, const QString& caption) {
            label->setText(caption);
            auto* shown = qobject_cast<CaptionLabel*>(label);
            return shown && shown->captionFits();
        };
        for (const QString& level : levels)
            QVERIFY2(fits(form->Label10, level), qPrintable(level));
        // Counts of up to five digits are checked, beyond the 32767 a score can keep.
        for (const QString& count : {u"0"_qs, u"500"_qs, u"32767"_qs, u"99999"_qs})
            QVERIFY2(fits(form->Label4, count), qPrintable(count));
        for (const QString& lives : {u"10"_qs, u"0"_qs, u"-6"_qs})
            QVERIFY2(fits(form->Label5, lives), qPrintable(lives));
    }

    void missingTableIsWrittenWhole()
    {
        open({1, 2, 3, 4, 5, 6, 7});
        // Three hits are enough for the name prompt, as any count above 0 is asked when there is
        // no table.
        playHits(3);
        fakes->dialogs.inputs.push_back(u"새별"_qs);
        clickScores();
        QFile written(folder.filePath(QStringLiteral("xkwk.txt")));
        QVERIFY(written.open(QIODevice::ReadOnly));
        // With no table to merge into, the newcomer is written first and the nine other records
        // are filled in as 이름없음 with 0.
        QString expected = u"\"새별\",3\r\n"_qs;
        for (int i = 0; i < 9; ++i)
            expected += u"\"이름없음\",0\r\n"_qs;
        QCOMPARE(decodeCp949(written.readAll()), expected);
    }

    void backGoesHome()
    {
        open({1, 2, 3, 4, 5, 6, 7});
        // A guarded pointer, since the form is deleted after Back.
        QPointer<Form1> game = form;
        fakes->assistant.calls.clear();
        clickAt(form, centreOf(Places::Back));
        // Back makes two Stop calls on the assistant.
        QCOMPARE(fakes->assistant.calls, (QStringList{"Stop", "Stop"}));
        QVERIFY(!menu->openedScreen(Screen::Form1));
        // The deletion comes later, from the event loop, so the check polls until the pointer is
        // null.
        QTRY_VERIFY(game.isNull());
    }

    // The one place the game's layout is held to the system's own numbers, in twips.
    void controlsStandWhereTheSystemPutsThem()
    {
        open({1, 2, 3, 4, 5, 6, 7});
        // px turns twips into pixels and twipsRect builds a rectangle from twips, so the form must
        // measure 10500 by 6000 twips.
        QCOMPARE(form->size(), QSize(px(10500), px(6000)));
        QCOMPARE(form->Image1->geometry(), twipsRect(0, 0, 10500, 6000));
        // The words fall from the top of their slots; the rain has not moved them yet.
        const int lefts[Form1::Slots] = {240, 1680, 3120, 4560, 6000, 7440, 8760};
        // The slots stand 1440 twips apart, except the last, which is 1320 after the sixth.
        for (int i = 0; i < Form1::Slots; ++i)
            QCOMPARE(form->Label1[static_cast<size_t>(i)]->geometry(), twipsRect(lefts[i], 0, 1215, 375));
        // misplaced gives a text naming each listed control whose geometry differs from its
        // rectangle of left, top, width and height in twips, and an empty text when all agree.
        const QString wrong = test::misplaced({
            {"Label6", form->Label6, {9000, 5280, 855, 735}},
            {"Line1", form->Line1, {0, 3720, 10440, 15}},
            {"Label2", form->Label2, {360, 4320, 1335, 375}},
            {"Label4", form->Label4, {1680, 4320, 615, 255}},
            {"Label3", form->Label3, {360, 4680, 1335, 375}},
            {"Label5", form->Label5, {1680, 4680, 495, 375}},
            {"Label8", form->Label8, {360, 5040, 855, 495}},
            {"Label7", form->Label7, {1200, 5040, 1335, 495}},
            {"Label10", form->Label10, {1320, 5400, 975, 375}},
            {"Text1", form->Text1, {3840, 3960, 2775, 435}},
            {"Label11", form->Label11, {4200, 4920, 615, 615}},
            {"Label12", form->Label12, {5040, 4920, 735, 735}},
            {"Label13", form->Label13, {6240, 4920, 735, 615}},
            {"Label9", form->Label9, {7920, 5640, 975, 375}},
            {"Option1", form->Option1, {8680, 4210, 180, 180}},
            {"Option2", form->Option2, {8680, 4470, 180, 180}},
            {"Option3", form->Option3, {8680, 4720, 180, 180}},
            {"Command5", form->Command5, {840, 6600, 2415, 615}},
            {"Command6", form->Command6, {3600, 6600, 2535, 615}},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

QTEST_MAIN(TestAcidRain)
#include "tst_form1.moc"
