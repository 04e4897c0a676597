// Kairel without a mouse: the menu bubble has the keyboard at start; every window's click areas
// go by Tab, the arrows, Enter and Space; Escape closes the bubbles ("확인"), the list (back) and
// the schedule window, and the keyboard goes back to the window that had it; the Menu key and
// Shift+F10 open the character's menu from any of the program's windows. To assistive
// technology every click area is a named button and the clock reads its time.
#include "kairel/form1.h"
#include "kairel/form2.h"
#include "kairel/form3.h"
#include "kairel/form4.h"
#include "kairel/form5.h"
#include "shared/core/hangul/hangultextbox.h"
#include "shared/core/keyboardbutton.h"
#include "shared/core/text/programfolder.h"
#include "tests/support/fakes.h"
#include "tests/tst_kairel_support.h"

#include <QAccessible>
#include <QtTest>
#include <memory>

using namespace suite;
using namespace suite::kairel;

namespace {

// Drives the Kairel windows with synthetic key presses and checks, through Qt's accessibility
// interfaces, what assistive technology reads. Each test slot starts from a fresh Form1 built on
// fake services in init and torn down in cleanup. reach brings a chosen window up with the
// keyboard in it, and press sends keys to whatever holds the keyboard. focusedName and state then
// turn the outcome into strings that are compared against data rows. The accessibility tests turn
// QAccessible on and drive the clock's tick by hand with a fixed fake time.
constexpr int Shift = int(Qt::ShiftModifier);
// Modifier bits and the key code share one int so a data row's key list can hold Shift+Tab as a
// single entry; press splits them apart again.
constexpr int ShiftTab = Shift | int(Qt::Key_Tab);
constexpr int ShiftF10 = Shift | int(Qt::Key_F10);

// A key as a user presses it, to what has the keyboard: an open menu, else the focused widget,
// else the active window. Keys may carry Shift (ShiftTab, ShiftF10).
void press(int combined)
{
    // Masking splits the packed value: ShiftTab gives key Qt::Key_Tab with modifiers
    // ShiftModifier, while a plain key such as Qt::Key_Return gives no modifiers.
    const auto key = Qt::Key(combined & ~int(Qt::KeyboardModifierMask));
    const auto modifiers = Qt::KeyboardModifiers(combined & int(Qt::KeyboardModifierMask));
    // An open popup menu is tried first because it holds the keyboard, so a key sent to the
    // focused widget behind it would never reach the menu.
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    // QVERIFY2 returns only from press, not from the test, so the caller's loop keeps sending keys
    // after this failure is recorded.
    QVERIFY2(target, "nothing has the keyboard");
    QTest::keyClick(target, key, modifiers);
}

// Uses the same sentinels as the data rows' "focused" column: "(menu)" while a popup is open,
// otherwise the accessibleName of the focused widget or the active window, and "(none)" when no
// window is active.
QString focusedName()
{
    if (QApplication::activePopupWidget())
        return QStringLiteral("(menu)");
    QWidget* w = QApplication::focusWidget();
    if (w)
        return w->accessibleName();
    return QApplication::activeWindow() ? QApplication::activeWindow()->accessibleName() : QStringLiteral("(none)");
}

}  // namespace

// Each private slot is one QtTest test. init and cleanup run around every slot and every data row,
// so no row sees windows, timers or alarms left behind by another.
class TestKairelKeyboard : public QObject {
    Q_OBJECT

private:
    // The form is built from fakes->services, so the fakes must outlive it. Members are destroyed
    // in reverse order, and cleanup also resets form before fakes.
    std::unique_ptr<test::FakeServices> fakes;
    std::unique_ptr<Form1> form;

