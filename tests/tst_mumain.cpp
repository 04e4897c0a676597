// The main menu driven as a user would: hovering, the option panel, help, end, and every mode's
// way back home.
#include "places/drills_places.h"
#include "places/menu_places.h"
#include "shared/core/hangul/hangultextbox.h"
#include "shared/core/hangul/keyboardlayout.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/twips.h"
#include "tavomi/menu/mumain.h"
#include "tavomi/menu/screens.h"
#include "tavomi/screen/modescreen.h"
#include "tests/support/clicks.h"
#include "tests/support/fakes.h"
#include "tests/support/pinnedplaces.h"
#include "tests/support/shownmenu.h"
#include "tests/support/unwritablefolder.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace suite;
using namespace suite::tavomi;
using suite::test::centreOf;
using suite::test::clickAt;
using Menu = suite::places::Mumain;
// Registers Screen with Qt's meta-type system so it can serve as a QTest data column and be read
// back with QFETCH in the data-driven cases below.
Q_DECLARE_METATYPE(suite::tavomi::Screen)

class TestMainMenu : public QObject {
    Q_OBJECT

private:
    // Fresh for each case (see init), so the call, sound, program and dialog logs that cases
    // compare always start from what this case's menu did.
    std::unique_ptr<test::FakeServices> fakes;
    // The menu under test, made and shown by shownMenu over the current fakes; cases that need a
    // different saved setting rebuild it themselves.
    std::unique_ptr<mumain> menu;
    QTemporaryDir config;  // the keyboard layout setting lives here, not in the user's file

    // Moves the pointer over the menu's own window in its coordinates, so hover handling runs
    // through real mouse-move events as it would for a user.
    void moveTo(QPoint pos) { QTest::mouseMove(menu->windowHandle(), pos); }

private slots:
    // Runs once, before the first init, so the program folder and the configuration location hold
    // for every menu the cases make.
    void initTestCase()
    {
        // The data folder comes from SUITE_DIR, which the test run has to set; every picture path
        // compared below is loaded relative to it.
        setProgramFolder(qEnvironmentVariable("SUITE_DIR"));
        QVERIFY(config.isValid());
        // Set before any menu or QSettings exists, so suiteSettingsPath and the saved keyboard
        // layout resolve under the temporary folder for the whole run.
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }

    // Runs before each case: new fakes first, then a menu built over them, so no case sees
    // another's calls or menu state.
    void init()
    {
        fakes = std::make_unique<test::FakeServices>();
        menu = test::shownMenu(*fakes);
        // A null menu fails the case here, before its test function runs.
        QVERIFY(menu);
    }

    // The menu is destroyed before the fakes, so it never outlives the services it was made with.
    void cleanup()
    {
        menu.reset();
        fakes.reset();
    }

    // Checks the character's start-up in exact order: Load, the settings before Show, and the
    // pop-up and balloon settings only after Show.
    void loadStartsTheCharacterInOrder()
    {
        const QStringList expected{"Load", "SoundEffectsOn:1", "Top:620", "Left:876", "LanguageID:1042", "Show",
                                   "AutoPopupMenu:0", "BalloonStyle:0"};
        QCOMPARE(fakes->assistant.calls, expected);
        // These match the Top and Left sent at load and are what returnHome sends again.
        QCOMPARE(menu->homeLeft, 876);
        QCOMPARE(menu->homeTop, 620);
    }

    // At load the option panel, its back picture and the hover pictures are all hidden, while the
    // effects choice is already on and the music has started.
    void loadHidesThePanelAndKeepsEffectsOn()
    {
        // Each element is cast to QWidget* so the braced list has one element type and the
        // range-for can iterate over it.
        for (QWidget* hidden : {static_cast<QWidget*>(menu->Check[1]), static_cast<QWidget*>(menu->Check[2]),
                                static_cast<QWidget*>(menu->Check[6]), static_cast<QWidget*>(menu->Label1),
                                static_cast<QWidget*>(menu->Image2), static_cast<QWidget*>(menu->Image3),
                                static_cast<QWidget*>(menu->Image4), static_cast<QWidget*>(menu->Image5),
                                static_cast<QWidget*>(menu->Option12), static_cast<QWidget*>(menu->Option13),
                                static_cast<QWidget*>(menu->Layout[0]), static_cast<QWidget*>(menu->Layout[1]),
                                static_cast<QWidget*>(menu->Layout[2])})
            QVERIFY(!hidden->isVisible());
        QVERIFY(menu->effectsOn());
        QVERIFY(menu->Check[3]->isChecked());
        QVERIFY(!menu->Timer1->isEnabled());
        // The music object's state starts at 1 once the menu has loaded.
        QCOMPARE(menu->music().musicState(), 1);
    }

