// Word Catch driven as a player would: opened from the main menu, words typed into its box, the
// slot timers and the clock ticked by hand with a scripted random generator, and the closing
// messages answered by script. The program folder is a temporary one with a short word list.
#include "places/menu_places.h"
#include "places/wordcatch_places.h"
#include "shared/core/captionlabel.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/twips.h"
#include "tavomi/menu/mumain.h"
#include "tavomi/menu/screens.h"
#include "tavomi/wordcatch/form8.h"
#include "tests/support/clicks.h"
#include "tests/support/fakes.h"
#include "tests/support/fixturefiles.h"
#include "tests/support/pinnedplaces.h"
#include "tests/support/shownmenu.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace suite;
using namespace suite::tavomi;
using suite::test::centreOf;
using suite::test::clickAt;
using Places = suite::places::Form8;

namespace {

// The fixture list: 9 words of the 200 positions the game draws from.
const QStringList Words{u"안녕"_qs, u"하늘"_qs, u"바다"_qs, u"나무"_qs, u"사과"_qs,
                        u"구름"_qs, u"바람"_qs, u"노래"_qs, u"해바라기"_qs};
const QStringList Keys{"dkssud", "gksmf", "qkek", "skan", "tkrhk", "rnfma", "qkfka", "shfo", "goqkfkrl"};

const QList<int> RestTops{600, 1440, 2280, 3120};
const QList<int> ResetTops{840, 2160, 3480, 4800};

const QString WordFile = u"txt/타자글.txt"_qs;

}  // namespace

