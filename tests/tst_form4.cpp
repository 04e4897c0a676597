// The long-text drill driven as a user would: the menu entry, the passage menu, "GO click",
// keys typed in Hangul mode and Enter from line to line and page to page.
#include "places/drills_places.h"
#include "places/menu_places.h"
#include "tavomi/drills/form4.h"
#include "tavomi/drills/passagelist.h"
#include "tavomi/drills/passages.h"
#include "tests/drilltest.h"
#include "tests/support/pinnedplaces.h"

#include <QtTest>

using namespace suite;
using namespace suite::tavomi;

namespace {

// The five title places on the passage menu; open picks one by passage number minus one, so a
// passage must be 1 to 5.
const std::array<QRect, 5> Titles{places::Form10::Label1, places::Form10::Label2,
                                  places::Form10::Label3, places::Form10::Label4,
                                  places::Form10::Label5};

}  // namespace

// Each test reaches the long-text drill through the real menu and passage menu, then reads the
// shared state on menu->passages (lineIndex, passagePosition) and the speech requests of the fake
// assistant to see where the cursor and the page have gone.
class TestForm4 : public test::DrillTest {
    Q_OBJECT

private:
    // "긴글연습", then a passage title.
    Form4* open(int passage)
    {
        clickAt(menu.get(), places::Mumain::Label13);
        // If the passage menu isn't shown and exposed, this returns null at once, so the caller's
        // QVERIFY(form) fails rather than a click landing on a window that isn't up.
        ModeScreen* list = menu->openedScreen(Screen::Form10);
        if (!list || !QTest::qWaitForWindowExposed(list))
            return nullptr;
        clickAt(list, Titles[static_cast<size_t>(passage - 1)]);
        return shown<Form4>(Screen::Form4);
    }
    void start(Form4* form) { clickAt(form, places::Form4::Label1); }
    void back(Form4* form)
    {
        // QPointer turns null when the form object is destroyed, and QTRY_VERIFY polls the event
        // loop until then, so the test goes on only once leaving has finished.
        QPointer<Form4> watch(form);
        clickAt(form, places::Form4::Back);
        QTRY_VERIFY(!watch);
    }
    // Box is 0 to 3, one of the four typing boxes; Return is sent straight to that box.
    static void enter(Form4* form, int box) { QTest::keyClick(form->Text1[static_cast<size_t>(box)], Qt::Key_Return); }
    static QStringList page(int passage, int page) { return test::pageOf(tavomi::passage(passage), page); }
    QString lastSpoken() const
    {
        // Empty when nothing was requested yet, since last() needs a non-empty list.
        const QStringList requests = fakes->assistant.requests();
        return requests.isEmpty() ? QString() : requests.last();
    }

private slots:
    void menuOpensThePassageHiddenUntilStart_data()
    {
        QTest::addColumn<int>("passage");
        for (int n = 1; n <= 5; ++n)
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }

    void menuOpensThePassageHiddenUntilStart()
    {
        QFETCH(int, passage);
        Form4* form = open(passage);
        QVERIFY(form);
        QTRY_VERIFY(!menu->openedScreen(Screen::Form10));
        QCOMPARE(test::linesOf(form), page(passage, 1));
        // A page is four lines of 27 characters, 108 in all, so once page 1 is shown the position
        // stands one page past the start: 1 + 108 = 109.
        QCOMPARE(menu->passages.passagePosition, 1 + 108);
        // Before start every line and box is hidden and no box takes keys.
        for (size_t l = 0; l < 4; ++l) {
            QVERIFY(!form->lb[l]->isVisible());
            QVERIFY(!form->Text1[l]->isVisible());
            QVERIFY(!form->Text1[l]->isEnabled());
        }
        QVERIFY(!form->Label2[0]->isVisible());
        QVERIFY(!form->Timer1->isEnabled());

        start(form);
        for (size_t l = 0; l < 4; ++l) {
            QVERIFY(form->lb[l]->isVisible());
            QVERIFY(form->Text1[l]->isEnabled());
        }
        // Label5 is the mark row of the fourth line, and index 26 is its 27th and last mark.
        QVERIFY(form->Label5[26]->isVisible());
        QCOMPARE(form->Label5[26]->text(), QStringLiteral("x"));
        QVERIFY(form->Timer1->isEnabled());
        // Start reads the first line of page 1, and only that line.
        QCOMPARE(fakes->assistant.requests(), QStringList{"Speak:" + page(passage, 1)[0]});
    }