    // The one place the menu's layout is held to the system's own numbers, in twips; everything
    // else reads the places by name.
    void controlsStandWhereTheSystemPutsThem()
    {
        // Each entry is a name, the widget, and its expected rectangle in twips as left, top,
        // width and height. Label13 shares Label4's top-left (1080, 3660) but is larger, and
        // Label14 starts 120 twips right of Label5 and overlaps most of it; entriesOpenTheirModes
        // relies on both overlaps.
        const QString wrong = test::misplaced({
            {"Picture1", menu->Picture1, {0, 0, 10530, 6030}},
            {"Label4", menu->Label4, {1080, 3660, 975, 210}},
            {"Label5", menu->Label5, {960, 4280, 1335, 255}},
            {"Image1", menu->Image1, {7830, 5230, 2670, 765}},
            {"Image2", menu->Image2, {0, 1910, 3120, 4095}},
            {"Label2", menu->Label2, {960, 2670, 1935, 255}},
            {"Label3", menu->Label3, {1080, 3320, 1455, 255}},
            {"Label13", menu->Label13, {1080, 3660, 1335, 255}},
            {"Label14", menu->Label14, {1080, 4290, 1335, 255}},
            {"Image3", menu->Image3, {7520, 1895, 2985, 4110}},
            {"Label6", menu->Label6, {8160, 2550, 1215, 255}},
            {"Label7", menu->Label7, {8160, 3200, 855, 255}},
            {"Label8", menu->Label8, {8280, 3840, 1215, 255}},
            {"Label9", menu->Label9, {8280, 4500, 975, 255}},
            {"Label10", menu->Label10, {8520, 5520, 855, 255}},
            {"Label11", menu->Label11, {9600, 5280, 735, 735}},
            {"Label12", menu->Label12, {8040, 5520, 375, 255}},
            {"Image6", menu->Image6, {6900, 5460, 930, 375}},
            {"Label15", menu->Label15, {6960, 5520, 855, 255}},
            {"Image4", menu->Image4, {0, 0, 10500, 6000}},
            {"Image5", menu->Image5, {8940, 5120, 1560, 885}},
            {"Label1", menu->Label1, {9120, 5400, 975, 495}},
            {"Check1", menu->Check[1], {1320, 3420, 180, 180}},
            {"Check2", menu->Check[2], {1320, 3930, 180, 180}},
            {"Check3", menu->Check[3], {6480, 1680, 180, 255}},
            {"Check4", menu->Check[4], {6480, 2520, 180, 255}},
            {"Check5", menu->Check[5], {6480, 3480, 180, 255}},
            {"Check6", menu->Check[6], {6480, 4440, 180, 255}},
            {"Check7", menu->Check[7], {8760, 1680, 180, 255}},
            {"Check8", menu->Check[8], {8760, 2520, 180, 255}},
            {"Check9", menu->Check[9], {8760, 3480, 180, 255}},
            {"Check10", menu->Check[10], {8760, 4440, 180, 255}},
            {"Option12", menu->Option12, {480, 5040, 1335, 255}},
            {"Option13", menu->Option13, {1320, 3720, 180, 180}},
            {"Layout_0", menu->Layout[0], {1200, 5430, 180, 180}},
            {"Layout_1", menu->Layout[1], {3150, 5430, 180, 180}},
            {"Layout_2", menu->Layout[2], {5550, 5430, 180, 180}},
        });
        // misplaced returns one text naming every control that is out of place, so a single
        // failure reports all of them at once.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // The log is cleared first, so the comparison holds only what the menu sends in answer to
    // returnHome: Top, then Left, with the home values recorded at load.
    void returnHomePutsTheCharacterBack()
    {
        fakes->assistant.calls.clear();
        emit fakes->assistant.returnHome();
        QCOMPARE(fakes->assistant.calls, (QStringList{"Top:620", "Left:876"}));
    }

    // One row per hot spot: its rectangle in the menu, which of the four hover pictures it shows,
    // and the path that picture must have loaded.
    void hoverShowsItsPictureAndBackgroundHidesAll_data()
    {
        QTest::addColumn<QRect>("label");
        QTest::addColumn<int>("image");  // 1, 2, 3, or 4 for Image6
        QTest::addColumn<QString>("picture");
        // Rows are named by the entries' own titles; paths keep the backslash form in which the
        // menu records them.
        QTest::newRow("기본 자리 연습") << Menu::Label2 << 2 << "\\image\\t2-a-1.bmp";
        QTest::newRow("짧은글 연습") << Menu::Label3 << 2 << "\\image\\t2-a-3.bmp";
        QTest::newRow("긴글연습") << Menu::Label13 << 2 << "\\image\\t2-a-4.bmp";
        QTest::newRow("타자검정") << Menu::Label14 << 2 << "\\image\\t2-a-2.bmp";
        QTest::newRow("산성비") << Menu::Label6 << 3 << "\\image\\t3-a-1.bmp";
        QTest::newRow("전쟁") << Menu::Label7 << 3 << "\\image\\t3-a-2.bmp";
        QTest::newRow("단어잡기") << Menu::Label8 << 3 << "\\image\\t3-a-3.bmp";
        QTest::newRow("달리기") << Menu::Label9 << 3 << "\\image\\t3-a-4.bmp";
        QTest::newRow("h") << Menu::Label12 << 1 << "\\image\\t-a-3.bmp";
        QTest::newRow("option") << Menu::Label10 << 1 << "\\image\\t-a-4.bmp";
        QTest::newRow("end") << Menu::Label11 << 1 << "\\image\\t-a-2.bmp";
        QTest::newRow("기록") << Menu::Label15 << 4 << "\\image\\t-a-5.bmp";
    }

    // Hovering an entry shows its picture, bare background hides every picture, and hovering again
    // shows it once more, so hiding neither unloads nor disables it.
    void hoverShowsItsPictureAndBackgroundHidesAll()
    {
        QFETCH(QRect, label);
        QFETCH(int, image);
        QFETCH(QString, picture);
        // image - 1 indexes this array: a row with image 3 picks images[2], which is Image3, and a
        // row with 4 picks Image6.
        Picture* images[] = {menu->Image1, menu->Image2, menu->Image3, menu->Image6};
        Picture* shown = images[image - 1];

        moveTo(centreOf(label));
        // QTRY_VERIFY keeps processing events until the hover reaction has arrived, instead of
        // checking at once.
        QTRY_VERIFY(shown->isVisible());
        QCOMPARE(shown->loadedPath(), picture);
        QVERIFY(!shown->pixmap().isNull());

        moveTo(QPoint(350, 60));  // bare background under the title
        // Only the first check waits; once Image1 is gone, the other pictures are checked
        // directly.
        QTRY_VERIFY(!menu->Image1->isVisible());
        QVERIFY(!menu->Image2->isVisible());
        QVERIFY(!menu->Image3->isVisible());
        QVERIFY(!menu->Image6->isVisible());

        moveTo(centreOf(label));
        QTRY_VERIFY(shown->isVisible());
    }

    // One row per entry: the point clicked in the menu and the screen that click must open.
    void entriesOpenTheirModes_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<Screen>("opens");
        QTest::newRow("기본 자리 연습") << centreOf(Menu::Label2) << Screen::Form6;
        QTest::newRow("짧은글 연습") << centreOf(Menu::Label3) << Screen::Form3;
        // Label4's centre (1080 + 975/2, 3660 + 210/2 twips, about 1567, 3765) falls inside
        // Label13's 1335 by 255 twip box, so this click opens Label13's screen, Form10.
        QTest::newRow("긴글연습 covers Label4") << centreOf(Menu::Label4) << Screen::Form10;
        QTest::newRow("타자검정") << centreOf(Menu::Label14) << Screen::Form11;
        // Label5's centre lies under Label14, so the click goes 3 px right and 8 px down from
        // Label5's top-left, inside the 120 twip strip (960 to 1080) that Label14 leaves bare.
        QTest::newRow("Label5's strip") << twipsRect(Menu::Label5).topLeft() + QPoint(3, 8) << Screen::Form5;
        QTest::newRow("산성비") << centreOf(Menu::Label6) << Screen::Form1;
        QTest::newRow("전쟁") << centreOf(Menu::Label7) << Screen::Form7;
        QTest::newRow("단어잡기") << centreOf(Menu::Label8) << Screen::Form8;
        QTest::newRow("달리기") << centreOf(Menu::Label9) << Screen::Form9;
    }

