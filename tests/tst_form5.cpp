// The typing test driven as a user would: through its passage menu or the uncovered strip of the
// menu, "GO click", the countdown ticked by hand to its end.
#include "drilltest.h"
#include "form5.h"
#include "passages.h"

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
        clickAt(menu.get(), QRect(1080, 4290, 1335, 255));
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
        clickAt(menu.get(), twipsRect(960, 4280, 1335, 255).topLeft() + QPoint(3, 8));
        return shown<Form5>(Screen::Form5);
    }
    void start(Form5* form) { clickAt(form, QRect(3000, 1680, 615, 615)); }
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
        Form5* form = openByMenu(QRect(1800, 1200, 1575, 375));  // passage 1, the test's own copy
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
        Form5* form = openByMenu(QRect(2040, 2040, 1095, 375));  // passage 3
        QPointer<Form5> watch(form);
        clickAt(form, QRect(9000, 5280, 855, 735));  // back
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
        QTest::newRow("1") << QRect(1800, 1200, 1575, 375);
        QTest::newRow("2") << QRect(1800, 1560, 1455, 375);
        QTest::newRow("3") << QRect(2040, 2040, 1095, 375);
        QTest::newRow("4") << QRect(1440, 2400, 2175, 375);
        QTest::newRow("5") << QRect(2160, 2880, 855, 375);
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
};

QTEST_MAIN(TestForm5)
#include "tst_form5.moc"
