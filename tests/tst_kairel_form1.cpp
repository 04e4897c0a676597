// Kairel's main window driven as a user would: the start, the character's menu, collapsing,
// the exit, the hand-over to Tavomi, the opening through the splash and the help tour.
#include "kairel/form1.h"
#include "kairel/form3.h"
#include "kairel/form4.h"
#include "kairel/form5.h"
#include "kairel/form6.h"
#include "places/kairel_places.h"
#include "shared/core/hangul/hangultextbox.h"
#include "shared/core/hangul/layoutchoice.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/twips.h"
#include "tests/support/clicks.h"
#include "tests/support/fakes.h"
#include "tests/support/pinnedplaces.h"
#include "tests/support/unwritablefolder.h"
#include "tests/tst_kairel_support.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <deque>
#include <memory>

using namespace suite;
using namespace suite::kairel;
using suite::test::centreOf;
using suite::test::clickAt;
using Main = suite::places::KairelMain;
using List = suite::places::KairelList;

namespace {

// What the character is asked for in the help tour, in order, after its first Stop.
const QStringList HelpTour{
    "MoveTo:350,300", "Play:GestureLeft", "Speak:이쪽을 봐주세요", "Speak:현재 시각을 나타내고 있습니다",
    "MoveTo:370,670", "Play:GestureRight", "Speak:다시 이쪽을 보시면 화살표모양이 있습니다.",
    "Speak:이것을 클릭하시면 시간을 나타내어 주는부분만 남기고 숨겨지게됩니다.",
    "MoveTo:370,370", "Play:GestureLeft", "Speak:이쪽에 있는 알람정보를 클릭하시면",
    "Speak:지금까지 설정한 알람들에 대한 정보를 알수있습니다",
    "MoveTo:450,370", "Play:GestureLeft", "Speak:이곳에서는 알람을 설정하는 기능을 합니다.",
    "Speak:오전오후를 선택하고시 시간 분을 선택하세요",
    "Speak:그리고 음성으로 할지 소리로 하실지 정하시고 음성으로 하시면 내용을 입력해 주세요",
    "MoveTo:570,390", "Play:GestureLeft", "Speak:그리고 여기있는 설정버튼을 누르시면 됩니다.",
    "Speak:이상으로 설명을 마치겠습니다.", "Play:Alert"};

// A character that keeps its requests in a queue, as the real one does: each waits its turn
// and Stop drops whatever still waits, so only what was carried out reached the user.
class QueuedAssistant : public test::FakeAssistant {
public:
    std::deque<QString> waiting;
    QStringList carriedOut;

    void play(const QString& animation) override
    {
        FakeAssistant::play(animation);
        waitsItsTurn();
    }
    void speak(const QString& text) override
    {
        FakeAssistant::speak(text);
        waitsItsTurn();
    }
    void moveTo(int px, int py) override
    {
        FakeAssistant::moveTo(px, py);
        waitsItsTurn();
    }
    void stop() override
    {
        FakeAssistant::stop();
        waiting.clear();
    }
    // The character finishes its next `count` requests, or all that wait.
    void carryOut(qsizetype count = -1)
    {
        for (; count != 0 && !waiting.empty(); --count) {
            carriedOut << waiting.front();
            waiting.pop_front();
        }
    }

private:
    void waitsItsTurn() { waiting.push_back(calls.back()); }  // the request just recorded
};

}  // namespace