    // One click opens exactly one screen; openedScreen returns null for every screen that is not
    // open, Form4 included, which no menu entry opens directly.
    void entriesOpenTheirModes()
    {
        QFETCH(QPoint, at);
        QFETCH(Screen, opens);
        clickAt(menu.get(), at);
        QVERIFY(menu->openedScreen(opens));
        QVERIFY(menu->openedScreen(opens)->isVisible());
        for (Screen other : {Screen::Form1, Screen::Form3, Screen::Form4, Screen::Form5, Screen::Form6, Screen::Form7,
                             Screen::Form8, Screen::Form9, Screen::Form10, Screen::Form11})
            if (other != opens)
                QVERIFY(!menu->openedScreen(other));
        QVERIFY(menu->isVisible());  // the menu stays under the mode
    }

    // Form10 is a passage menu: its Label4 opens the long drill, Form4, and Form10 is both
    // forgotten by the menu and destroyed.
    void passageMenuOpensItsDrillAndUnloads()
    {
        clickAt(menu.get(), centreOf(Menu::Label13));
        ModeScreen* passages = menu->openedScreen(Screen::Form10);
        QVERIFY(passages);
        // QPointer becomes null once the screen is destroyed; the QTRY_VERIFY below lets the event
        // loop run, so a deletion that happens after the click still counts.
        QPointer<ModeScreen> watch(passages);
        clickAt(passages, centreOf(places::Form10::Label4));
        QVERIFY(menu->openedScreen(Screen::Form4));
        QVERIFY(!menu->openedScreen(Screen::Form10));
        QTRY_VERIFY(!watch);
    }

