// The main menu's option panel, the character's menu and the help bubble, as a user meets them:
// choosing a track, music off and on, effects off, right-clicking the character, the hand-over
// to the clock program and the confirmed exit.
#include "places/bubbles_places.h"
#include "places/drills_places.h"
#include "places/menu_places.h"
#include "shared/core/bubble/bubbleform.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/twips.h"
#include "tavomi/menu/mumain.h"
#include "tavomi/menu/screens.h"
#include "tavomi/screen/modescreen.h"
#include "tests/support/clicks.h"
#include "tests/support/fakes.h"
#include "tests/support/pinnedplaces.h"
#include "tests/support/shownmenu.h"

#include <QtTest>
#include <memory>

using namespace suite;
using namespace suite::tavomi;
using suite::test::click;
using suite::test::clickAt;
using suite::test::centreOf;
using Bubble = suite::places::Form12;

namespace {

// A character that cannot be shown (no display for it): it stays hidden whatever it is asked.
struct UnshownAssistant : test::FakeAssistant {
    void show() override { calls << QStringLiteral("Show"); }
};

}  // namespace

class TestCharacterMenu : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::FakeServices> fakes;
    std::unique_ptr<mumain> menu;

    void openOptions() { clickAt(menu.get(), centreOf(places::Mumain::Label10)); }
    QStringList said() const { return fakes->assistant.requests(); }