class TestForm8 : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    std::unique_ptr<test::FakeServices> fakes;
    std::unique_ptr<mumain> menu;
    Form8* form = nullptr;

    void drawWord(int position) { fakes->random.values.push_back((position - 0.5) / 200); }
    void step(int twips) { fakes->random.values.push_back((twips + 0.5) / 100); }

    void open()
    {
        clickAt(menu.get(), centreOf(places::Mumain::Label8));  // "단어잡기"
        form = qobject_cast<Form8*>(menu->openedScreen(Screen::Form8));
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    // GO, with these list positions drawn for slots 0 to 15 (1 to 9 and again, unless told) and
    // every slot timer drawing an interval of 0, so only the test ticks them.
    void start(QList<int> positions = {})
    {
        for (int i = 0; i < Form8::Slots; ++i)
            drawWord(positions.isEmpty() ? i % 9 + 1 : positions.at(i));
        for (int t = 0; t < WordCatchRound::SlotTimers; ++t)
            fakes->random.values.push_back(0.0);
        clickAt(form, centreOf(Places::Label8));
        QVERIFY(fakes->random.values.empty());
        form->Timer(33)->setInterval(0);  // the test ticks the clock itself
    }
    void clickReset() { clickAt(form, centreOf(Places::Label6)); }
    // Rising ticks of slot 0 until it stands at the top of its path, in sight.
    void raiseSlot0()
    {
        while (form->Timer(1)->isEnabled()) {
            step(99);
            form->TimerTick(1);
        }
        QVERIFY(form->Label1[0]->isVisible());
    }

    void type(const QString& keys) { QTest::keyClicks(form->Text1, keys); }
    void enter() { QTest::keyClick(form->Text1, Qt::Key_Return); }
    void space() { QTest::keyClick(form->Text1, Qt::Key_Space); }

    QStringList captions() const
    {
        QStringList out;
        for (const QLabel* slot : form->Label1)
            out << slot->text();
        return out;
    }
    QList<int> enabledTimers() const
    {
        QList<int> out;
        for (int t = 1; t <= Form8::Timers; ++t)
            if (form->Timer(t)->isEnabled())
                out << t;
        return out;
    }
    // Every slot hidden, its label at the given height of its row.
    void slotsHiddenAt(const QList<int>& tops) const
    {
        for (int i = 0; i < Form8::Slots; ++i) {
            const QLabel* slot = form->Label1[static_cast<size_t>(i)];
            QVERIFY(!slot->isVisible());
            QCOMPARE(slot->y(), px(tops.at(i / 4)));
        }
    }
    // No game: the clock hidden and disabled, the time field open.
    void idle() const
    {
        QVERIFY(!form->Label5->isVisible());
        QVERIFY(!form->Label5->isEnabled());
        QVERIFY(form->Text2->isVisible());
        QVERIFY(form->Text2->isEnabled());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(test::placeWordList(QStringLiteral(WORDCATCH_FIXTURES "/words-ko.txt"), folder.path()));
        setProgramFolder(folder.path());
    }

    void init()
    {
        fakes = std::make_unique<test::FakeServices>();
        menu = test::shownMenu(*fakes);
        QVERIFY(menu);
    }

    void cleanup()
    {
        form = nullptr;
        menu.reset();
        fakes.reset();
    }

    void opensIdleWithEmptySlotsAtRest()
    {
        open();
        QCOMPARE(form->windowTitle(), u"단어 잡기"_qs);
        QCOMPARE(fakes->random.seeds, 1);
        QCOMPARE(form->Label3->text(), QStringLiteral("0"));
        QCOMPARE(form->Text2->text(), QStringLiteral("100"));
        QVERIFY(form->Label5->text().isEmpty());
        idle();
        QCOMPARE(enabledTimers(), QList<int>{});
        QCOMPARE(captions(), QStringList(16, QString()));
        slotsHiddenAt(RestTops);
    }

    // GO: words drawn, every rising timer and the clock on with the intervals the round drew,
    // the clock's old caption kept until its first tick; pressed again during the game, the
    // count stays and the clock starts again from the field.
    void startAndStartAgain()
    {
        open();
        form->Text2->setText(QStringLiteral("30"));
        for (int i = 0; i < Form8::Slots; ++i)
            drawWord(i % 9 + 1);
        for (int t = 1; t <= WordCatchRound::SlotTimers; ++t)
            fakes->random.values.push_back(t == 1 ? 0.0 : 0.5);
        clickAt(form, centreOf(Places::Label8));
        QVERIFY(fakes->random.values.empty());

        QCOMPARE(captions().mid(0, 9), Words);
        slotsHiddenAt(RestTops);
        QList<int> on;
        for (int t = 1; t <= 16; ++t)
            on << t;
        QCOMPARE(enabledTimers(), on << 33);
        QCOMPARE(form->Timer(1)->interval(), 0);  // this slot does not rise in this game
        QCOMPARE(form->Timer(9)->interval(), 1000);
        QCOMPARE(form->Timer(16)->interval(), 1250);
        QCOMPARE(form->Timer(17)->interval(), 1500);
        QCOMPARE(form->Timer(32)->interval(), 2000);
        QCOMPARE(form->Timer(33)->interval(), 1000);
        for (int t = 1; t <= Form8::Timers; ++t)
            form->Timer(t)->setInterval(0);  // from here the test ticks them itself
        QVERIFY(form->Label5->isVisible());
        QVERIFY(form->Label5->isEnabled());
        QVERIFY(form->Label5->text().isEmpty());
        QVERIFY(!form->Text2->isVisible());
        QVERIFY(!form->Text2->isEnabled());
        QVERIFY(form->Text1->hangulMode());
        QVERIFY(form->Text1->text().isEmpty());
        form->Timer33Tick();
        QCOMPARE(form->Label5->text(), QStringLiteral("29"));

        type(Keys[2]);
        enter();
        QCOMPARE(form->Label3->text(), QStringLiteral("2"));  // 바다 in slots 2 and 11
        type(Keys[0]);
        start({9, 8, 7, 6, 5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3});
        QCOMPARE(form->Label3->text(), QStringLiteral("2"));
        QCOMPARE(form->Label5->text(), QStringLiteral("29"));
        QVERIFY(form->Text1->text().isEmpty());
        QCOMPARE(captions().first(), u"해바라기"_qs);
        form->Timer33Tick();
        QCOMPARE(form->Label5->text(), QStringLiteral("29"));  // 30 again, one second gone
    }

    // A slot shows only near the top of its path: its label moves with it and hides again on
    // the way down.
    void aSlotRisesIntoSightAndSinks()
    {
        open();
        start();
        QLabel* slot = form->Label1[5];  // row 2: rest 1440, top of path 600, seen above 720
        for (int s : {99, 99, 99, 99, 99, 99, 99})  // 747
            step(s), form->TimerTick(6);
        QCOMPARE(slot->y(), px(747));
        QVERIFY(!slot->isVisible());
        step(27);
        form->TimerTick(6);
        QCOMPARE(slot->y(), px(720));
        QVERIFY(slot->isVisible());
        step(99), form->TimerTick(6);
        step(99), form->TimerTick(6);
        QCOMPARE(slot->y(), px(600));
        QVERIFY(!form->Timer(6)->isEnabled());
        QVERIFY(form->Timer(22)->isEnabled());
        step(60), form->TimerTick(22);
        QVERIFY(slot->isVisible());
        step(60), form->TimerTick(22);
        QVERIFY(!slot->isVisible());
        QCOMPARE(slot->y(), px(720));
        QVERIFY(fakes->random.values.empty());
    }

    void catching_data()
    {
        QTest::addColumn<bool>("bySpace");
        QTest::addColumn<QString>("left");  // the box after the key
        QTest::newRow("Enter") << false << QString();
        QTest::newRow("Space leaves its blank") << true << QStringLiteral(" ");
    }

    // One word in three slots, two of them out of sight, is caught in all three at once; a
    // second Space then sends only the blank the first one left, and catches nothing.
    void catching()
    {
        QFETCH(bool, bySpace);
        QFETCH(QString, left);
        open();
        start({3, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 4, 5, 6, 3, 8});  // 바다 in slots 0, 2 and 14
        raiseSlot0();
        QVERIFY(!form->Label1[2]->isVisible());
        QVERIFY(!form->Label1[14]->isVisible());

        type(Keys[2]);
        QCOMPARE(form->Text1->text(), u"바다"_qs);
        bySpace ? space() : enter();
        QCOMPARE(form->Label3->text(), QStringLiteral("3"));
        for (int i = 0; i < Form8::Slots; ++i)
            QCOMPARE(form->Label1[static_cast<size_t>(i)]->text().isEmpty(), i == 0 || i == 2 || i == 14);
        QCOMPARE(form->Text1->text(), left);

        space();
        space();
        QCOMPARE(form->Text1->text(), QStringLiteral(" "));
        QCOMPARE(form->Label3->text(), QStringLiteral("3"));
        QVERIFY(form->Label1[0]->isVisible());  // caught slots go on moving, empty
        QVERIFY(form->Timer(17)->isEnabled());
        QVERIFY(fakes->random.values.empty());
        QVERIFY(fakes->dialogs.messages.empty());
    }

    // At exactly 0 the two messages come while everything still moves, then the board goes back
    // to rest with new words and the count starts again from 0.
    void timeUp()
    {
        open();
        form->Text2->setText(QStringLiteral("2"));
        start();
        raiseSlot0();
        type(Keys[1]);
        enter();  // 하늘 in slots 1 and 10
        form->Timer33Tick();
        QCOMPARE(form->Label5->text(), QStringLiteral("1"));
        QVERIFY(fakes->dialogs.messages.empty());

        QStringList clockWhileOpen;
        QList<int> slot0WhileOpen;
        fakes->dialogs.whileOpen = [&] {
            form->Timer33Tick();
            form->TimerTick(17);
            clockWhileOpen << form->Label5->text();
            slot0WhileOpen << form->slotTop(0);
        };
        step(10);  // slot 0 falls behind each message
        step(10);
        for (int i = 0; i < Form8::Slots; ++i)
            drawWord(9 - i % 9);
        form->Timer33Tick();

        QCOMPARE(fakes->dialogs.messages.size(), size_t(2));
        QCOMPARE(fakes->dialogs.messages[0].text, u"시간이 다 되었습니다."_qs);
        QCOMPARE(fakes->dialogs.messages[0].buttons, Dialogs::Buttons::Ok);
        QCOMPARE(fakes->dialogs.messages[1].text, u"당신의 맞은 갯수는 2개 입니다."_qs);
        QCOMPARE(fakes->dialogs.messages[1].buttons, Dialogs::Buttons::Ok);
        QCOMPARE(clockWhileOpen, (QStringList{"-1", "-2"}));
        QCOMPARE(slot0WhileOpen, (QList<int>{10, 20}));
        QVERIFY(fakes->random.values.empty());

        QCOMPARE(enabledTimers(), QList<int>{});
        slotsHiddenAt(RestTops);
        QCOMPARE(captions().first(), u"해바라기"_qs);
        QCOMPARE(form->Label3->text(), QStringLiteral("0"));
        QVERIFY(form->Text1->text().isEmpty());
        idle();
    }

    // A limit that is not a positive whole number never shows exactly 0: the clock counts on
    // below zero and the game goes on. Far below zero the clock stands still.
    void oddLimits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("shown");  // Label5 after each tick
        QTest::addColumn<bool>("clockRuns");
        QTest::newRow("2.5") << "2.5" << QStringList{"1.5", "0.5", "-0.5", "-1.5"} << true;
        QTest::newRow("empty") << "" << QStringList{"-1", "-2"} << true;
        QTest::newRow("abc") << "abc" << QStringList{"-1", "-2"} << true;
        QTest::newRow("-3") << "-3" << QStringList{"-4", "-5"} << true;
        QTest::newRow("huge") << "1e30" << QStringList{"99998", "99997"} << true;
        QTest::newRow("hugely negative") << "-99999999999" << QStringList{"-99999", "-99999"} << false;
    }

    void oddLimits()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, shown);
        QFETCH(bool, clockRuns);
        open();
        form->Text2->setText(field);
        start();
        QStringList seen;
        for (int i = 0; i < shown.size(); ++i) {
            form->Timer33Tick();
            seen << form->Label5->text();
            auto* label = qobject_cast<CaptionLabel*>(form->Label5);
            QVERIFY(label && label->captionFits());
        }
        QCOMPARE(seen, shown);
        QVERIFY(fakes->dialogs.messages.empty());
        QCOMPARE(form->Timer(33)->isEnabled(), clockRuns);
        QVERIFY(form->Timer(1)->isEnabled());  // the game goes on
        type(Keys[0]);
        enter();
        QCOMPARE(form->Label3->text(), QStringLiteral("2"));  // 안녕 in slots 0 and 9
    }

    // Reset, during a game: the character stops, the count and every timer stop, and the slots
    // wait hidden below their rest; the typed text stays.
    void resetDuringAGame()
    {
        open();
        start();
        raiseSlot0();
        type(Keys[3]);
        enter();
        type(u"q"_qs);
        QCOMPARE(form->Label3->text(), QStringLiteral("2"));
        form->Timer33Tick();
        fakes->assistant.calls.clear();
        for (int i = 0; i < Form8::Slots; ++i)
            drawWord(1);
        clickReset();
        QCOMPARE(fakes->assistant.calls, QStringList{"Stop"});
        QCOMPARE(form->Label3->text(), QStringLiteral("0"));
        QCOMPARE(enabledTimers(), QList<int>{});
        slotsHiddenAt(ResetTops);
        QCOMPARE(captions(), QStringList(16, Words[0]));
        QCOMPARE(form->Text1->text(), u"ㅂ"_qs);
        idle();
        QVERIFY(fakes->random.values.empty());
    }

    // Leaving, by "Back ->" or by the window manager, ends every timer of a running game.
    void leavingStopsEveryTimer_data()
    {
        QTest::addColumn<bool>("byWindowManager");
        QTest::newRow("Back ->") << false;
        QTest::newRow("closed") << true;
    }

    void leavingStopsEveryTimer()
    {
        QFETCH(bool, byWindowManager);
        open();
        start();
        raiseSlot0();
        QVERIFY(!enabledTimers().isEmpty());
        QPointer<Form8> game = form;
        QList<int> runningWhenUnloaded{-1};
        connect(form, &ModeScreen::unloaded, this, [&] { runningWhenUnloaded = enabledTimers(); });
        if (byWindowManager)
            QVERIFY(form->close());
        else
            clickAt(form, centreOf(Places::Back));
        QCOMPARE(runningWhenUnloaded, QList<int>{});
        QVERIFY(menu->isVisible());
        QVERIFY(!menu->openedScreen(Screen::Form8));
        QTRY_VERIFY(game.isNull());
    }

    // A list shorter than 200 words: a position past its end gives one of its words, never an
    // empty slot. A missing list: the screen opens, and GO says why no game starts.
    void shortAndMissingLists()
    {
        open();
        start({10, 200, 150, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 50, 99, 120});
        for (const QString& caption : captions())
            QVERIFY(Words.contains(caption));
        form->unload();

        const QString list = folder.filePath(WordFile);
        QVERIFY(QFile::rename(list, list + QStringLiteral(".away")));
        QTRY_VERIFY(!menu->openedScreen(Screen::Form8));
        open();
        clickAt(form, centreOf(Places::Label8));
        QVERIFY(QFile::rename(list + QStringLiteral(".away"), list));
        QCOMPARE(fakes->dialogs.messages.size(), size_t(1));
        QVERIFY(fakes->dialogs.messages[0].text.contains(u"\\txt\\타자글.txt"_qs));
        QCOMPARE(enabledTimers(), QList<int>{});
        idle();
        enter();
        space();
        QCOMPARE(form->Label3->text(), QStringLiteral("0"));
    }

    // Every caption the game writes stands whole in its label.
    void everyCaptionStandsWhole()
    {
        open();
        const auto fits = [](QLabel* label, const QString& caption) {
            label->setText(caption);
            auto* shown = qobject_cast<CaptionLabel*>(label);
            return shown && shown->captionFits();
        };
        for (const QString& word : Words)
            QVERIFY2(fits(form->Label1[0], word), qPrintable(word));
        for (const QString& count : {u"0"_qs, u"500"_qs, u"99999"_qs})
            QVERIFY2(fits(form->Label3, count), qPrintable(count));
        for (const QString& seconds : {u"100"_qs, u"-0.5"_qs, u"99999"_qs, u"-99999"_qs, u"-99998.5"_qs})
            QVERIFY2(fits(form->Label5, seconds), qPrintable(seconds));
    }

    // The one place the game's layout is held to the system's own numbers, in twips; the words
    // stand in four columns, each row at its rest.
    void controlsStandWhereTheSystemPutsThem()
    {
        open();
        QCOMPARE(form->size(), QSize(px(10500), px(6000)));
        QCOMPARE(form->Image1->geometry(), twipsRect(0, 0, 10500, 6000));
        const int lefts[] = {1440, 3720, 5880, 8040};
        for (int i = 0; i < Form8::Slots; ++i)
            QCOMPARE(form->Label1[static_cast<size_t>(i)]->geometry(),
                     twipsRect(lefts[i % 4], RestTops.at(i / 4), 1215, 375));
        const QString wrong = test::misplaced({
            {"Label7", form->Label7, {9000, 5280, 975, 735}},
            {"Label2", form->Label2, {480, 4440, 1335, 375}},
            {"Label3", form->Label3, {1800, 4440, 735, 375}},
            {"Label9", form->Label9, {480, 4800, 1215, 375}},
            {"Label5", form->Label5, {1800, 4800, 735, 375}},
            {"Text1", form->Text1, {3870, 4170, 3255, 460}},
            {"Label4", form->Label4, {9000, 4270, 135, 375}},
            {"Text2", form->Text2, {9120, 4280, 615, 330}},
            {"Label8", form->Label8, {4440, 5160, 735, 615}},
            {"Label6", form->Label6, {5640, 5160, 735, 615}},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

QTEST_MAIN(TestForm8)
#include "tst_form8.moc"