    // What is on screen and under way: the windows shown, the delays running, the alarms set.
    QStringList state() const
    {
        // The order of entries is fixed here, so every "after" list must follow it: windows first
        // (bubble, main, list, about, schedule, menu), then folded and the running timers, quit,
        // the keyboard hand-back, and last the alarm lines by slot.
        QStringList out;
        const auto shown = [&](QWidget* w, const char* name) {
            if (w && w->isVisible())
                out << QString::fromLatin1(name);
        };
        shown(form->form4(), "bubble");
        shown(form.get(), "main");
        shown(form->form3(), "list");
        shown(form->form2(), "about");
        shown(form->form5(), "schedule");
        shown(form->Menu, "menu");
        // Running timers count as delays under way. A timer that has already fired and stopped
        // shows nothing here.
        if (form->Check2->isChecked())
            out << QStringLiteral("folded");
        if (form->Timer2->isEnabled())
            out << QStringLiteral("hand-over");
        if (form->Timer5->isEnabled())
            out << QStringLiteral("opening");
        if (form->Timer1->isEnabled())
            out << QStringLiteral("exit");
        if (fakes->programs.quits > 0)
            out << QStringLiteral("quit");
        // Only a recorded TakeKeyboard call counts. reach clears the calls made while it sets a
        // screen up, so only calls caused by the pressed keys remain.
        if (fakes->assistant.calls.contains(QStringLiteral("TakeKeyboard")))
            out << QStringLiteral("character has the keyboard");
        // Only slots with a non-empty line are listed, in slot order. That is why a row-2 alarm
        // comes before alarm5 in the list rows.
        for (int i = 0; i < AlarmSlots::Count; ++i)
            if (!form->alarms().at(i).line.isEmpty())
                out << form->alarms().at(i).line;
        return out;
    }

    // Each screen as the user reaches it, with the keyboard in it.
    bool reach(const QString& screen)
    {
        // At start the bubble already has the keyboard, so this screen only needs waiting for.
        if (screen == QLatin1String("bubble"))
            return QTest::qWaitForWindowActive(form->form4());
        // Every other screen first closes the bubble the way 확인 does. The calls this records are
        // then cleared so they do not show up in state.
        form->form4()->asAssisPopup3Click();  // the bubble closed with "확인"
        fakes->assistant.calls.clear();
        form->show();
        form->activateWindow();
        // Returns false if the main window never becomes active, which fails the test's
        // QVERIFY(reach(...)).
        if (!QTest::qWaitForWindowActive(form.get()))
            return false;
        if (screen == QLatin1String("list")) {
            // Slot 4 is what the data rows call row 5, since slots count from 0 and rows from 1.
            // It is stored before the list opens so the list shows it.
            form->alarms().storeSound(4, QStringLiteral("오후"), QStringLiteral("3"), QStringLiteral("30"));
            form->Label4Click();
            return QTest::qWaitForWindowActive(form->form3());
        }
        if (screen == QLatin1String("about")) {
            form->aksemsdlClick();
            return QTest::qWaitForWindowActive(form->form2());
        }
        if (screen == QLatin1String("schedule")) {
            form->mutlrksdkfflackdClick();
            return QTest::qWaitForWindowActive(form->form5());
        }
        // Any other screen name returns false, even though the main window is already shown.
        return screen == QLatin1String("main");
    }

private slots:
    // The program folder is set once for all tests, from the SUITE_DIR environment variable.
    void initTestCase() { setProgramFolder(qEnvironmentVariable("SUITE_DIR")); }

    void init()
    {
        fakes = std::make_unique<test::FakeServices>();
        form = std::make_unique<Form1>(fakes->services, QSize(1024, 768), test::plainScreen);
        // The timer is stopped so nothing ticks on its own. The tests that read the clock call
        // Timer6Tick by hand after setting the fake time.
        form->Timer6->setEnabled(false);
    }

    void cleanup()
    {
        form.reset();
        fakes.reset();
    }

