// The typing test driven as a user would: through its passage menu or the uncovered strip of the
// menu, "GO click", the countdown ticked by hand to its end.
#include "places/drills_places.h"
#include "places/menu_places.h"
#include "tavomi/drills/form5.h"
#include "tavomi/drills/passagelist.h"
#include "tavomi/drills/passages.h"
#include "tests/drilltest.h"
#include "tests/support/pinnedplaces.h"

#include <QtTest>

using namespace suite;
using namespace suite::tavomi;

namespace {

const QString TimeUp = QStringLiteral("시간이 다 되었습니다.");

}  // namespace

class TestForm5 : public test::DrillTest {
    Q_OBJECT

private:
    // "타자검정", then a passage title.
    Form5* openByMenu(const QRect& title)
    {
        clickAt(menu.get(), places::Mumain::Label14);
        ModeScreen* list = menu->openedScreen(Screen::Form11);
        if (!list || !QTest::qWaitForWindowExposed(list))
            return nullptr;
        clickAt(list, title);
        return shown<Form5>(Screen::Form5);
    }
    // The thin strip of Label5 that "타자검정" leaves uncovered, reached over bare background so
    // no highlight covers it.
    Form5* openDirectly()
    {
        QTest::mouseMove(menu->windowHandle(), QPoint(350, 60));
        clickAt(menu.get(), twipsRect(places::Mumain::Label5).topLeft() + QPoint(3, 8));
        return shown<Form5>(Screen::Form5);
    }
    void start(Form5* form) { clickAt(form, places::Form5::Label1); }
    static void enter(Form5* form) { QTest::keyClick(form->Text1[0], Qt::Key_Return); }
    static void tick(Form5* form, int seconds)
    {
        for (int i = 0; i < seconds; ++i)
            form->Timer2Tick();
    }

private slots:
    // By the passage menu the field is hidden at its "100": the test runs 100 seconds, then the
    // character (even with effects off) and a message box say time is up and the screen clears.
    void byTheMenuTheTestRuns100Seconds_data()
    {
        addEffectsRows();
    }

    void byTheMenuTheTestRuns100Seconds()
    {
        QFETCH(bool, effects);
        setEffects(effects);
        Form5* form = openByMenu(places::Form11::Label1);  // passage 1, the test's own copy
        QVERIFY(form);
        QTRY_VERIFY(!menu->openedScreen(Screen::Form11));
        QVERIFY(!form->Text2->isVisible());
        QVERIFY(!form->Text2->isEnabled());
        QCOMPARE(form->Text2->text(), QStringLiteral("100"));
        QVERIFY(!form->Timer1->isEnabled());
        QCOMPARE(test::linesOf(form), test::pageOf(testPassage(1), 1));
        QVERIFY(!form->Label7->isVisible());

        start(form);
        QCOMPARE(form->Label6->text(), QStringLiteral("100"));
        QVERIFY(form->Label6->isVisible() && form->Label7->isVisible() && form->Label8->isVisible());
        QVERIFY(form->Timer2->isEnabled());
        test::typeKorean(form->Text1[0], QStringLiteral("겨울이"));
        form->Timer1Tick();
        QCOMPARE(form->Label2[2]->text(), QStringLiteral("o"));
        tick(form, 99);
        QCOMPARE(form->Label6->text(), QStringLiteral("1"));
        QCOMPARE(fakes->dialogs.messages.size(), size_t(0));

        fakes->dialogs.whileOpen = [form] { QVERIFY(!form->Timer2->isEnabled()); };  // the count stops at 0
        tick(form, 1);
        fakes->dialogs.whileOpen = nullptr;
        const QStringList said = fakes->assistant.requests();
        QCOMPARE(said.last(), "Speak:" + TimeUp);
        QCOMPARE(said.size(), effects ? 2 : 1);  // line 0 at start, then time up
        QCOMPARE(fakes->dialogs.messages.size(), size_t(1));
        QCOMPARE(fakes->dialogs.messages[0].text, TimeUp);
        QCOMPARE(fakes->dialogs.messages[0].buttons, Dialogs::Buttons::Ok);
        QCOMPARE(fakes->dialogs.messages[0].icon, Dialogs::Icon::None);
        for (size_t l = 0; l < 4; ++l) {
            QVERIFY(!form->lb[l]->isVisible());
            QVERIFY(form->Text1[l]->isVisible());
            QVERIFY(form->Text1[l]->isEnabled());
            QVERIFY(form->Text1[l]->text().isEmpty());
        }
        QVERIFY(!form->Label2[2]->isVisible());
        QVERIFY(!form->Timer2->isEnabled());
        QVERIFY(!form->Timer1->isEnabled());
        QVERIFY(!form->Label6->isVisible() && !form->Label7->isVisible() && !form->Label8->isVisible());

        // The boxes still take Enter and turn pages behind the hidden lines.
        for (int i = 0; i < 4; ++i)
            enter(form);
        QCOMPARE(test::linesOf(form), test::pageOf(testPassage(1), 2));
    }