    // Passage 1, 591 characters: five full pages, a sixth of two lines, then empty pages, while
    // the cursor cycles through the four lines and the character reads each.
    void enterCyclesLinesAndPages()
    {
        Form4* form = open(1);
        start(form);
        // With passage 1's 591 characters, pages 1 to 5 hold 540 characters, page 6 holds a line
        // of 27 and one of 24, and page 7 is empty, yet Enter still steps through it the same way.
        for (int p = 1; p <= 7; ++p) {
            QStringList expected = page(1, p);
            QCOMPARE(test::linesOf(form), expected);
            // Text typed in box 0 stays through the three line changes and is cleared only by the
            // page change.
            test::typeKorean(form->Text1[0], QStringLiteral("겨울"));
            for (int line = 1; line <= 3; ++line) {
                enter(form, line - 1);
                // The index reads 1 and 2 after the first two Enters, then -1 once the cursor has
                // reached the last line; the next Enter turns the page and sets it to 0.
                QCOMPARE(menu->passages.lineIndex, line == 3 ? -1 : line);
                QCOMPARE(lastSpoken(), "Speak:" + expected[line]);
            }
            QCOMPARE(form->Text1[0]->text(), QStringLiteral("겨울"));
            enter(form, 3);  // the new page: boxes emptied, cursor on line 0
            QCOMPARE(menu->passages.lineIndex, 0);
            QVERIFY(form->Text1[0]->text().isEmpty());
        }
        // 591 - 5 x 108 - 27 = 24 characters on the second line of page 6.
        QCOMPARE(page(1, 6)[1].size(), 24);
        QVERIFY(page(1, 6)[2].isEmpty());
    }

    // The cursor moves on from the shared line index, whichever box Enter is pressed in.
    void theBoxOfTheKeyPlaysNoPart()
    {
        Form4* form = open(2);
        start(form);
        enter(form, 3);
        QCOMPARE(menu->passages.lineIndex, 1);
        QCOMPARE(lastSpoken(), "Speak:" + page(2, 1)[1]);
        QCOMPARE(test::linesOf(form), page(2, 1));
    }

    // Leaving with the cursor on line 2 and coming back with another passage: the first Enter
    // goes to line 3, not line 1.
    void lineIndexCarriesOverToTheNextOpening()
    {
        Form4* form = open(1);
        start(form);
        enter(form, 0);
        enter(form, 1);
        QCOMPARE(menu->passages.lineIndex, 2);
        back(form);

        form = open(3);
        QVERIFY(form);
        QCOMPARE(test::linesOf(form), page(3, 1));
        start(form);
        enter(form, 0);
        QCOMPARE(menu->passages.lineIndex, -1);
        QCOMPARE(lastSpoken(), "Speak:" + page(3, 1)[3]);
        enter(form, 0);
        QCOMPARE(test::linesOf(form), page(3, 2));
    }