class TestKairelForm1 : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::FakeServices> fakes;
    std::unique_ptr<Form1> form;
    QTemporaryDir config;  // the keyboard layout setting, apart from the other tests'

    void showForm()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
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
        form = std::make_unique<Form1>(fakes->services, QSize(1024, 768), test::plainScreen);
    }

    void cleanup()
    {
        form.reset();
        fakes.reset();
    }

    // The voice message's keyboard layout, beside its caption: the saved choice shown when the
    // window is made; a choice is kept and the message box composes on it at once.
    void keyboardLayoutChoice_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("typed");  // what "jfshea" gives in the message box then

        QTest::newRow("missing, choose 3f") << QString() << 0 << 1 << "3f" << "안녕";
        QTest::newRow("unknown, choose 39") << "3y" << 0 << 2 << "39" << "안녕";
        QTest::newRow("3f, choose two-set") << "3f" << 1 << 0 << "2" << "ㅓㄹ녿ㅁ";
        QTest::newRow("39, choose 3f") << "39" << 2 << 1 << "3f" << "안녕";
    }
    void keyboardLayoutChoice()
    {
        QFETCH(QString, saved);
        QFETCH(int, shown);
        QFETCH(int, chosen);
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
        form = std::make_unique<Form1>(fakes->services, QSize(1024, 768), test::plainScreen);
        form->mutlrksdkfflackd->trigger();  // any way to the main window
        showForm();
        QCOMPARE(form->Combo2->count(), 3);
        QCOMPARE(form->Combo2->itemText(0), QStringLiteral("두벌식"));
        QCOMPARE(form->Combo2->itemText(1), QStringLiteral("세벌식 최종"));
        QCOMPARE(form->Combo2->itemText(2), QStringLiteral("세벌식 390"));
        QCOMPARE(form->Combo2->currentIndex(), shown);
        QCOMPARE(form->Text3->keyboardLayout(), suite::keyboardLayoutFromId(saved));

        form->Combo2->setFocus();
        for (int i = shown; i != chosen; i += chosen > shown ? 1 : -1)
            QTest::keyClick(form->Combo2, chosen > shown ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(form->Combo2->currentIndex(), chosen);
        QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("keyboard/layout")).toString(), written);

        form->Option2->setChecked(true);
        form->Text3->setEnabled(true);
        form->Text3->setFocus();
        form->Text3->clear();
        QTest::keyClicks(form->Text3, QStringLiteral("jfshea"));
        QCOMPARE(form->Text3->text(), typed);
        QVERIFY(fakes->dialogs.messages.empty());
        suite::saveKeyboardLayout(suite::KeyboardLayout::TwoSet);
    }

    // A choice the settings file cannot keep: a message box says so in Korean the first time;
    // the message box composes on it all the same.
    void aLayoutTheFileCannotKeepIsSaidOnce()
    {
        const QString folder = QFileInfo(suite::suiteSettingsPath()).absolutePath();
        QVERIFY(QDir().mkpath(folder));
        QFile::setPermissions(config.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                 | QFile::ReadOther | QFile::ExeOther);
        form->mutlrksdkfflackd->trigger();
        showForm();
        form->Combo2->setFocus();
        {
            const suite::testing::UnwritableFolder unwritable(folder);
            QVERIFY2(unwritable.whyNot().isEmpty(), qPrintable(unwritable.whyNot()));
            QTest::keyClick(form->Combo2, Qt::Key_Down);  // 세벌식 최종
            QTest::keyClick(form->Combo2, Qt::Key_Down);  // 세벌식 390
        }
        QCOMPARE(fakes->dialogs.messages.size(), size_t(1));
        QCOMPARE(fakes->dialogs.messages.front().text, suite::KeyboardLayoutChoice::unsavedMessage());
        QCOMPARE(fakes->dialogs.messages.front().title, QStringLiteral("Kairel"));
        QCOMPARE(form->Text3->keyboardLayout(), suite::KeyboardLayout::ThreeSet390);
        QVERIFY(suite::saveKeyboardLayout(suite::KeyboardLayout::TwoSet));
    }

    void startGreetsAndShowsOnlyTheCharacterAndBubble()
    {
        const QStringList expected{"Load", "SoundEffectsOn:1", "Top:620", "Left:876", "LanguageID:1042", "Show",
                                   "Play:Greet", "Speak:부르셨습니까, 주인님!.", "AutoPopupMenu:0", "BalloonStyle:0"};
        QCOMPARE(fakes->assistant.calls, expected);
        QCOMPARE(form->homeLeft, 876);
        QCOMPARE(form->homeTop, 620);
        QVERIFY(!form->isVisible());
        QVERIFY(form->form4() && form->form4()->isVisible());
        // The main window and the list, not yet opened, hold no decoded picture.
        QVERIFY(form->Image1->pixmap().isNull());
        QVERIFY(form->form3()->Image1->pixmap().isNull());
        // Opened, the window reads them, and the clock stands on its part of the picture.
        showForm();
        QVERIFY(!form->Image1->pixmap().isNull());
        const QImage picture = form->Image1->pixmap().toImage();
        const QImage clock = form->Label1->grab().toImage();
        for (const QPoint corner : {QPoint(1, 1), QPoint(clock.width() - 2, clock.height() - 2)})
            QCOMPARE(QColor(clock.pixel(corner)), QColor(picture.pixel(form->Label1->pos() + corner)));
        QCOMPARE(fakes->sound.logOf(QStringLiteral("midend")),
                 (QStringList{"file:" + dataPath(QStringLiteral("\\End.wav")), "open"}));
        QVERIFY(fakes->sound.logOf(QStringLiteral("midcall")).isEmpty());
        QVERIFY(!form->Image2->isVisibleTo(form.get()));
        QVERIFY(!form->Label8->isVisibleTo(form.get()));
        QCOMPARE(form->Text4->text(), QStringLiteral("01"));
        QCOMPARE(form->Combo1->currentText(), QStringLiteral("오전"));
        QVERIFY(form->Option1->isChecked());

        // Timers as they start.
        QVERIFY(!form->Timer1->isEnabled() && !form->Timer2->isEnabled() && !form->Timer5->isEnabled());
        QVERIFY(form->Timer3->isEnabled() && form->Timer6->isEnabled());
        QCOMPARE(form->Timer1->interval(), 1250);
        QCOMPARE(form->Timer2->interval(), 2100);
        QCOMPARE(form->Timer5->interval(), 2500);
        QCOMPARE(form->Timer6->interval(), 1000);

        // "Alert" follows the greeting once.
        fakes->assistant.calls.clear();
        form->Timer3Tick();
        QCOMPARE(fakes->assistant.calls, QStringList{"Play:Alert"});
        QVERIFY(!form->Timer3->isEnabled());
    }

    void rightClickOffersHideOrShow_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("visibleAfterChoice");
        QTest::newRow("visible character") << true << QStringLiteral("숨기") << false;
        QTest::newRow("hidden character") << false << QStringLiteral("보이기") << true;
    }

    void rightClickOffersHideOrShow()
    {
        QFETCH(bool, visible);
        QFETCH(QString, caption);
        QFETCH(bool, visibleAfterChoice);
        fakes->assistant.visible = visible;
        emit fakes->assistant.characterClick(2, 0, 500, 400);
        QCOMPARE(form->muhideshow->text(), caption);
        QVERIFY(form->Menu->isVisible());
        form->Menu->hide();
        form->muhideshow->trigger();
        QCOMPARE(fakes->assistant.visible, visibleAfterChoice);
    }

    // Hidden, the character can't be right-clicked: the lamp (no tray on this desktop) opens
    // the same menu, and goes when the character comes back.
    void hiddenCharacterStaysWithinReach()
    {
        fakes->assistant.visible = true;
        form->muhideshow->trigger();
        QVERIFY(!fakes->assistant.visible);
        QWidget* lamp = form->reach->lamp();
        QVERIFY(lamp);
        QVERIFY(lamp->isVisible());
        // Either button, as the window system delivers it (the right one also as a request for
        // a context menu), and the keyboard's menu key: the menu opens each time.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            QTest::mouseClick(lamp->windowHandle(), button, {}, QPoint(24, 24));
            QVERIFY(form->Menu->isVisible());
            QCOMPARE(form->muhideshow->text(), QStringLiteral("보이기"));
            form->Menu->hide();
        }
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(24, 24), lamp->mapToGlobal(QPoint(24, 24)));
        QApplication::sendEvent(lamp, &menuKey);
        QVERIFY(form->Menu->isVisible());
        form->Menu->hide();
        form->muhideshow->trigger();
        QVERIFY(fakes->assistant.visible);
        QVERIFY(!form->reach->lamp());
        lamp = nullptr;
        // Alt+F4 on the lamp leaves it where it is.
        fakes->assistant.visible = true;
        form->muhideshow->trigger();
        QVERIFY(!form->reach->lamp()->close());
        QVERIFY(form->reach->lamp());
        form->muhideshow->trigger();
    }

    void leftClickOnTheCharacterDoesNothing()
    {
        fakes->assistant.calls.clear();
        emit fakes->assistant.characterClick(1, 0, 500, 400);
        QVERIFY(!form->Menu->isVisible());
        QVERIFY(fakes->assistant.calls.isEmpty());
    }

    void menuItemsInOrder()
    {
        QStringList captions;
        for (QAction* action : form->Menu->actions())
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(captions, (QStringList{"만든이", "-", "일정관리", "타자", "-", "시간알림창", "도움", "숨기 - 나오기", "-",
                                        "끝내기"}));
        QCOMPARE(form->mutime->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
        QCOMPARE(form->muxkwk->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
        QCOMPARE(form->mutlrksdkfflackd->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
        QCOMPARE(form->muhelp->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    }

    void returnHomeGoesHome()
    {
        fakes->assistant.calls.clear();
        emit fakes->assistant.returnHome();
        QCOMPARE(fakes->assistant.calls, (QStringList{"Top:620", "Left:876"}));
    }

    void helpFollowsTheMainWindow()
    {
        form->Timer6Tick();
        QVERIFY(!form->muhelp->isEnabled());
        showForm();
        form->Timer6Tick();
        QVERIFY(form->muhelp->isEnabled());
    }

    void collapseAndExpandByClicks()
    {
        showForm();
        QCOMPARE(form->height(), px(Main::WindowUnfolded.height()));
        clickAt(form.get(), Main::Label6);  // the arrow: collapse
        QVERIFY(form->Check2->isChecked());
        QVERIFY(form->Image2->isVisible() && form->Label8->isVisible());
        QCOMPARE(form->height(), px(Main::WindowFolded.height()));
        form->Label6Click();  // collapsing again changes nothing
        QVERIFY(form->Check2->isChecked());
        clickAt(form.get(), Main::Label6);  // the arrow again: expand, now Label8's
        QVERIFY(!form->Check2->isChecked());
        QVERIFY(!form->Image2->isVisible() && !form->Label8->isVisible());
        QCOMPARE(form->height(), px(Main::WindowUnfolded.height()));
        form->Label8Click();  // expanding while expanded changes nothing
        QVERIFY(!form->Check2->isChecked());
    }

    void messageFieldFollowsTheKind()
    {
        QVERIFY(!form->Text3->isEnabled());
        form->Option2->setChecked(true);
        QVERIFY(form->Text3->isEnabled());
    }

    void hotAreasLieOverTheirWords()
    {
        showForm();
        clickAt(form.get(), Main::Label4);  // "알람정보"
        QVERIFY(form->form3()->isVisible());
        QVERIFY(!form->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(form->form3()));
        clickAt(form->form3(), List::Label13);  // back
        QVERIFY(form->isVisible());
        fakes->dialogs.answers = {Dialogs::Answer::No};
        clickAt(form.get(), Main::Label5);  // "끝내기"
        QCOMPARE(fakes->dialogs.messages.size(), size_t(1));
        form->Text1->setText(QStringLiteral("3"));
        form->Text2->setText(QStringLiteral("30"));
        clickAt(form.get(), Main::Label7);  // "설정"
        QVERIFY(form->form3()->isVisible());
    }

    // The one place the layouts of the main window, the list, the schedule window and the splash
    // are held to the system's own numbers, in twips; everything else reads them by name.
    void controlsStandWhereTheSystemPutsThem()
    {
        QString wrong = test::misplaced({
            {"Image1", form->Image1, {0, 0, 3000, 5250}},
            {"Label1", form->Label1, {360, 480, 2295, 975}},
            {"Label4", form->Label4, {180, 1750, 970, 300}},
            {"Label5", form->Label5, {1320, 1755, 990, 315}},
            {"Label6", form->Label6, {2520, 1680, 255, 495}},
            {"Image2", form->Image2, {2480, 1710, 525, 540}},
            {"Label8", form->Label8, {2520, 1680, 255, 495}},
            {"Label2", form->Label2, {1620, 2450, 375, 285}},
            {"Label3", form->Label3, {2330, 2450, 375, 285}},
            {"Label7", form->Label7, {960, 4440, 1095, 495}},
            {"Check2", form->Check2, {3360, 1680, 1695, 255}},
            {"Combo1", form->Combo1, {360, 2400, 855, 300}},
            {"Text1", form->Text1, {1200, 2400, 375, 300}},
            {"Text2", form->Text2, {1850, 2400, 375, 300}},
            {"Option1", form->Option1, {480, 3070, 180, 180}},
            {"Option2", form->Option2, {1560, 3070, 180, 180}},
            {"Text3", form->Text3, {320, 3840, 2380, 310}},
            {"Combo2", form->Combo2, {1380, 3525, 1320, 285}},
            {"Text4", form->Text4, {3600, 2520, 1335, 270}},
        });
        const Form3* list = form->form3();
        wrong += test::misplaced({
            {"list Image1", list->Image1, {0, 0, 3000, 5250}},
            {"list row 1", list->rowLabel[0], {120, 420, 855, 300}},
            {"list row 2", list->rowLabel[1], {120, 820, 900, 270}},
            {"list row 3", list->rowLabel[2], {120, 1160, 855, 280}},
            {"list row 4", list->rowLabel[3], {120, 1520, 855, 280}},
            {"list row 5", list->rowLabel[4], {120, 1900, 855, 255}},
            {"list row 6", list->rowLabel[5], {120, 2260, 855, 255}},
            {"list row 7", list->rowLabel[6], {120, 2620, 855, 255}},
            {"list row 8", list->rowLabel[7], {120, 2970, 855, 255}},
            {"list row 9", list->rowLabel[8], {120, 3330, 855, 255}},
            {"list row 10", list->rowLabel[9], {120, 3680, 855, 255}},
            {"list Label1(0)", list->Label1[0], {1080, 480, 1860, 345}},
            {"list Label1(1)", list->Label1[1], {1080, 840, 1860, 345}},
            {"list Label1(9)", list->Label1[9], {1080, 3720, 1860, 345}},
            {"list Label2(0)", list->Label2[0], {1680, 480, 735, 255}},
            {"list Label2(9)", list->Label2[9], {1680, 3720, 735, 255}},
            {"list Label13", list->Label13, {120, 4440, 1335, 375}},
            {"list Label14", list->Label14, {1560, 4440, 1215, 375}},
        });
        form->mutlrksdkfflackd->trigger();
        const Form5* schedule = form->form5();
        QVERIFY(schedule);
        wrong += test::misplaced({
            {"schedule Label1", schedule->Label1, {1320, 120, 1095, 195}},
            {"schedule Label2(0)", schedule->Label2[0], {120, 360, 3735, 195}},
            {"schedule Label2(1)", schedule->Label2[1], {120, 600, 3735, 195}},
            {"schedule Label2(9)", schedule->Label2[9], {120, 2520, 3735, 195}},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

        // The windows: the main window centred at the size it is made at, then as tall as unfolded
        // or folded; the list and the splash. (The schedule window takes its picture's size.)
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(form->width(), px(2955));
        QCOMPARE(form->pos(), screen.topLeft() + QPoint((screen.width() - px(2955)) / 2, (screen.height() - px(5220)) / 2));
        QCOMPARE(form->height(), px(5600));
        form->Label6Click();
        QCOMPARE(form->height(), px(2500));
        QCOMPARE(list->size(), QSize(px(3000), px(5235)));
        form->Timer5Tick();
        QVERIFY(form->form6());
        QCOMPARE(form->form6()->size(), QSize(px(4515), px(2985)));
    }

    void exitAsksAndEndsAfterTheSound_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("byWindowManager");  // the main window closed with Alt+F4
        QTest::newRow("yes") << int(Dialogs::Answer::Yes) << false;
        QTest::newRow("no") << int(Dialogs::Answer::No) << false;
        QTest::newRow("closed, yes") << int(Dialogs::Answer::Yes) << true;
        QTest::newRow("closed, no") << int(Dialogs::Answer::No) << true;
    }

    void exitAsksAndEndsAfterTheSound()
    {
        QFETCH(int, answer);
        QFETCH(bool, byWindowManager);
        const bool yes = answer == int(Dialogs::Answer::Yes);
        fakes->assistant.calls.clear();
        fakes->sound.log.clear();
        fakes->dialogs.answers = {Dialogs::Answer(answer)};
        if (byWindowManager) {
            showForm();
            QVERIFY(!form->close());
            QVERIFY(form->isVisible());  // until the program ends
        } else {
            form->muend->trigger();
        }
        QCOMPARE(fakes->dialogs.messages.size(), size_t(1));
        const auto& box = fakes->dialogs.messages.front();
        QCOMPARE(box.text, QStringLiteral("종료하시겠습니까?"));
        QCOMPARE(box.title, QStringLiteral("종료"));
        QCOMPARE(box.buttons, Dialogs::Buttons::YesNo);
        QCOMPARE(box.icon, Dialogs::Icon::Error);
        QCOMPARE(form->Timer1->isEnabled(), yes);
        QCOMPARE(fakes->sound.logOf(QStringLiteral("midend")), yes ? QStringList{"play"} : QStringList{});
        QCOMPARE(fakes->assistant.requests(), yes ? (QStringList{"Stop", "Play:GetAttentionContinued"}) : QStringList{});
        QCOMPARE(fakes->programs.quits, 0);  // not before the delay
        if (yes) {
            form->Timer1Tick();
            QCOMPARE(fakes->programs.quits, 1);
        }
    }

    void handOverStartsTavomiAfterTheDelay()
    {
        fakes->assistant.calls.clear();
        form->muxkwk->trigger();
        QCOMPARE(fakes->assistant.requests(), (QStringList{"Stop", "Play:Alert", "Speak:타자프로그램을 실행합니다."}));
        QVERIFY(form->Timer2->isEnabled());
        QCOMPARE(form->Timer2->interval(), 2100);
        QVERIFY(fakes->programs.started.isEmpty());
        form->Timer2Tick();
        QCOMPARE(fakes->programs.started, QStringList{programPath(QStringLiteral("\\Tavomi.exe"))});
        QVERIFY(fakes->programs.started.front().startsWith(qEnvironmentVariable("SUITE_DIR")));
        QVERIFY(!form->Timer2->isEnabled());
        QCOMPARE(fakes->programs.quits, 1);
    }

    void openingGoesThroughTheSplash()
    {
        for (int visit = 1; visit <= 2; ++visit) {
            fakes->assistant.calls.clear();
            fakes->sound.log.clear();
            form->mutime->trigger();
            QCOMPARE(fakes->assistant.requests(),
                     (QStringList{"Stop", "Play:Alert", "Speak:일정관리 프로그램을 실행합니다."}));
            QVERIFY(form->Timer5->isEnabled());
            QVERIFY(!form->form6());
            form->Timer5Tick();
            QVERIFY(!form->Timer5->isEnabled());
            Form6* splash = form->form6();
            QVERIFY(splash && splash->isVisible());
            QCOMPARE(splash->Timer1->interval(), 2500);
            QTRY_COMPARE(fakes->sound.logOf(QStringLiteral("mid1")),
                         (QStringList{"file:" + dataPath(QStringLiteral("\\sound\\Start.wav")), "open", "play"}));
            // The second time the user closes the splash early: it hands over at once.
            if (visit == 1)
                splash->Timer1Tick();
            else
                QVERIFY(splash->close());
            QVERIFY(form->isVisible());  // and stays so on the second visit
            QTRY_VERIFY(!form->form6());  // unloaded
        }
    }

    void listAndScheduleWindowsCloseAsTheirWayOut()
    {
        // The list goes back to the main window, as its back hot-spot does.
        form->Label4Click();
        QVERIFY(form->form3()->isVisible());
        QVERIFY(form->form3()->close());
        QVERIFY(form->isVisible());
        // The schedule window unloads, its clock with it, and the menu builds it anew.
        form->mutlrksdkfflackd->trigger();
        QPointer<Form5> schedule = form->form5();
        QVERIFY(schedule && schedule->isVisible());
        QVERIFY(schedule->close());
        QTRY_VERIFY(!schedule);
        form->mutlrksdkfflackd->trigger();
        QVERIFY(form->form5() && form->form5()->isVisible());
    }

    void helpTourIssuesEveryRequestInOrder()
    {
        showForm();
        fakes->assistant.calls.clear();
        form->muhelp->trigger();
        QVERIFY(form->isVisible());
        QCOMPARE(fakes->assistant.requests(), QStringList{"Stop"} + HelpTour);
    }

    // The tour is asked for all at once and the character works through it. A menu choice
    // made while it is at the first step leaves the rest of the tour unsaid: only the choice's
    // own requests follow. Without a choice the whole tour is carried out.
    void menuChoiceDuringTheTourStopsIt_data()
    {
        QTest::addColumn<QString>("choice");  // the menu item's caption; none for no choice
        QTest::addColumn<QStringList>("followedBy");
        QTest::newRow("일정관리") << QStringLiteral("일정관리")
                              << QStringList{"Play:Alert", "Speak:일정관리 프로그램을 실행합니다."};
        QTest::newRow("타자") << QStringLiteral("타자") << QStringList{"Play:Alert", "Speak:타자프로그램을 실행합니다."};
        QTest::newRow("끝내기") << QStringLiteral("끝내기") << QStringList{"Play:GetAttentionContinued"};
        QTest::newRow("no choice") << QString() << HelpTour.mid(3);
    }

    void menuChoiceDuringTheTourStopsIt()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, followedBy);
        form.reset();  // this case needs a character with a queue
        QueuedAssistant agent;
        Services services{agent, fakes->sound, fakes->dialogs, fakes->clock, fakes->random, fakes->programs};
        Form1 window(services, QSize(1024, 768), test::plainScreen);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        agent.carryOut();  // the greeting
        agent.carriedOut.clear();

        window.muhelp->trigger();
        agent.carryOut(3);  // moved, pointed and said the first line
        QCOMPARE(agent.carriedOut, HelpTour.mid(0, 3));
        if (!choice.isEmpty()) {
            const QList<QAction*> items = window.Menu->actions();
            const auto item = std::find_if(items.begin(), items.end(),
                                           [&](const QAction* action) { return action->text() == choice; });
            QVERIFY(item != items.end());
            (*item)->trigger();
        }
        agent.carryOut();
        QCOMPARE(agent.carriedOut, HelpTour.mid(0, 3) + followedBy);
    }
};

QTEST_MAIN(TestKairelForm1)
#include "tst_kairel_form1.moc"