    // (screen, keys) → what has the keyboard, what is shown and under way.
    void keysOnEachScreen_data()
    {
        QTest::addColumn<QString>("screen");
        // Key entries are ints so a plain Qt::Key and a Shift-packed value such as ShiftTab can
        // share one list.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QStringList>("after");

        const QString alarm5 = QStringLiteral("오후3시30분 소리");
        // The menu bubble, all the user sees at start.
        QTest::newRow("bubble: the keyboard starts on 타자") << "bubble" << QList<int>{} << "타자" << QStringList{"bubble"};
        QTest::newRow("bubble: Enter on 타자 hands over to Tavomi")
            << "bubble" << QList<int>{Qt::Key_Return} << "(none)" << QStringList{"hand-over"};
        QTest::newRow("bubble: Tab, Enter on 일정관리 opens the main window")
            << "bubble" << QList<int>{Qt::Key_Tab, Qt::Key_Return} << "(none)" << QStringList{"opening"};
        // From 타자, Down twice passes 일정관리 and lands on 확인, the third of the four bubble buttons.
        // Closing leaves no active window, hence "(none)".
        QTest::newRow("bubble: Down, Down, Space on 확인 closes it")
            << "bubble" << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Space} << "(none)"
            << QStringList{"character has the keyboard"};
        QTest::newRow("bubble: Escape is 확인")
            << "bubble" << QList<int>{Qt::Key_Escape} << "(none)" << QStringList{"character has the keyboard"};
        // Shift+Tab from the first button, 타자, wraps round to the last one, 끝내기.
        QTest::newRow("bubble: Shift+Tab, Enter on 끝내기 ends at once")
            << "bubble" << QList<int>{ShiftTab, Qt::Key_Return} << "끝내기" << QStringList{"bubble", "quit"};
        QTest::newRow("bubble: the Menu key opens the character's menu")
            << "bubble" << QList<int>{Qt::Key_Menu} << "(menu)" << QStringList{"bubble", "menu"};
        // Enter picks the menu's first item, which menuByKeyStandsBesideTheCharacter shows is
        // aksemsdl, so the about bubble opens with the keyboard on its 확인.
        QTest::newRow("bubble: the menu's first item chosen by Enter")
            << "bubble" << QList<int>{Qt::Key_Menu, Qt::Key_Return} << "확인" << QStringList{"bubble", "about"};
        QTest::newRow("bubble: Shift+F10, Down, Down, Enter: 타자")
            << "bubble" << QList<int>{ShiftF10, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << "타자"
            << QStringList{"bubble", "hand-over"};

        // The main window.
        QTest::newRow("main: the keyboard starts on 알람정보") << "main" << QList<int>{} << "알람정보" << QStringList{"main"};
        QTest::newRow("main: Enter on 알람정보 opens the list")
            << "main" << QList<int>{Qt::Key_Return} << "알람 1" << QStringList{"list"};
        QTest::newRow("main: Tab, Enter on 끝내기 asks and ends")
            << "main" << QList<int>{Qt::Key_Tab, Qt::Key_Return} << "끝내기" << QStringList{"main", "exit"};
        // Tab twice from 알람정보 passes 끝내기 and reaches 접기. After the fold, the keyboard is expected
        // on 펴기.
        QTest::newRow("main: Enter on 접기 folds, the keyboard on 펴기")
            << "main" << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << "펴기"
            << QStringList{"main", "folded"};
        QTest::newRow("main: and Enter on 펴기 unfolds")
            << "main" << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Return} << "접기"
            << QStringList{"main"};
        QTest::newRow("main: folded, Tab skips the entry out of sight")
            << "main" << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Tab} << "알람정보"
            << QStringList{"main", "folded"};
        QTest::newRow("main: unfolded, Tab reaches the entry")
            << "main" << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab} << "오전 오후" << QStringList{"main"};
        // From 알람정보, four Tabs go past 끝내기, 접기 and the 오전/오후 combo into the hour box. "3" is typed
        // there, Tab moves to the minute box, and "30" is typed before Enter.
        QTest::newRow("main: hour, minute, Enter in the minute box sets")
            << "main"
            << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_3, Qt::Key_Tab, Qt::Key_3,
                          Qt::Key_0, Qt::Key_Return}
            << "알람 1" << QStringList{"list"};
        // The combo was left at 오전, so the stored line reads 오전3시30분 소리. Down moves off the first
        // row before Enter stores it there.
        QTest::newRow("main: set, then Enter on a row stores the alarm there")
            << "main"
            << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_3, Qt::Key_Tab, Qt::Key_3,
                          Qt::Key_0, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return}
            << "분" << QStringList{"main", "오전3시30분 소리"};
        // Shift+Tab from 알람정보 wraps round to 설정. With empty hour and minute boxes, no alarm is
        // stored and the list stays closed.
        QTest::newRow("main: Shift+Tab, Enter on 설정 with nothing typed")
            << "main" << QList<int>{ShiftTab, Qt::Key_Return} << "설정" << QStringList{"main"};
        QTest::newRow("main: the Menu key in the hour box opens the character's menu")
            << "main" << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Menu} << "(menu)"
            << QStringList{"main", "menu"};
        QTest::newRow("main: Escape closes the menu, the keyboard stays")
            << "main" << QList<int>{Qt::Key_Menu, Qt::Key_Escape} << "알람정보" << QStringList{"main"};

        // The alarm list, a sound alarm in row 5.
        QTest::newRow("list: Escape goes back") << "list" << QList<int>{Qt::Key_Escape} << "알람정보"
                                                << QStringList{"main", alarm5};
        // Clearing removes alarm5, so state lists only the open list.
        QTest::newRow("list: Shift+Tab, Enter on 모두 지우기 clears, the list stays")
            << "list" << QList<int>{ShiftTab, Qt::Key_Return} << "모두 지우기" << QStringList{"list"};
        QTest::newRow("list: Shift+Tab twice, Space on 돌아가기")
            << "list" << QList<int>{ShiftTab, ShiftTab, Qt::Key_Space} << "알람정보" << QStringList{"main", alarm5};
        // The alarm stored in row 2 is built from the main window's untouched entry: 오전 with an
        // empty hour and minute, giving "오전시분 소리".
        QTest::newRow("list: Down, Enter stores in row 2")
            << "list" << QList<int>{Qt::Key_Down, Qt::Key_Return} << "알람정보"
            << QStringList{"main", "오전시분 소리", alarm5};
        QTest::newRow("list: Shift+F10 opens the menu") << "list" << QList<int>{ShiftF10} << "(menu)"
                                                        << QStringList{"list", "menu", alarm5};

        // The about bubble and the schedule window, opened from the main window.
        QTest::newRow("about: the keyboard on 확인") << "about" << QList<int>{} << "확인" << QStringList{"main", "about"};
        QTest::newRow("about: Escape is 확인, the keyboard goes back")
            << "about" << QList<int>{Qt::Key_Escape} << "알람정보" << QStringList{"main"};
        QTest::newRow("about: Enter on 확인") << "about" << QList<int>{Qt::Key_Return} << "알람정보"
                                              << QStringList{"main"};
        // The schedule window itself holds the keyboard, so its own accessibleName is what
        // focusedName returns.
        QTest::newRow("schedule: it has the keyboard") << "schedule" << QList<int>{} << "시간알림창"
                                                       << QStringList{"main", "schedule"};
        QTest::newRow("schedule: Escape closes it, the keyboard goes back")
            << "schedule" << QList<int>{Qt::Key_Escape} << "알람정보" << QStringList{"main"};
        QTest::newRow("schedule: the Menu key opens the menu") << "schedule" << QList<int>{Qt::Key_Menu} << "(menu)"
                                                               << QStringList{"main", "schedule", "menu"};
    }

    // Each data row reaches its screen, presses its keys, then compares where the keyboard ended
    // up and what is shown or under way.
    void keysOnEachScreen()
    {
        QFETCH(QString, screen);
        QFETCH(QList<int>, keys);
        QFETCH(QString, focused);
        QFETCH(QStringList, after);
        QVERIFY(reach(screen));
        for (int key : keys) {
            press(key);
            // Events are processed after every key so that focus moves and window openings settle
            // before press picks the next key's target.
            QCoreApplication::processEvents();
        }
        // QTRY_COMPARE retries because focus and window activation can settle a little later.
        // state is then compared once.
        QTRY_COMPARE(focusedName(), focused);
        QCOMPARE(state(), after);
        // A menu still open at the end of a row is closed before cleanup destroys the form.
        if (QApplication::activePopupWidget())
            form->Menu->close();
    }

    // The menu opens beside the character; with the character hidden, over the window in use.
    void menuByKeyStandsBesideTheCharacter()
    {
        QVERIFY(reach(QStringLiteral("main")));
        // The character stands at (100, 80), so the menu is expected at (164, 144), 64 pixels
        // further along each axis.
        fakes->assistant.x = 100;
        fakes->assistant.y = 80;
        press(Qt::Key_Menu);
        QTRY_VERIFY(form->Menu->isVisible());
        QCOMPARE(form->Menu->pos(), QPoint(100 + 64, 80 + 64));  // at the middle of the character
        // The first item starts out active, which is why a single Enter after the Menu key opens
        // the about bubble.
        QCOMPARE(form->Menu->activeAction(), form->aksemsdl);
        form->Menu->close();
        // With the character hidden, the menu is expected at the main window's centre, and the
        // hide/show item is expected to read 보이기.
        fakes->assistant.visible = false;
        press(Qt::Key_Menu);
        QTRY_VERIFY(form->Menu->isVisible());
        QCOMPARE(form->Menu->pos(), form->geometry().center());
        QCOMPARE(form->muhideshow->text(), QStringLiteral("보이기"));
        form->Menu->close();
    }

    // Every click area of the main window, the boxes of its entry and the clock, as assistive
    // technology sees them.
    void mainWindowNamesAndRoles_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        // The description column is matched as a substring with contains, not compared whole.
        QTest::addColumn<QString>("description");  // a part of it
        QTest::newRow("Label4") << "Label4" << int(QAccessible::Button) << "알람정보" << "알람의 목록";
        QTest::newRow("Label5") << "Label5" << int(QAccessible::Button) << "끝내기" << "끝냅니다";
        QTest::newRow("Label6") << "Label6" << int(QAccessible::Button) << "접기" << "접습니다";
        QTest::newRow("Label8") << "Label8" << int(QAccessible::Button) << "펴기" << "폅니다";
        QTest::newRow("Label7") << "Label7" << int(QAccessible::Button) << "설정" << "알람을 맞춥니다";
        // A combo box is named by its choice; what it is for is its description.
        QTest::newRow("Combo1") << "Combo1" << int(QAccessible::ComboBox) << "오전" << "오전인지 오후인지";
        QTest::newRow("Text1") << "Text1" << int(QAccessible::EditableText) << "시" << "시";
        QTest::newRow("Text2") << "Text2" << int(QAccessible::EditableText) << "분" << "분";
        QTest::newRow("Option1") << "Option1" << int(QAccessible::RadioButton) << "소리" << "소리로";
        QTest::newRow("Option2") << "Option2" << int(QAccessible::RadioButton) << "음성" << "음성 메세지";
        QTest::newRow("Text3") << "Text3" << int(QAccessible::EditableText) << "음성 메세지" << "말할";
        // The row tag is "clock", but the control column names Label1, which is the key the test
        // looks up.
        QTest::newRow("clock") << "Label1" << int(QAccessible::StaticText) << "오후 3:07:45" << "현재 시각";
    }

    void mainWindowNamesAndRoles()
    {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QAccessible::setActive(true);
        // At 15:07:45 the clock's name reads 오후 3:07:45: hours past noon shown on a 12-hour dial
        // with 오후.
        fakes->clock.time = QTime(15, 7, 45);
        form->Timer6Tick();
        const QHash<QString, QWidget*> controls{
            {"Label4", form->Label4}, {"Label5", form->Label5}, {"Label6", form->Label6},
            {"Label8", form->Label8}, {"Label7", form->Label7}, {"Combo1", form->Combo1},
            {"Text1", form->Text1},   {"Text2", form->Text2},   {"Option1", form->Option1},
            {"Option2", form->Option2}, {"Text3", form->Text3}, {"Label1", form->Label1}};
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(controls.value(control));
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QVERIFY2(iface->text(QAccessible::Description).contains(description),
                 qPrintable(iface->text(QAccessible::Description)));
        // Buttons must also take focus and offer the press action, which is how a reader clicks
        // them.
        if (role == QAccessible::Button) {
            QVERIFY(iface->state().focusable);
            QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
    }

    // The clock's name follows the time, and a reader is told when it changes.
    void clockTellsItsChanges()
    {
        QAccessible::setActive(true);
        QAccessibleInterface* clock = QAccessible::queryAccessibleInterface(form->Label1);
        // 9:05:01 is expected as 오전 9:05:01 and 21:05:02 as 오후 9:05:02, with minutes and seconds
        // kept at two digits.
        fakes->clock.time = QTime(9, 5, 1);
        form->Timer6Tick();
        QCOMPARE(clock->text(QAccessible::Name), QStringLiteral("오전 9:05:01"));
        fakes->clock.time = QTime(21, 5, 2);
        form->Timer6Tick();
        QCOMPARE(clock->text(QAccessible::Name), QStringLiteral("오후 9:05:02"));
    }

    // The list's rows, the bubbles' buttons and the schedule's rows, as a reader finds them: a
    // row says what it holds.
    void otherWindowsNamesAndRoles()
    {
        QAccessible::setActive(true);
        // The alarm sits in slot 2, so rowLabel[2] (named 알람 3) describes it, rowLabel[3] reads 비어
        // 있음, and Label1[2] is named after the alarm line.
        form->alarms().storeSound(2, QStringLiteral("오후"), QStringLiteral("3"), QStringLiteral("30"));
        Form3* list = form->form3();
        QStringList rows;
        for (HotSpot* row : list->rowLabel) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(row);
            QCOMPARE(iface->role(), QAccessible::Button);
            rows << iface->text(QAccessible::Name);
        }
        // Only the first and last names are checked, 알람 1 and 알람 10. Every row's role is checked
        // in the loop above.
        QCOMPARE(rows.first(), QStringLiteral("알람 1"));
        QCOMPARE(rows.last(), QStringLiteral("알람 10"));
        QVERIFY(QAccessible::queryAccessibleInterface(list->rowLabel[2])
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral("오후3시30분 소리")));
        QVERIFY(QAccessible::queryAccessibleInterface(list->rowLabel[3])
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral("비어 있음")));
        QCOMPARE(QAccessible::queryAccessibleInterface(list->Label1[2])->text(QAccessible::Name),
                 QStringLiteral("오후3시30분 소리"));
        // Each list and bubble button must be a button with its exact name and some non-empty
        // description.
        for (auto [widget, name] : {std::pair<QWidget*, const char*>{list->Label13, "돌아가기"},
                                    {list->Label14, "모두 지우기"},
                                    {form->form4()->asAssisPopup1, "타자"},
                                    {form->form4()->asAssisPopup2, "일정관리"},
                                    {form->form4()->asAssisPopup3, "확인"},
                                    {form->form4()->asAssisPopup4, "끝내기"}}) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
            QCOMPARE(iface->role(), QAccessible::Button);
            QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(name));
            QVERIFY(!iface->text(QAccessible::Description).isEmpty());
        }
        // The schedule is opened through its handler. Label2[2] is expected to show the slot-2
        // alarm, and Label2[0], whose slot is empty, the no-reservation text.
        form->mutlrksdkfflackdClick();
        QCOMPARE(QAccessible::queryAccessibleInterface(form->form5()->Label2[2])->text(QAccessible::Name),
                 QStringLiteral("오후3시30분 소리"));
        QCOMPARE(QAccessible::queryAccessibleInterface(form->form5()->Label2[0])->text(QAccessible::Name),
                 QStringLiteral("예약된 정보가 없습니다"));
    }
};

// QTEST_MAIN runs every private slot under a QApplication. The moc include is needed because the
// Q_OBJECT class is defined in this file.
QTEST_MAIN(TestKairelKeyboard)
#include "tst_kairel_keyboard.moc"