    // Each row names the screen, how it is left, and the expected merged order of the character's
    // Stop calls, the menu's menuShown ("Menu") and the screen's unloaded ("Unload").
    void backHotSpotTakesItsOwnOrder_data()
    {
        QTest::addColumn<QPoint>("entry");
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("byWindowManager");  // Alt+F4 or the title bar's close box instead
        // Two common orders: Stop before the menu returns, or the menu first with a Stop both
        // before and after the unload.
        const QStringList stopFirst{"Stop", "Menu", "Unload"};
        const QStringList menuFirst{"Menu", "Stop", "Unload", "Stop"};
        QTest::newRow("Form1") << centreOf(Menu::Label6) << Screen::Form1 << menuFirst << false;
        QTest::newRow("Form3") << centreOf(Menu::Label3) << Screen::Form3 << menuFirst << false;
        QTest::newRow("Form6") << centreOf(Menu::Label2) << Screen::Form6 << menuFirst << false;
        QTest::newRow("Form7") << centreOf(Menu::Label7) << Screen::Form7 << menuFirst << false;
        QTest::newRow("Form5") << twipsRect(Menu::Label5).topLeft() + QPoint(3, 8) << Screen::Form5 << stopFirst
                               << false;
        QTest::newRow("Form8") << centreOf(Menu::Label8) << Screen::Form8 << stopFirst << false;
        // Form9 follows an order of its own, with a Stop on each side of the menu's return.
        QTest::newRow("Form9") << centreOf(Menu::Label9) << Screen::Form9
                               << QStringList{"Stop", "Menu", "Stop", "Unload"} << false;
        // Closing through the window manager must give the same order as the screen's Back hot
        // spot.
        QTest::newRow("Form1 closed") << centreOf(Menu::Label6) << Screen::Form1 << menuFirst << true;
        QTest::newRow("Form5 closed") << twipsRect(Menu::Label5).topLeft() + QPoint(3, 8) << Screen::Form5
                                      << stopFirst << true;
        // The passage menus have no way back: closed, they go back to the menu all the same.
        QTest::newRow("Form10 closed") << centreOf(Menu::Label13) << Screen::Form10
                                       << QStringList{"Menu", "Unload"} << true;
        QTest::newRow("Form11 closed") << centreOf(Menu::Label14) << Screen::Form11
                                       << QStringList{"Menu", "Unload"} << true;
        QTest::newRow("Form9 closed") << centreOf(Menu::Label9) << Screen::Form9
                                      << QStringList{"Stop", "Menu", "Stop", "Unload"} << true;
    }

