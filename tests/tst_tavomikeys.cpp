// Tavomi without a mouse: the main menu's focus order and mark, every mode opened, played and left
// from the keyboard, the typing boxes keeping their keys, and what screen readers are told.
#include "shared/core/hangul/hangultextbox.h"
#include "shared/core/keyboardbutton.h"
#include "shared/core/text/programfolder.h"
#include "tavomi/acidrain/form1.h"
#include "tavomi/drills/form10.h"
#include "tavomi/drills/form4.h"
#include "tavomi/drills/form5.h"
#include "tavomi/drills/form6.h"
#include "tavomi/drills/passages.h"
#include "tavomi/menu/mumain.h"
#include "tavomi/race/form9.h"
#include "tavomi/screen/captions.h"
#include "tavomi/screen/modescreen.h"
#include "tavomi/war/form7.h"
#include "tavomi/wordcatch/form8.h"
#include "tests/support/fakes.h"
#include "tests/support/shownmenu.h"

#include <QAccessible>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <memory>

using namespace suite;
using namespace suite::tavomi;
Q_DECLARE_METATYPE(suite::tavomi::Screen)

namespace {

QString nameOf(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(none)");
    if (qobject_cast<const HangulTextBox*>(w))
        return QStringLiteral("box");
    return w->accessibleName();
}

const QStringList MenuOrder{"기본 자리 연습", "짧은글 연습", "긴글연습", "타자검정", "산성비", "전쟁",
                            "단어잡기", "달리기", "기록", "h", "option", "end"};

}  // namespace

class TestTavomiKeys : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::FakeServices> fakes;
    std::unique_ptr<mumain> menu;
    QTemporaryDir config;

    // Presses each key of a line such as "Tab Tab Enter" on the widget that has the focus.
    bool press(const QString& keys)
    {
        for (const QString& name : keys.split(u' ', Qt::SkipEmptyParts)) {
            QWidget* target = QApplication::focusWidget();
            if (!target)
                target = QApplication::activeWindow();
            if (!target)
                return false;
            Qt::KeyboardModifiers modifiers = Qt::NoModifier;
            int key = 0;
            if (name == "Backtab") {
                key = Qt::Key_Backtab;
                modifiers = Qt::ShiftModifier;
            } else if (name == "Shift+F10") {
                key = Qt::Key_F10;
                modifiers = Qt::ShiftModifier;
            } else if (name.size() == 1 && name[0].isDigit()) {
                key = Qt::Key_0 + name.toInt();
            } else {
                key = QKeySequence::fromString(name)[0].key();
            }
            QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
            QApplication::processEvents();
        }
        return true;
    }

    bool menuReady()
    {
        return QTest::qWaitForWindowActive(menu.get()) && QApplication::focusWidget() == menu->Label2;
    }