private slots:
    void initTestCase() { setProgramFolder(qEnvironmentVariable("SUITE_DIR")); }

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

    void loadStartsTheFirstTrackAndItsRepeatTimers()
    {
        QCOMPARE(fakes->sound.logOf("mid2"),
                 (QStringList{"close", "file:" + dataPath("\\sound\\Toheart.mid"), "open", "play"}));
        for (int n = 2; n <= 9; ++n) {
            QVERIFY(menu->Timer[size_t(n)]->isEnabled());
            QCOMPARE(menu->Timer[size_t(n)]->interval(), 1000);
        }
    }

    // Entry 5 of the panel: the playing track stops, "12.mid" starts, entry 1 is unticked, and
    // its own timer starts it over a minute later.
    void choosingEntryFive()
    {
        openOptions();
        fakes->sound.log.clear();
        click(menu->Check[7]);
        QCOMPARE(fakes->sound.logOf("mid2"), QStringList{"close"});
        QCOMPARE(fakes->sound.logOf("mid7"), (QStringList{"file:" + dataPath("\\sound\\12.mid"), "open", "play"}));
        for (size_t box = 3; box <= 10; ++box)
            QCOMPARE(menu->Check[box]->isChecked(), box == 7);

        fakes->sound.log.clear();
        for (int second = 0; second < 60; ++second)
            for (int n = 2; n <= 9; ++n)
                emit menu->Timer[size_t(n)]->tick();
        QCOMPARE(fakes->sound.log, (QStringList{"mid7:close", "mid7:open", "mid7:play"}));
    }

    void musicOffGreysTheBoxesAndOnBringsThemBack()
    {
        openOptions();
        fakes->sound.log.clear();
        click(menu->Check[2]);
        QCOMPARE(fakes->sound.log.filter(":close").size(), 8);
        for (size_t box = 3; box <= 10; ++box)
            QVERIFY(!menu->Check[box]->isEnabled());
        click(menu->Check[5]);  // greyed: a click changes nothing
        QVERIFY(!menu->Check[5]->isChecked());

        click(menu->Check[2]);
        QCOMPARE(menu->music().musicState(), 1);
        for (size_t box = 3; box <= 10; ++box)
            QVERIFY(menu->Check[box]->isEnabled());
        QVERIFY(menu->Check[3]->isChecked());
    }

    // Effects off silences the guarded speech ("h", the key drill's note) but not the hand-over.
    void effectsOffSilencesGuardedSpeechOnly()
    {
        openOptions();
        click(menu->Check[1]);
        QVERIFY(!menu->effectsOn());
        QVERIFY(!menu->Option12->isChecked());
        QVERIFY(!menu->Option13->isChecked());
        clickAt(menu.get(), centreOf(places::Mumain::Label1));  // the panel's "Back ->"
        fakes->assistant.calls.clear();

        clickAt(menu.get(), centreOf(places::Mumain::Label12));  // "h"
        menu->openScreen(Screen::Form6);
        QCOMPARE(said().filter("Speak:"), QStringList());

        click(menu->form12()->asAssisPopup1);  // "메인"
        QCOMPARE(said(), (QStringList{"Stop", "Speak:메인프로그램을 실행합니다."}));

        openOptions();
        click(menu->Check[1]);
        QVERIFY(menu->effectsOn());
        QVERIFY(menu->Option12->isChecked());
    }

    // The menu's first item says what it will do now; only the right button opens the menu.
    void rightClickOpensTheMenuWithItsCaptions()
    {
        Form2* form2 = menu->form2();
        emit fakes->assistant.characterClick(1, 0, 300, 200);
        QVERIFY(!form2->Menu->isVisible());

        emit fakes->assistant.characterClick(2, 0, 300, 200);
        QTRY_VERIFY(form2->Menu->isVisible());
        QCOMPARE(form2->muhideshow->text(), QStringLiteral("숨기"));
        QCOMPARE(form2->mumenu->text(), QStringLiteral("메인"));
        QCOMPARE(form2->mumenu->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
        QCOMPARE(form2->muend->text(), QStringLiteral("종료하기"));
        QCOMPARE(form2->muend->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
        QCOMPARE(form2->Menu->pos(), QPoint(300, 200));

        form2->muhideshow->trigger();
        QVERIFY(!fakes->assistant.isVisible());
        form2->Menu->hide();
        emit fakes->assistant.characterClick(2, 0, 10, 10);
        QCOMPARE(form2->muhideshow->text(), QStringLiteral("보이기"));
        form2->muhideshow->trigger();
        QVERIFY(fakes->assistant.isVisible());
        form2->Menu->hide();
    }

    // From the menu or the bubble: announced, and 2.1 s later the clock starts and this ends.
    void handOverStartsTheClockAfterItsPause_data()
    {
        QTest::addColumn<bool>("fromBubble");
        QTest::newRow("menu") << false;
        QTest::newRow("bubble") << true;
    }

    void handOverStartsTheClockAfterItsPause()
    {
        QFETCH(bool, fromBubble);
        fakes->assistant.calls.clear();
        if (fromBubble)
            click(menu->form12()->asAssisPopup1);
        else
            menu->form2()->mumenu->trigger();
        QCOMPARE(said(), (QStringList{"Stop", "Speak:메인프로그램을 실행합니다."}));
        FormTimer* pause = menu->form2()->Timer1;
        QVERIFY(pause->isEnabled());
        QCOMPARE(pause->interval(), 2100);
        QVERIFY(fakes->programs.started.isEmpty());

        emit pause->tick();
        QCOMPARE(fakes->programs.started, QStringList{programPath("\\Kairel.exe")});
        QVERIFY(fakes->programs.started.first().endsWith("/Kairel"));
        QCOMPARE(fakes->programs.quits, 1);
        QVERIFY(!pause->isEnabled());
    }

    void confirmedExit_data()
    {
        QTest::addColumn<bool>("fromBubble");
        QTest::addColumn<int>("answer");
        QTest::newRow("menu, yes") << false << int(Dialogs::Answer::Yes);
        QTest::newRow("menu, no") << false << int(Dialogs::Answer::No);
        QTest::newRow("bubble, yes") << true << int(Dialogs::Answer::Yes);
        QTest::newRow("bubble, no") << true << int(Dialogs::Answer::No);
    }

    // Yes: the attention animation, and the exit timer ends the program 1.25 s later without
    // starting the clock. No: the program goes on, the character silenced.
    void confirmedExit()
    {
        QFETCH(bool, fromBubble);
        QFETCH(int, answer);
        const bool yes = Dialogs::Answer(answer) == Dialogs::Answer::Yes;
        fakes->assistant.calls.clear();
        fakes->dialogs.answers = {Dialogs::Answer(answer)};
        if (fromBubble)
            click(menu->form12()->asAssisPopup3);
        else
            menu->form2()->muend->trigger();
        QCOMPARE(fakes->dialogs.messages.size(), size_t(1));
        QCOMPARE(fakes->dialogs.messages.front().text, QStringLiteral("종료하시겠습니까?"));
        QCOMPARE(fakes->dialogs.messages.front().title, QStringLiteral("종료"));
        QCOMPARE(fakes->dialogs.messages.front().buttons, Dialogs::Buttons::YesNo);
        QCOMPARE(fakes->dialogs.messages.front().icon, Dialogs::Icon::Error);
        const QStringList expected = yes ? QStringList{"Stop", "Play:GetAttentionContinued"} : QStringList{"Stop"};
        QCOMPARE(said(), expected);
        QCOMPARE(menu->exitTimer()->isEnabled(), yes);
        QCOMPARE(fakes->programs.quits, 0);
        if (yes) {
            emit menu->exitTimer()->tick();
            QCOMPARE(fakes->programs.quits, 1);
        }
        QVERIFY(fakes->programs.started.isEmpty());
    }

    void bubbleStandsBesideTheHomeWithItsLine()
    {
        Form12* bubble = menu->form12();
        QVERIFY(bubble->isVisible());
        const QSize window = Bubble::Window.size();
        QCOMPARE(bubble->pos(), QPoint((876 * 15 + 640 - window.width()) / 15, (620 * 15 + 150 - window.height()) / 15));
        QCOMPARE(bubble->asBubbleForm1->quadrant(), 0);
        QCOMPARE(bubble->asBubbleForm1->backColor(), QColor(255, 255, 192));
        QCOMPARE(bubble->Label1->text(),
                 QStringLiteral("케릭터에 마우스 오른쪽 버튼을 누르면 메뉴에서도 선택하실수 있습니다."));
        QCOMPARE(bubble->Label1->palette().color(QPalette::WindowText), QColor(255, 0, 255));
        QCOMPARE(bubble->asAssisPopup1->text(), QStringLiteral("메인"));
        QCOMPARE(bubble->asAssisPopup2->text(), QStringLiteral("확인"));
        QCOMPARE(bubble->asAssisPopup3->text(), QStringLiteral("종료"));
        QVERIFY(fakes->assistant.calls.contains("BalloonStyle:0"));
    }

    // The bubble is always on top: it waits while a mode is in front, so it never hides the
    // mode's own hot-spots, and comes back with the menu.
    void bubbleWaitsWhileAModeIsInFront()
    {
        menu->openScreen(Screen::Form3);
        QVERIFY(!menu->form12()->isVisible());
        clickAt(static_cast<QWidget*>(menu->openedScreen(Screen::Form3)), centreOf(places::Form3::Back));  // "Back ->"
        QTRY_VERIFY(!menu->openedScreen(Screen::Form3));
        QVERIFY(menu->form12()->isVisible());
    }

    void confirmRemovesTheBubbleForTheRun()
    {
        click(menu->form12()->asAssisPopup2);
        QTRY_VERIFY(!menu->form12());
        QVERIFY(fakes->assistant.requests().isEmpty());
        // The character's menu is still there.
        emit fakes->assistant.characterClick(2, 0, 50, 50);
        QTRY_VERIFY(menu->form2()->Menu->isVisible());
        menu->form2()->Menu->hide();
    }

    void bubbleCentredWhileTheCharacterCannotBeShown()
    {
        menu.reset();
        UnshownAssistant hidden;
        Services services{hidden, fakes->sound, fakes->dialogs, fakes->clock, fakes->random, fakes->programs};
        mumain alone(services, createScreen, QSize(1024, 768));
        Form12* bubble = alone.form12();
        const QSize window = Bubble::Window.size();
        QCOMPARE(bubble->pos(), QPoint((15 * 1024 - window.width()) / 2 / 15, (15 * 768 - window.height()) / 2 / 15));
        QCOMPARE(bubble->asBubbleForm1->quadrant(), 0);
    }

    // The one place the bubble's layout is held to the system's own numbers, in twips.
    void controlsStandWhereTheSystemPutsThem()
    {
        Form12* bubble = menu->form12();
        QCOMPARE(bubble->size(), QSize(px(2445), px(1995)));
        const QString wrong = test::misplaced({
            {"asBubbleForm1", bubble->asBubbleForm1, {0, 0, 2415, 2055}},
            {"asAssisPopup1", bubble->asAssisPopup1, {600, 720, 1215, 375}},
            {"asAssisPopup2", bubble->asAssisPopup2, {120, 1200, 975, 375}},
            {"asAssisPopup3", bubble->asAssisPopup3, {1320, 1200, 975, 375}},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

QTEST_MAIN(TestCharacterMenu)
#include "tst_charactermenu.moc"