    // Opens the screen, records every step as it leaves, and then checks that it is destroyed and
    // forgotten while the menu stays shown with its state.
    void backHotSpotTakesItsOwnOrder()
    {
        QFETCH(QPoint, entry);
        QFETCH(Screen, screen);
        QFETCH(QStringList, steps);
        QFETCH(bool, byWindowManager);
        clickAt(menu.get(), entry);
        ModeScreen* mode = menu->openedScreen(screen);
        QVERIFY(mode);
        // The Back click is sent only once the screen's window is exposed, so the click reaches
        // it.
        QVERIFY(QTest::qWaitForWindowExposed(mode));
        QPointer<ModeScreen> watch(mode);

        // A reference to the assistant's own log, so the lambdas below append to the same list and
        // Stop, Menu and Unload come out in one timeline.
        QStringList& calls = fakes->assistant.calls;
        calls.clear();
        // The connection ends when its sender is destroyed, before cleanup resets the fakes that
        // hold the captured list.
        connect(menu.get(), &mumain::menuShown, this, [&calls] { calls << "Menu"; });
        connect(mode, &ModeScreen::unloaded, this, [&calls] { calls << "Unload"; });
        // QWidget::close returns true only if the close was accepted.
        if (byWindowManager)
            QVERIFY(mode->close());
        else
            clickAt(mode, mode->Back->geometry().center());

        // Compared straight after the click or close, so every step must already have happened
        // synchronously; only the destruction is waited for.
        QCOMPARE(calls, steps);
        QTRY_VERIFY(!watch);
        QVERIFY(!menu->openedScreen(screen));
        QVERIFY(menu->isVisible());
        QVERIFY(menu->effectsOn());  // the menu's state carries on
        // form12 may be null, so it is tested before isVisible is called on it.
        QVERIFY(menu->form12() && menu->form12()->isVisible());  // the help bubble is back with it
    }

    // Leaving Form4 after it was reached through Form10 gives Menu, Unload, then Stop, unlike
    // every order in backHotSpotTakesItsOwnOrder.
    void backFromTheLongDrillAfterItsPassageMenu()
    {
        clickAt(menu.get(), centreOf(Menu::Label13));
        // Form10's Label1 also opens the long drill, Form4.
        clickAt(menu->openedScreen(Screen::Form10), centreOf(places::Form10::Label1));
        ModeScreen* drill = menu->openedScreen(Screen::Form4);
        QVERIFY(drill);
        QVERIFY(QTest::qWaitForWindowExposed(drill));
        QStringList& calls = fakes->assistant.calls;
        calls.clear();
        connect(menu.get(), &mumain::menuShown, this, [&calls] { calls << "Menu"; });
        connect(drill, &ModeScreen::unloaded, this, [&calls] { calls << "Unload"; });
        clickAt(drill, centreOf(places::Form4::Back));
        QCOMPARE(calls, (QStringList{"Menu", "Unload", "Stop"}));
    }