    void marksFollowTheTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("right");  // leading marks "o"
        // Passage 1 begins "겨울이 물러가고 햇살이 부드러워지면 나는 오래 신".
        QTest::newRow("nothing") << "" << 0;
        QTest::newRow("겨울이") << "겨울이" << 3;
        // "라" differs from "러" at the sixth character, so five marks turn; "가고" after it matches
        // the text, yet stays "x" because only the run before the first wrong character counts.
        QTest::newRow("one wrong character") << "겨울이 물라가고" << 5;
        // 27 characters with the blanks, one for each mark of the row.
        QTest::newRow("the whole line") << "겨울이 물러가고 햇살이 부드러워지면 나는 오래 신" << 27;
    }

    void marksFollowTheTyping()
    {
        QFETCH(QString, typed);
        QFETCH(int, right);
        Form4* form = open(1);
        start(form);
        // With the timer off, the Timer1Tick below is the only refresh, so the marks checked are
        // those it sets.
        form->Timer1->setEnabled(false);  // refreshed by hand
        test::typeKorean(form->Text1[0], typed);
        form->Timer1Tick();
        QString row0, row1;
        for (int i = 0; i < 27; ++i) {
            row0 += form->Label2[static_cast<size_t>(i)]->text();
            row1 += form->Label3[static_cast<size_t>(i)]->text();
        }
        QCOMPARE(row0, QString(right, u'o') + QString(27 - right, u'x'));
        // Only box 0 was typed in, so the second line's row stays all "x".
        QCOMPARE(row1, QString(27, u'x'));
    }

    // The marks turn with the key itself, in the same repaint as the letter: no refresh tick
    // runs here.
    void marksTurnAsTheKeyArrives()
    {
        Form4* form = open(1);
        start(form);
        test::typeKorean(form->Text1[0], QStringLiteral("겨울이"));
        QString row0;
        for (QLabel* mark : form->Label2)
            row0 += mark->text();
        // 3 right marks plus 24 untouched ones make the 27 of the row.
        QCOMPARE(row0, QStringLiteral("ooo") + QString(24, u'x'));
    }

    void effectsOffReadsNothing()
    {
        // Effects off: neither start nor Enter sends any request to the assistant.
        setEffects(false);
        Form4* form = open(1);
        start(form);
        enter(form, 0);
        QCOMPARE(fakes->assistant.requests(), QStringList());
    }

    void everyLineOfThePassageStandsWhole_data()
    {
        QTest::addColumn<int>("passage");
        for (int n = 1; n <= 5; ++n)
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }

    void everyLineOfThePassageStandsWhole()
    {
        QFETCH(int, passage);
        Form4* form = open(passage);
        QVERIFY(form);
        start(form);
        everyLineStandsWhole(form);
    }

    void startAgainKeepsThePageAndTheLine()
    {
        Form4* form = open(4);
        start(form);
        enter(form, 0);
        enter(form, 1);
        enter(form, 2);
        enter(form, 3);  // page 2
        enter(form, 0);
        // Pressing start again resets neither the line nor the page: the index stays 1 and the
        // position stays 1 + 2 x 108 = 217.
        start(form);
        QCOMPARE(menu->passages.lineIndex, 1);
        QCOMPARE(test::linesOf(form), page(4, 2));
        QCOMPARE(menu->passages.passagePosition, 1 + 2 * 108);
    }

    // The one place the drill's layout and its passage menu's are held to the system's own
    // numbers, in twips.
    void controlsStandWhereTheSystemPutsThem()
    {
        clickAt(menu.get(), places::Mumain::Label13);
        // The cast reaches the menu's Label array; a screen that isn't a PassageList gives null
        // and fails the QVERIFY below.
        auto* list = qobject_cast<PassageList*>(menu->openedScreen(Screen::Form10));
        QVERIFY(list);
        QString wrong = test::misplaced({
            {"Form10.Label1", list->Label[0], {1800, 1200, 1455, 255}},
            {"Form10.Label2", list->Label[1], {1800, 1560, 1455, 375}},
            {"Form10.Label3", list->Label[2], {2040, 2040, 1095, 375}},
            {"Form10.Label4", list->Label[3], {1560, 2400, 2055, 375}},
            {"Form10.Label5", list->Label[4], {2160, 2880, 855, 375}},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

        Form4* form = open(1);
        QVERIFY(form);
        wrong = test::misplaced({
            {"Label6", form->Label6, {9000, 5280, 855, 735}},
            {"Label1", form->Label1, {2880, 1680, 735, 615}},
            {"Text1(0)", form->Text1[0], {3690, 1800, 5565, 360}},
            {"Text1(1)", form->Text1[1], {3690, 2750, 5565, 360}},
            {"Text1(2)", form->Text1[2], {3690, 3690, 5565, 360}},
            {"Text1(3)", form->Text1[3], {3690, 4620, 5565, 360}},
            {"Label2(0)", form->Label2[0], {3720, 2150, 200, 300}},
            {"Label2(1)", form->Label2[1], {3840, 2150, 195, 300}},
            {"Label2(last)", form->Label2.back(), {3720 + 120 * 26, 2150, 195, 300}},
            {"Label3(0)", form->Label3[0], {3720, 3090, 200, 300}},
            {"Label3(1)", form->Label3[1], {3840, 3090, 195, 300}},
            {"Label4(0)", form->Label4[0], {3720, 4030, 200, 300}},
            {"Label4(1)", form->Label4[1], {3840, 4030, 195, 300}},
            {"Label5(0)", form->Label5[0], {3720, 4930, 200, 300}},
            {"Label5(1)", form->Label5[1], {3840, 4930, 195, 300}},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        const std::array<QRect, 4> lineTwips{QRect(3720, 1560, 5535, 375), QRect(3720, 2450, 5535, 375),
                                             QRect(3720, 3400, 5535, 375), QRect(3720, 4310, 5535, 375)};
        // A page's lines are drawn two pixels above their places, clear of the boxes under them.
        for (size_t l = 0; l < lineTwips.size(); ++l)
            QCOMPARE(form->lb[l]->geometry(), twipsRect(lineTwips[l]).translated(0, -2));
    }
};

// QTEST_MAIN builds the application and runs every private slot in order; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestForm4)
#include "tst_form4.moc"