    // A limit that never meets 0 runs on below it, and the test never ends by itself.
    void countdownRunsOnPastZero_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2.5") << "2.5" << 4 << "-1.5";
        QTest::newRow("0") << "0" << 3 << "-3";
        QTest::newRow("no number") << "빨리" << 2 << "-2";
        QTest::newRow("below zero") << "-4" << 1 << "-5";
    }

    void countdownRunsOnPastZero()
    {
        QFETCH(QString, field);
        QFETCH(int, ticks);
        QFETCH(QString, shown);
        Form5* form = openDirectly();
        QVERIFY(form);
        form->Text2->setText(field);
        start(form);
        tick(form, ticks);
        QCOMPARE(form->Label6->text(), shown);
        QVERIFY(form->Timer2->isEnabled());
        QCOMPARE(fakes->dialogs.messages.size(), size_t(0));
    }

    void countdownEndsAtZero_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("seconds");
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("blanks around 2") << " 2 " << 2;
        QTest::newRow("empty gives 300") << "" << 300;
    }

    void countdownEndsAtZero()
    {
        QFETCH(QString, field);
        QFETCH(int, seconds);
        Form5* form = openDirectly();
        QVERIFY(form);
        QVERIFY(form->Text2->isVisible());
        QVERIFY(form->Text2->isEnabled());
        form->Text2->setText(field);
        start(form);
        QCOMPARE(form->Label6->text(), QString::number(seconds));
        tick(form, seconds - 1);
        QCOMPARE(fakes->dialogs.messages.size(), size_t(0));
        tick(form, 1);
        QCOMPARE(fakes->dialogs.messages.size(), size_t(1));
        QVERIFY(!form->Timer2->isEnabled());
    }

    // Straight from the menu no passage is filled in: the lines stay empty until the fourth Enter
    // brings a page of the passage chosen last in this run.
    void directlyTheLinesWaitForTheFourthEnter()
    {
        Form5* form = openByMenu(places::Form11::Label3);  // passage 3
        QPointer<Form5> watch(form);
        clickAt(form, places::Form5::Back);  // back
        QTRY_VERIFY(!watch);

        form = openDirectly();
        QVERIFY(form);
        start(form);
        QCOMPARE(test::linesOf(form), QStringList(4, QString()));
        for (int i = 0; i < 3; ++i)
            enter(form);
        QCOMPARE(test::linesOf(form), QStringList(4, QString()));
        enter(form);
        QCOMPARE(test::linesOf(form), test::pageOf(testPassage(3), 1));
    }

    // The test's passages, its own copy of the first among them, in its wider line labels.
    void everyLineOfThePassageStandsWhole_data()
    {
        QTest::addColumn<QRect>("title");
        QTest::newRow("1") << places::Form11::Label1;
        QTest::newRow("2") << places::Form11::Label2;
        QTest::newRow("3") << places::Form11::Label3;
        QTest::newRow("4") << places::Form11::Label4;
        QTest::newRow("5") << places::Form11::Label5;
    }

    void everyLineOfThePassageStandsWhole()
    {
        QFETCH(QRect, title);
        Form5* form = openByMenu(title);
        QVERIFY(form);
        start(form);
        everyLineStandsWhole(form);
    }

    void startAgainRestartsTheCountdownOnly()
    {
        Form5* form = openDirectly();
        form->Text2->setText(QStringLiteral("50"));
        start(form);
        enter(form);
        tick(form, 10);
        QCOMPARE(form->Label6->text(), QStringLiteral("40"));
        start(form);
        QCOMPARE(form->Label6->text(), QStringLiteral("50"));
        QCOMPARE(menu->passages.lineIndex, 1);
    }

    // The one place the test's layout and its passage menu's are held to the system's own
    // numbers, in twips.
    void controlsStandWhereTheSystemPutsThem()
    {
        clickAt(menu.get(), places::Mumain::Label14);
        auto* list = qobject_cast<PassageList*>(menu->openedScreen(Screen::Form11));
        QVERIFY(list);
        QString wrong = test::misplaced({
            {"Form11.Label1", list->Label[0], {1800, 1200, 1575, 375}},
            {"Form11.Label2", list->Label[1], {1800, 1560, 1455, 375}},
            {"Form11.Label3", list->Label[2], {2040, 2040, 1095, 375}},
            {"Form11.Label4", list->Label[3], {1440, 2400, 2175, 375}},
            {"Form11.Label5", list->Label[4], {2160, 2880, 855, 375}},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        list->close();

        Form5* form = openDirectly();
        QVERIFY(form);
        wrong = test::misplaced({
            {"Label10", form->Label10, {9000, 5280, 855, 735}},
            {"Label1", form->Label1, {3000, 1680, 615, 615}},
            {"Text1(0)", form->Text1[0], {3690, 1800, 5565, 360}},
            {"Text1(1)", form->Text1[1], {3690, 2750, 5565, 360}},
            {"Text1(2)", form->Text1[2], {3690, 3690, 5565, 375}},
            {"Text1(3)", form->Text1[3], {3690, 4620, 5565, 360}},
            {"Label2(0)", form->Label2[0], {3720, 2160, 200, 300}},
            {"Label2(1)", form->Label2[1], {3840, 2160, 195, 300}},
            {"Label2(last)", form->Label2.back(), {3720 + 120 * 26, 2160, 195, 300}},
            {"Label3(0)", form->Label3[0], {3720, 3110, 200, 300}},
            {"Label3(1)", form->Label3[1], {3840, 3110, 195, 300}},
            {"Label4(0)", form->Label4[0], {3720, 4040, 200, 300}},
            {"Label4(1)", form->Label4[1], {3840, 4035, 195, 300}},
            {"Label5(0)", form->Label5[0], {3720, 4980, 200, 300}},
            {"Label5(1)", form->Label5[1], {3840, 4980, 195, 300}},
            {"Label9", form->Label9, {960, 1920, 975, 375}},
            {"Text2", form->Text2, {1680, 1920, 615, 255}},
            {"Label7", form->Label7, {960, 2400, 1095, 375}},
            {"Label6", form->Label6, {2040, 2400, 495, 375}},
            {"Label8", form->Label8, {2520, 2400, 615, 375}},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        const std::array<QRect, 4> lineTwips{QRect(3720, 1545, 5775, 375), QRect(3720, 2500, 6615, 375),
                                             QRect(3720, 3450, 6615, 375), QRect(3720, 4330, 6615, 375)};
        // A page's lines are drawn two pixels above their places, clear of the boxes under them.
        for (size_t l = 0; l < lineTwips.size(); ++l)
            QCOMPARE(form->lb[l]->geometry(), twipsRect(lineTwips[l]).translated(0, -2));
    }
};

QTEST_MAIN(TestForm5)
#include "tst_form5.moc"