private slots:
    void initTestCase()
    {
        setProgramFolder(qEnvironmentVariable("SUITE_DIR"));
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }

    void init()
    {
        fakes = std::make_unique<test::FakeServices>();
        menu = test::shownMenu(*fakes);
        QVERIFY(menu);
    }

    void cleanup()
    {
        menu.reset();
        fakes.reset();
    }

    // Tab walks the left column, the right column, then the bottom row, and comes round; the
    // arrows and Shift+Tab walk the same order.
    void menuFocusOrder_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("seen");  // the focused entry after each key
        QTest::newRow("Tab") << "Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab"
                             << (MenuOrder.mid(1) + QStringList{"기본 자리 연습"});
        QTest::newRow("Shift+Tab") << "Backtab Backtab Backtab" << QStringList{"end", "option", "h"};
        QTest::newRow("arrows") << "Down Right Up Left Left" << QStringList{"짧은글 연습", "긴글연습", "짧은글 연습",
                                                                      "기본 자리 연습", "end"};
    }

    void menuFocusOrder()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, seen);
        QVERIFY(menuReady());
        QStringList names;
        for (const QString& key : keys.split(u' ')) {
            QVERIFY(press(key));
            names << nameOf(QApplication::focusWidget());
        }
        QCOMPARE(names, seen);
    }

    // The mark is the entry's hover picture; the group left behind goes dark as when the mouse
    // crosses the background.
    void menuMarkIsTheHoverPicture_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("image");  // 1 bottom row, 2 left column, 3 right column, 4 기록
        QTest::addColumn<QString>("picture");
        QTest::newRow("기본 자리 연습 again") << 12 << 2 << "\\image\\t2-a-1.bmp";
        QTest::newRow("타자검정") << 3 << 2 << "\\image\\t2-a-2.bmp";
        QTest::newRow("산성비") << 4 << 3 << "\\image\\t3-a-1.bmp";
        QTest::newRow("달리기") << 7 << 3 << "\\image\\t3-a-4.bmp";
        QTest::newRow("기록") << 8 << 4 << "\\image\\t-a-5.bmp";
        QTest::newRow("h") << 9 << 1 << "\\image\\t-a-3.bmp";
        QTest::newRow("end") << 11 << 1 << "\\image\\t-a-2.bmp";
    }

    void menuMarkIsTheHoverPicture()
    {
        QFETCH(int, tabs);
        QFETCH(int, image);
        QFETCH(QString, picture);
        QVERIFY(menuReady());
        for (int i = 0; i < tabs; ++i)
            QVERIFY(press("Tab"));
        Picture* images[] = {menu->Image1, menu->Image2, menu->Image3, menu->Image6};
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(images[i - 1]->isVisible(), i == image);
        QCOMPARE(images[image - 1]->loadedPath(), picture);
    }

    // When the menu is shown its first entry has the focus, outlined: its group's highlight
    // stays off, so a click on what it would cover still lands. Back from a mode, the same.
    void menuStartsOutlinedOnTheFirstEntry()
    {
        QVERIFY(menuReady());
        QVERIFY(KeyboardButton::of(menu->Label2)->outlineShown());
        QVERIFY(!menu->Image2->isVisible());
        QVERIFY(press("Tab Tab Tab Tab Enter"));  // 산성비
        QVERIFY(menu->openedScreen(Screen::Form1));
        QTRY_VERIFY(menu->openedScreen(Screen::Form1)->isActiveWindow());
        QVERIFY(press("Escape"));
        QTRY_VERIFY(menuReady());
        QVERIFY(KeyboardButton::of(menu->Label2)->outlineShown());
        QVERIFY(!menu->Image2->isVisible());
        QVERIFY(!menu->Image3->isVisible());
        QVERIFY(press("Tab"));
        QVERIFY(!KeyboardButton::of(menu->Label2)->outlineShown());
        QVERIFY(menu->Image2->isVisible());  // "짧은글 연습" lit
    }

    // One table of keys on the main menu and what they opened, started or ended.
    void keysOpen_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("Enter") << "Enter" << "Form6";
        QTest::newRow("Tab Enter") << "Tab Enter" << "Form3";
        QTest::newRow("Tab Tab Space") << "Tab Tab Space" << "Form10";
        QTest::newRow("타자검정") << "Tab Tab Tab Return" << "Form11";
        QTest::newRow("산성비") << "Tab Tab Tab Tab Return" << "Form1";
        QTest::newRow("전쟁") << "Right Right Right Right Right Return" << "Form7";
        QTest::newRow("단어잡기") << "Backtab Backtab Backtab Backtab Backtab Backtab Return" << "Form8";
        QTest::newRow("달리기") << "Backtab Backtab Backtab Backtab Backtab Space" << "Form9";
        QTest::newRow("기록") << "Backtab Backtab Backtab Backtab Enter" << "records";
        QTest::newRow("긴글 passage 3") << "Tab Tab Enter 3" << "Form4";
        QTest::newRow("긴글 first title") << "Tab Tab Enter Enter" << "Form4";
        QTest::newRow("타자검정 passage 5") << "Tab Tab Tab Enter 5" << "Form5";
        QTest::newRow("passage menu Escape") << "Tab Tab Enter Escape" << "menu";
        QTest::newRow("acid rain Escape") << "Tab Tab Tab Tab Enter Escape" << "menu";
        QTest::newRow("race Escape") << "Backtab Backtab Backtab Backtab Backtab Enter Escape" << "menu";
        QTest::newRow("drill Escape") << "Enter Escape" << "menu";
        QTest::newRow("h speaks") << "Backtab Backtab Backtab Enter" << "help";
        QTest::newRow("option") << "Backtab Backtab Enter" << "panel";
        QTest::newRow("option Escape") << "Backtab Backtab Enter Escape" << "menu:option";
        QTest::newRow("option Back") << "Backtab Backtab Enter Backtab Enter" << "menu:option";
        QTest::newRow("end") << "Backtab Enter" << "quit";
        QTest::newRow("Menu key") << "Menu" << "character menu";
        QTest::newRow("Shift+F10") << "Shift+F10" << "character menu";
        QTest::newRow("Menu key in a game") << "Tab Tab Tab Tab Enter Menu" << "character menu+Form1";
    }

    void keysOpen()
    {
        QFETCH(QString, keys);
        QFETCH(QString, outcome);
        QVERIFY(menuReady());
        QVERIFY(press(keys));

        const std::map<QString, Screen> screens{{"Form1", Screen::Form1}, {"Form3", Screen::Form3},
                                                {"Form4", Screen::Form4}, {"Form5", Screen::Form5},
                                                {"Form6", Screen::Form6}, {"Form7", Screen::Form7},
                                                {"Form8", Screen::Form8}, {"Form9", Screen::Form9},
                                                {"Form10", Screen::Form10}, {"Form11", Screen::Form11}};
        const QStringList outcomes = outcome.split(u'+');
        for (const auto& [name, screen] : screens)
            QTRY_COMPARE_WITH_TIMEOUT(bool(menu->openedScreen(screen)), outcomes.contains(name), 500);
        if (auto it = screens.find(outcome); it != screens.end())
            QTRY_VERIFY(menu->openedScreen(it->second)->isActiveWindow());

        if (outcome == "Form4") {
            auto* drill = qobject_cast<Form4*>(menu->openedScreen(Screen::Form4));
            const int chosen = keys.endsWith("3") ? 3 : 1;
            QCOMPARE(menu->passages.passageText, passage(chosen));
            QVERIFY(drill);
        }
        if (outcome == "Form5")
            QCOMPARE(menu->passages.passageText, testPassage(5));
        if (outcome.startsWith("menu")) {
            QTRY_VERIFY(menu->isActiveWindow());
            const QString focused = outcome == "menu:option" ? QStringLiteral("option") : MenuOrder.first();
            QTRY_COMPARE(nameOf(QApplication::focusWidget()), focused);
            QVERIFY(!menu->Image4->isVisible());
        }
        QCOMPARE(menu->Image4->isVisible(), outcome == "panel");
        if (outcome == "panel")
            QCOMPARE(QApplication::focusWidget(), menu->Check[1]);
        QCOMPARE(fakes->programs.quits, outcome == "quit" ? 1 : 0);
        QCOMPARE(bool(menu->recordsWindow()) && menu->recordsWindow()->isVisible(), outcome == "records");
        QCOMPARE(fakes->assistant.requests().filter("Speak:이 프로그램은").size(), outcome == "help" ? 1 : 0);
        QCOMPARE(menu->form2()->Menu->isVisible(), outcomes.contains("character menu"));
        if (outcomes.contains("character menu")) {
            QCOMPARE(menu->form2()->Menu->activeAction(), menu->form2()->muhideshow);
            menu->form2()->Menu->close();
        }
    }

    // The option panel: Tab walks its boxes only, Space ticks them, and the way back is last.
    void optionPanelByKeys()
    {
        QVERIFY(menuReady());
        QVERIFY(press("Backtab Backtab Enter"));
        QCOMPARE(QApplication::focusWidget(), menu->Check[1]);
        QVERIFY(!menu->Check[1]->isChecked());
        QVERIFY(press("Space"));
        QVERIFY(menu->Check[1]->isChecked());
        QVERIFY(!menu->effectsOn());  // the box's own click ran
        QVERIFY(KeyboardButton::of(menu->Label1) != nullptr);
        QStringList walked;
        for (int i = 0; i < 12; ++i) {
            QVERIFY(press("Tab"));
            walked << nameOf(QApplication::focusWidget());
        }
        QCOMPARE(walked, (QStringList{"배경음 끄기", "배경 음악 1", "배경 음악 2", "배경 음악 3", "배경 음악 4",
                                      "배경 음악 5", "배경 음악 6", "배경 음악 7", "배경 음악 8", "두벌식",
                                      "Back", "효과음 끄기"}));
        QVERIFY(press("Backtab"));
        QVERIFY(menu->Image5->isVisible());  // "Back ->" lit while it has the focus
        QVERIFY(press("Backtab"));
        QVERIFY(!menu->Image5->isVisible());  // and dark again when the focus leaves it
    }

    // Opening a mode leaves its typing box with the focus; where the box waits for "GO" (the
    // race), its GO has it.
    void modeOpensWithItsBoxFocused_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Form1") << Screen::Form1 << "box";
        QTest::newRow("Form3") << Screen::Form3 << "box";
        // The passage drills show their boxes at "GO"; the test's time box comes before it.
        QTest::newRow("Form4") << Screen::Form4 << "GO";
        QTest::newRow("Form5") << Screen::Form5 << "시간";
        QTest::newRow("Form6") << Screen::Form6 << "box";
        QTest::newRow("Form7") << Screen::Form7 << "box";
        QTest::newRow("Form8") << Screen::Form8 << "box";
        QTest::newRow("Form9") << Screen::Form9 << "GO";
        QTest::newRow("Form10") << Screen::Form10 << "1. 봄날의 산책";
        QTest::newRow("Form11") << Screen::Form11 << "1. 봄날의 산책";
    }

    void modeOpensWithItsBoxFocused()
    {
        QFETCH(Screen, screen);
        QFETCH(QString, focused);
        ModeScreen* mode = menu->openScreen(screen);
        QVERIFY(mode);
        QVERIFY(QTest::qWaitForWindowActive(mode));
        QTRY_COMPARE(nameOf(QApplication::focusWidget()), focused);
        QCOMPARE(QApplication::focusWidget()->window(), mode);
    }

    // From the box, Tab walks the screen's other controls in reading order to "Back", and on
    // round to the box; Shift+Tab from the box reaches "Back" at once.
    void tabWalksTheModeAndComesBack_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QStringList>("walk");
        QTest::newRow("Form1") << Screen::Form1
                               << QStringList{"한글", "영어", "GO", "상급자", "점수보기", "Back", "box"};
        QTest::newRow("Form3") << Screen::Form3 << QStringList{"GO", "Back", "box"};
        QTest::newRow("Form6") << Screen::Form6 << QStringList{"한글", "영어", "GO", "Back", "box"};
        QTest::newRow("Form7") << Screen::Form7
                               << QStringList{"GO", "Re set", "단어", "설명", "상급자", "Back", "box"};
        QTest::newRow("Form8") << Screen::Form8 << QStringList{"GO", "Re set", "제한시간", "Back", "box"};
    }

    void tabWalksTheModeAndComesBack()
    {
        QFETCH(Screen, screen);
        QFETCH(QStringList, walk);
        ModeScreen* mode = menu->openScreen(screen);
        QVERIFY(QTest::qWaitForWindowActive(mode));
        QTRY_COMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("box"));
        QStringList walked;
        for (qsizetype i = 0; i < walk.size(); ++i) {
            QVERIFY(press("Tab"));
            walked << nameOf(QApplication::focusWidget());
        }
        QCOMPARE(walked, walk);
        QVERIFY(press("Backtab"));
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("Back"));
        // The control in hand is outlined.
        QVERIFY(KeyboardButton::of(QApplication::focusWidget())->outlineShown());
    }

    // The keys that type stay in the box: letters, Space, Backspace, Enter reach the game's own
    // key handler; the box keeps the focus.
    void typingBoxKeepsItsKeys()
    {
        auto* war = qobject_cast<Form7*>(menu->openScreen(Screen::Form7));
        QVERIFY(war);
        QVERIFY(QTest::qWaitForWindowActive(war));
        QTRY_COMPARE(QApplication::focusWidget(), war->Text1);
        QList<int> handled;
        const auto own = war->Text1->onKeyPress;
        war->Text1->onKeyPress = [&handled, own](int& key) {
            handled << key;
            own(key);
        };
        QVERIFY(press("R K S"));
        QCOMPARE(war->Text1->text(), QStringLiteral("간"));
        QVERIFY(press("Backspace Space Enter"));
        QCOMPARE(handled, (QList<int>{'r', 'k', 's', 8, 32, 13}));
        QCOMPARE(QApplication::focusWidget(), war->Text1);
        QVERIFY(menu->openedScreen(Screen::Form7));  // still playing
    }

    // GO pressed from the keyboard starts the drill and gives the keyboard back to the box.
    void goFromTheKeyboardStartsAndReturnsToTheBox()
    {
        auto* drill = qobject_cast<Form6*>(menu->openScreen(Screen::Form6));
        QVERIFY(QTest::qWaitForWindowActive(drill));
        QTRY_COMPARE(QApplication::focusWidget(), drill->Text1);
        QVERIFY(!drill->Label1->isVisible());
        QVERIFY(press("Tab Tab Tab"));
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("GO"));
        QVERIFY(press("Enter"));
        QVERIFY(drill->Label1->isVisible());  // the key to find is shown
        QCOMPARE(QApplication::focusWidget(), drill->Text1);
    }

    // Tab enters a group of option buttons at its first; the arrows then choose among them.
    void arrowsChooseTheDifficulty()
    {
        auto* war = qobject_cast<Form7*>(menu->openScreen(Screen::Form7));
        QVERIFY(QTest::qWaitForWindowActive(war));
        QTRY_COMPARE(QApplication::focusWidget(), war->Text1);
        QVERIFY(war->Option2->isChecked());
        QVERIFY(press("Tab Tab Tab Tab Tab"));
        QCOMPARE(QApplication::focusWidget(), war->Option1);
        QVERIFY(press("Space"));
        QVERIFY(war->Option1->isChecked());
        QVERIFY(press("Down Down"));
        QCOMPARE(QApplication::focusWidget(), war->Option3);
        QVERIFY(war->Option3->isChecked());
        QVERIFY(!war->Option1->isChecked());
    }

    // The help bubble does not take the keyboard from the menu; F1 goes to it and back, and
    // Escape in it is "확인".
    void helpBubbleByF1()
    {
        QVERIFY(menuReady());
        Form12* bubble = menu->form12();
        QVERIFY(bubble && bubble->isVisible());
        QVERIFY(!bubble->isActiveWindow());
        QVERIFY(press("F1"));
        QTRY_VERIFY(bubble->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), bubble->asAssisPopup1);
        QVERIFY(press("Tab"));
        QCOMPARE(QApplication::focusWidget(), bubble->asAssisPopup2);
        QVERIFY(press("F1"));
        QTRY_VERIFY(menu->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), menu->Label2);
        QVERIFY(press("F1"));
        QTRY_VERIFY(bubble->isActiveWindow());
        QPointer<Form12> watch(bubble);
        QVERIFY(press("Escape"));
        QTRY_VERIFY(!watch);
        QTRY_VERIFY(menu->isActiveWindow());
        QCOMPARE(fakes->programs.quits, 0);
        QCOMPARE(fakes->dialogs.messages.size(), size_t(0));
    }

    // Every hot-spot of the menu, of a game and of a drill is a named button to assistive
    // technology; the game's other controls keep their own roles and carry names.
    void accessibleNamesAndRoles_data()
    {
        QTest::addColumn<int>("screen");  // -1: the main menu
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("roles");
        const int button = QAccessible::Button;
        QList<int> buttons(MenuOrder.size(), button);
        QTest::newRow("menu") << -1 << MenuOrder << buttons;
        QTest::newRow("War") << int(Screen::Form7)
                             << QStringList{"GO", "Re set", "단어", "설명", "상급자", "중급자", "초보자", "Back"}
                             << QList<int>{button, button, QAccessible::CheckBox, QAccessible::CheckBox,
                                           QAccessible::RadioButton, QAccessible::RadioButton,
                                           QAccessible::RadioButton, button};
        QTest::newRow("key drill") << int(Screen::Form6) << QStringList{"한글", "영어", "GO", "Back"}
                                   << QList<int>{button, button, button, button};
        QTest::newRow("passage menu") << int(Screen::Form10)
                                      << QStringList{"1. 봄날의 산책", "2. 바다 이야기", "3. 작은 도서관",
                                                     "4. 할머니의 부엌", "5. 밤하늘"}
                                      << QList<int>(5, button);
    }

    void accessibleNamesAndRoles()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, roles);
        QAccessible::setActive(true);
        QWidget* window = menu.get();
        if (screen >= 0) {
            window = menu->openScreen(Screen(screen));
            QVERIFY(QTest::qWaitForWindowActive(window));
        }
        QStringList seen;
        QList<int> seenRoles;
        QWidget* w = screen >= 0 ? QApplication::focusWidget() : menu->Label2;
        QVERIFY(w);
        // Walk the window's Tab chain once round, as a screen reader user would.
        QWidget* start = w;
        do {
            if (w->isVisible() && w->focusPolicy() != Qt::NoFocus && !qobject_cast<HangulTextBox*>(w)) {
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
                QVERIFY(iface);
                seen << iface->text(QAccessible::Name);
                seenRoles << int(iface->role());
                QVERIFY2(!iface->text(QAccessible::Description).isEmpty() || !w->toolTip().isEmpty(),
                         qPrintable(iface->text(QAccessible::Name)));
            }
            w = w->nextInFocusChain();
        } while (w != start);
        QCOMPARE(seen, names);
        QCOMPARE(seenRoles, roles);
    }

    // A caption shows its current text to screen readers as its name. (The change event it
    // sends is the toolkit's, seen only where assistive technology listens: the AT-SPI check.)
    void captionsShowTheirText()
    {
        auto* war = qobject_cast<Form7*>(menu->openScreen(Screen::Form7));
        QVERIFY(war);
        QAccessibleInterface* score = QAccessible::queryAccessibleInterface(war->Label5);
        QVERIFY(score);
        QCOMPARE(score->role(), QAccessible::StaticText);
        QCOMPARE(score->text(QAccessible::Name), QStringLiteral("0"));
        QCOMPARE(score->text(QAccessible::Description), QStringLiteral("점수"));  // what it counts
        countUp(war->Label5);
        countUp(war->Label5);
        QCOMPARE(score->text(QAccessible::Name), QStringLiteral("2"));
    }
};

QTEST_MAIN(TestTavomiKeys)
#include "tst_tavomikeys.moc"