    // Opening the panel shows its picture, back label, all ten boxes and the layout buttons; while
    // it is open the entries beneath it do nothing, and its back hot spot closes it.
    void optionPanelCoversEveryEntry()
    {
        clickAt(menu.get(), centreOf(Menu::Label10));  // "option"
        QVERIFY(menu->Image4->isVisible());
        // Its picture is loaded as it first opens, not kept from the start.
        QCOMPARE(menu->Image4->loadedPath(), QStringLiteral("\\image\\option.bmp"));
        QVERIFY(!menu->Image4->pixmap().isNull());
        QVERIFY(menu->Label1->isVisible());
        // The boxes are read at indices 1 to 10.
        for (size_t i = 1; i <= 10; ++i)
            QVERIFY(menu->Check[i]->isVisible());
        for (QRadioButton* layout : menu->Layout)
            QVERIFY(layout->isVisible());

        // Entries under the panel do nothing ("단어잡기" is clear of the panel's track boxes).
        for (QPoint entry : {centreOf(Menu::Label2), centreOf(Menu::Label8),
                             centreOf(Menu::Label12)}) {
            clickAt(menu.get(), entry);
        }
        QVERIFY(!menu->openedScreen(Screen::Form6));
        QVERIFY(!menu->openedScreen(Screen::Form8));
        // The help entry (Label12) was among the clicks, yet no request reached the character.
        QCOMPARE(fakes->assistant.requests(), QStringList());

        // Its "Back ->" closes it, even where it overlaps "end".
        const QPoint overlap = twipsRect(Menu::Label1).intersected(twipsRect(Menu::Label11)).center();
        moveTo(overlap);
        // Hovering the overlap shows the panel's back picture, Image5.
        QTRY_VERIFY(menu->Image5->isVisible());
        clickAt(menu.get(), overlap);
        QVERIFY(!menu->Image4->isVisible());
        QVERIFY(!menu->Image5->isVisible());
        QVERIFY(!menu->Label1->isVisible());
        QVERIFY(!menu->Check[3]->isVisible());
        for (QRadioButton* layout : menu->Layout)
            QVERIFY(!layout->isVisible());
        // The click closed the panel instead of ending the program.
        QCOMPARE(fakes->programs.quits, 0);
        // Hiding the panel keeps the boxes' checked state.
        QVERIFY(menu->Check[3]->isChecked());

        // And the entries answer again.
        clickAt(menu.get(), centreOf(Menu::Label2));
        QVERIFY(menu->openedScreen(Screen::Form6));
    }

    // The option panel's keyboard layout: the saved choice checked when the menu is made, a
    // click keeps the new one, and Hangul boxes made after compose on it.
    void optionPanelChoosesTheKeyboardLayout_data()
    {
        QTest::addColumn<QString>("saved");     // keyboard/layout before the menu is made
        QTest::addColumn<int>("checked");       // the button checked then
        QTest::addColumn<int>("clicked");       // the button clicked
        QTest::addColumn<QString>("written");   // keyboard/layout after
        QTest::addColumn<QString>("typed");     // what "jfshea" gives in a box made after

        // Buttons 0, 1 and 2 stand for the settings values "2", "3f" and "39"; a missing or
        // unknown saved value leaves button 0 checked.
        QTest::newRow("missing, choose 3f") << QString() << 0 << 1 << "3f" << "안녕";
        QTest::newRow("unknown, choose 39") << "3y" << 0 << 2 << "39" << "안녕";
        // Only the two-set row gives jamo for "jfshea"; every row that ends on 3f or 39 gives 안녕.
        QTest::newRow("3f, choose two-set") << "3f" << 1 << 0 << "2" << "ㅓㄹ녿ㅁ";
        QTest::newRow("39, choose 3f") << "39" << 2 << 1 << "3f" << "안녕";
        QTest::newRow("two-set, choose 39") << "2" << 0 << 2 << "39" << "안녕";
    }
    void optionPanelChoosesTheKeyboardLayout()
    {
        QFETCH(QString, saved);
        QFETCH(int, checked);
        QFETCH(int, clicked);
        QFETCH(QString, written);
        QFETCH(QString, typed);
        const QString file = suite::suiteSettingsPath();
        {
            QSettings settings(file, QSettings::IniFormat);
            if (saved.isNull())
                settings.remove(QStringLiteral("keyboard/layout"));
            else
                settings.setValue(QStringLiteral("keyboard/layout"), saved);
        }
        // The old menu goes first, then a new one reads the saved value while it is made.
        menu.reset();
        menu = test::shownMenu(*fakes);
        QVERIFY(menu);
        // Exactly one button is checked, the one the row names.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(menu->Layout[size_t(i)]->isChecked(), i == checked);

        clickAt(menu.get(), centreOf(Menu::Label10));  // "option"
        QRadioButton* button = menu->Layout[size_t(clicked)];
        QVERIFY(button->isVisible());
        // The click goes straight to the button in its own coordinates instead of through the
        // menu.
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(menu->Layout[size_t(i)]->isChecked(), i == clicked);
        // The effects buttons beside them are not touched.
        QVERIFY(menu->effectsOn());
        // A new QSettings reads the file itself, proving the choice was written and is not merely
        // held in memory.
        QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("keyboard/layout")).toString(), written);

        // The box is made after the click, so it composes on the layout chosen then.
        HangulTextBox box;
        box.show();
        QTest::keyClicks(&box, QStringLiteral("jfshea"));
        QCOMPARE(box.text(), typed);
        // The saved layout goes back to two-set, so later cases and the boxes they make start from
        // it.
        suite::saveKeyboardLayout(suite::KeyboardLayout::TwoSet);  // the next tests type two-set
    }

    // The menu's keyboard picture and the hint under it show the chosen layout's keys: the saved
    // choice when the menu is made, the new one as soon as the option panel takes it.
    void menuKeyboardFollowsTheLayout_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("picture");  // drawn when the menu is made
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QString>("after");

        // The two-set picture is "mumain"; the three-set ones add the settings value, "mumain-3f"
        // or "mumain-39".
        QTest::newRow("missing, choose 3f") << QString() << "mumain" << 1 << "mumain-3f";
        QTest::newRow("unknown, choose 39") << "x" << "mumain" << 2 << "mumain-39";
        QTest::newRow("3f, choose 39") << "3f" << "mumain-3f" << 2 << "mumain-39";
        QTest::newRow("39, choose two-set") << "39" << "mumain-39" << 0 << "mumain";
    }
    void menuKeyboardFollowsTheLayout()
    {
        QFETCH(QString, saved);
        QFETCH(QString, picture);
        QFETCH(int, clicked);
        QFETCH(QString, after);
        {
            QSettings settings(suite::suiteSettingsPath(), QSettings::IniFormat);
            if (saved.isNull())
                settings.remove(QStringLiteral("keyboard/layout"));
            else
                settings.setValue(QStringLiteral("keyboard/layout"), saved);
        }
        menu.reset();
        menu = test::shownMenu(*fakes);
        QVERIFY(menu);
        // Builds the backslash path the menu records, for example "mumain-39" gives
        // "\image\mumain-39.bmp".
        const auto path = [](const QString& name) { return QStringLiteral("\\image\\%1.bmp").arg(name); };
        QCOMPARE(menu->Picture1->loadedPath(), path(picture));
        QVERIFY(!menu->Picture1->pixmap().isNull());

        clickAt(menu.get(), centreOf(Menu::Label10));  // "option"
        QRadioButton* button = menu->Layout[size_t(clicked)];
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QCOMPARE(menu->Picture1->loadedPath(), path(after));
        QVERIFY(!menu->Picture1->pixmap().isNull());
        // A save that succeeds shows no message.
        QVERIFY(fakes->dialogs.messages.empty());
        suite::saveKeyboardLayout(suite::KeyboardLayout::TwoSet);
    }

    // A choice the settings file cannot keep: a message box says so in Korean the first time,
    // and the choice holds for this run all the same.
    void aChoiceTheFileCannotKeepIsSaidOnce()
    {
        // The settings folder is created first, so there is a folder to make unwritable.
        const QString folder = QFileInfo(suite::suiteSettingsPath()).absolutePath();
        QVERIFY(QDir().mkpath(folder));
        QFile::setPermissions(config.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                 | QFile::ReadOther | QFile::ExeOther);
        // The panel is opened before the folder loses write access.
        clickAt(menu.get(), centreOf(Menu::Label10));  // "option"
        {
            // The folder is unwritable only while this object lives; an empty whyNot means that
            // took effect, and anything else is reported as the failure.
            const suite::testing::UnwritableFolder unwritable(folder);
            QVERIFY2(unwritable.whyNot().isEmpty(), qPrintable(unwritable.whyNot()));
            QTest::mouseClick(menu->Layout[1], Qt::LeftButton, {}, menu->Layout[1]->rect().center());
            // The first failed save shows exactly one Ok message titled Tavomi.
            QCOMPARE(fakes->dialogs.messages.size(), size_t(1));
            const auto& shown = fakes->dialogs.messages.front();
            QCOMPARE(shown.text, suite::KeyboardLayoutChoice::unsavedMessage());
            QVERIFY(shown.text.startsWith(QStringLiteral("자판 설정을 저장하지 못했습니다.")));
            QCOMPARE(shown.title, QStringLiteral("Tavomi"));
            QCOMPARE(shown.buttons, Dialogs::Buttons::Ok);

            // A second failed save in the same run adds no message.
            QTest::mouseClick(menu->Layout[2], Qt::LeftButton, {}, menu->Layout[2]->rect().center());
            QCOMPARE(fakes->dialogs.messages.size(), size_t(1));  // said once
        }
        // Outside the scope the folder is writable again, and the unsaved choice 39 is still the
        // one in force.
        QVERIFY(menu->Layout[2]->isChecked());
        QCOMPARE(menu->Picture1->loadedPath(), QStringLiteral("\\image\\mumain-39.bmp"));
        HangulTextBox box;  // made after: composes on the choice of this run
        box.show();
        QTest::keyClicks(&box, QStringLiteral("kf"));
        QTest::keyClick(&box, 'J', Qt::ShiftModifier);  // 4 on 세벌식 390, 1 on 세벌식 최종
        // "kf" composes 가, and Shift+J then tells 390 from 최종, so "4" proves 39 is in effect and
        // not 3f.
        QCOMPARE(box.text(), QStringLiteral("가4"));
        // With the folder writable again, this reset save must succeed.
        QVERIFY(suite::saveKeyboardLayout(suite::KeyboardLayout::TwoSet));
    }

    // Option13 and Option12 choose effects off and on; help speaks only in the second case, and
    // then once.
    void helpSpeaksOnlyWithEffectsOn()
    {
        fakes->assistant.calls.clear();
        menu->Option13->setChecked(true);  // effects off
        QVERIFY(!menu->effectsOn());
        clickAt(menu.get(), centreOf(Menu::Label12));
        // With effects off, clicking help sends the character no request at all.
        QCOMPARE(fakes->assistant.requests(), QStringList());

        menu->Option12->setChecked(true);
        clickAt(menu.get(), centreOf(Menu::Label12));
        const QStringList said = fakes->assistant.requests();
        // Exactly one request, the help speech, with its line breaks written as \r\r.
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.first(),
                 QStringLiteral("Speak:이 프로그램은 누구나 쉽게 이용할수 있게\r\r만들었습니다.^^ 그래서 도움말은 "
                                "생략하겠습니다.\r\r궁금하신점이 있으시면 메일로 보내주세요.\r\r"));
    }

    // End closes every music device in this order, quits once, and asks nothing first.
    void endClosesTheMusicAndQuits()
    {
        fakes->sound.log.clear();
        clickAt(menu.get(), centreOf(Menu::Label11));
        QCOMPARE(fakes->sound.log, (QStringList{"mid2:close", "mid4:close", "mid5:close", "mid6:close", "mid7:close",
                                                "mid8:close", "mid9:close", "mid10:close"}));
        QCOMPARE(fakes->programs.quits, 1);
        QCOMPARE(fakes->dialogs.messages.size(), size_t(0));  // no question asked
    }

    // Closing the menu window ends the program as end does; of the music, only mid2 is checked
    // here.
    void closingTheMenuEndsTheProgramAsEndDoes()
    {
        fakes->sound.log.clear();
        QVERIFY(menu->close());
        QCOMPARE(fakes->programs.quits, 1);
        QCOMPARE(fakes->sound.logOf(QStringLiteral("mid2")), QStringList{"close"});
    }

    // The exit timer rests until a form enables it; then, after a pause of 1.25 s, its tick ends
    // the program there and then: unlike "end" it closes no music, asks nothing, says nothing.
    void exitTimerEndsTheProgram()
    {
        // The timer is read through exitTimer and starts disabled with a 1250 ms interval.
        FormTimer* timer = menu->exitTimer();
        QVERIFY(!timer->isEnabled());
        QCOMPARE(timer->interval(), 1250);
        fakes->assistant.calls.clear();
        fakes->sound.log.clear();

        // The tick is emitted directly instead of enabling the timer and waiting out the pause.
        emit timer->tick();  // as the timer does once the pause is over
        QCOMPARE(fakes->programs.quits, 1);
        QCOMPARE(fakes->sound.log, QStringList());
        QCOMPARE(fakes->assistant.calls, QStringList());
        QCOMPARE(fakes->dialogs.messages.size(), size_t(0));
    }
};

// QTEST_MAIN builds the application object the widgets need and runs every private slot as a case;
// the moc include is needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestMainMenu)
#include "tst_mumain.moc"
