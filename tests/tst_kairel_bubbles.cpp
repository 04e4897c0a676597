// Kairel's menu bubble and about bubble: where they stand, what their buttons do, and the
// about text read out once per run; both bubbles also on their own, without the main window.
#include "kairel/form1.h"
#include "kairel/form2.h"
#include "kairel/form4.h"
#include "places/kairel_places.h"
#include "shared/core/bubble/bubbleform.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/twips.h"
#include "tests/support/clicks.h"
#include "tests/support/fakes.h"
#include "tests/support/pinnedplaces.h"
#include "tests/tst_kairel_support.h"

#include <QtTest>
#include <memory>

using namespace suite;
using namespace suite::kairel;
using suite::test::click;
using Menu = suite::places::KairelMenu;
using About = suite::places::KairelAbout;

namespace {

// The main window as the menu bubble sees it: it notes what it was asked to do.
struct FakeMenuOwner : Form4::Owner {
    QStringList asked;
    void startTyping() override { asked << QStringLiteral("typing"); }
    void openSchedule() override { asked << QStringLiteral("schedule"); }
    void menuClosed() override { asked << QStringLiteral("closed"); }
};

}  // namespace

class TestKairelBubbles : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::FakeServices> fakes;
    std::unique_ptr<Form1> form;

    void ticks(Form2* about, int n)
    {
        for (int i = 0; i < n; ++i)
            about->Timer1Tick();
    }

private slots:
    void initTestCase() { setProgramFolder(qEnvironmentVariable("SUITE_DIR")); }

    void init()
    {
        fakes = std::make_unique<test::FakeServices>();
        form = std::make_unique<Form1>(fakes->services, QSize(1024, 768), test::plainScreen);
        // Form1 plays the greeting's "Alert" 100 ms after loading; stopped here, it cannot fall
        // among a bubble's own calls when a slow run (a sanitizer build) reaches a click that late.
        form->Timer3->setEnabled(false);
        fakes->assistant.calls.clear();
    }

    void cleanup()
    {
        form.reset();
        fakes.reset();
    }

    void menuBubbleStandsBesideTheHome()
    {
        Form4* bubble = form->form4();
        const QRect window = Menu::Window;
        QCOMPARE(bubble->size(), twipsRect(window).size());
        // Lower edge 150 twips below the top of the home, right edge 5 W twips right of its left.
        QCOMPARE(bubble->pos(), QPoint((876 * 15 + 640 - window.width()) / 15, (620 * 15 + 150 - window.height()) / 15));
        QCOMPARE(bubble->asBubbleForm1->quadrant(), 0);
        QCOMPARE(bubble->asBubbleForm1->backColor(), QColor(192, 192, 255));
        QCOMPARE(bubble->Label1->text(), QStringLiteral("케릭터에 마우스 오른쪽 버튼을 누르면 메뉴에서도 선택하실수 있습니다."));
        QCOMPARE(bubble->asAssisPopup1->text(), QStringLiteral("타자"));
        QCOMPARE(bubble->asAssisPopup2->text(), QStringLiteral("일정관리"));
        QCOMPARE(bubble->asAssisPopup3->text(), QStringLiteral("확인"));
        QCOMPARE(bubble->asAssisPopup4->text(), QStringLiteral("끝내기"));
    }

    void menuBubbleButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<bool>("handOver");
        QTest::addColumn<bool>("opening");
        QTest::newRow("타자") << 1 << QStringList{"Stop", "Play:Alert", "Speak:타자프로그램을 실행합니다."} << true << false;
        QTest::newRow("일정관리") << 2 << QStringList{"Stop", "Play:Alert", "Speak:일정관리 프로그램을 실행합니다."} << false
                              << true;
        QTest::newRow("확인") << 3 << QStringList{} << false << false;
        QTest::newRow("closed by the window manager, as 확인") << 0 << QStringList{} << false << false;
    }

    void menuBubbleButtons()
    {
        QFETCH(int, button);
        QFETCH(QStringList, requests);
        QFETCH(bool, handOver);
        QFETCH(bool, opening);
        Form4* bubble = form->form4();
        if (button == 0)
            QVERIFY(bubble->close());
        else
            click(std::array<QWidget*, 4>{bubble->asAssisPopup1, bubble->asAssisPopup2, bubble->asAssisPopup3,
                                          bubble->asAssisPopup4}[size_t(button - 1)]);
        QCOMPARE(fakes->assistant.requests(), requests);
        QCOMPARE(form->Timer2->isEnabled(), handOver);
        QCOMPARE(form->Timer5->isEnabled(), opening);
        QTRY_VERIFY(!form->form4());  // unloaded, for the rest of the run
        QVERIFY(fakes->dialogs.messages.empty());
    }

    void menuBubbleEndEndsAtOnceWithoutTheSound_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("quits");
        QTest::newRow("yes") << int(Dialogs::Answer::Yes) << 1;
        QTest::newRow("no") << int(Dialogs::Answer::No) << 0;
    }

    void menuBubbleEndEndsAtOnceWithoutTheSound()
    {
        QFETCH(int, answer);
        QFETCH(int, quits);
        fakes->sound.log.clear();
        fakes->dialogs.answers = {Dialogs::Answer(answer)};
        click(form->form4()->asAssisPopup4);
        QCOMPARE(fakes->dialogs.messages.size(), size_t(1));
        QCOMPARE(fakes->dialogs.messages.front().text, QStringLiteral("종료하시겠습니까?"));
        QCOMPARE(fakes->dialogs.messages.front().title, QStringLiteral("종료"));
        QCOMPARE(fakes->dialogs.messages.front().icon, Dialogs::Icon::Error);
        QCOMPARE(fakes->programs.quits, quits);
        QVERIFY(fakes->sound.log.isEmpty());
        QVERIFY(!form->Timer1->isEnabled());
        QVERIFY(form->form4());  // stays, whatever the answer
    }

    void aboutBubbleReadsItsTextOnce()
    {
        form->aksemsdl->trigger();
        Form2* about = form->form2();
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->asBubbleForm1->backColor(), QColor(192, 255, 192));
        QCOMPARE(about->pos(), QPoint((876 * 15 + 640 - About::Window.width()) / 15,
                                      (620 * 15 + 150 - About::Window.height()) / 15));
        const QStringList lines = about->Label1->text().split(QChar(10));
        QCOMPARE(lines.size(), 12);  // six lines: three breaks after the first, two after the next four
        QCOMPARE(lines.value(1), QString());
        QCOMPARE(lines.value(2), QString());
        QVERIFY(!lines.value(3).isEmpty());
        QVERIFY(!about->Label1->text().contains(QStringLiteral("홍")));  // the team, no person
        QCOMPARE(aboutLines().count(QChar(13)), 3 + 4 * 2);
        QCOMPARE(about->Timer1->interval(), 500);
        QVERIFY(about->Timer1->isEnabled());
        QCOMPARE(fakes->assistant.calls, (QStringList{"Stop", "BalloonStyle:0"}));

        fakes->assistant.calls.clear();
        ticks(about, 1);
        QCOMPARE(fakes->assistant.calls,
                 (QStringList{"Play:Read", "LanguageID:1042", "Speak:" + aboutKoreanSentence()}));
        fakes->assistant.calls.clear();
        ticks(about, 19);
        QVERIFY(fakes->assistant.calls.isEmpty());
        ticks(about, 1);  // tick 21
        QCOMPARE(fakes->assistant.calls, (QStringList{"LanguageID:1033", "Speak:" + aboutLatinSentence()}));
        for (QChar c : aboutLatinSentence())
            QVERIFY(c.unicode() < 128);
        fakes->assistant.calls.clear();
        ticks(about, 12);  // tick 33
        QCOMPARE(fakes->assistant.calls, (QStringList{"Play:Alert", "LanguageID:1042"}));
        QVERIFY(!about->Timer1->isEnabled());
        QCOMPARE(about->aboutTick, quint8(0));

        // "확 인" hides it; showing it again brings no speech.
        fakes->assistant.calls.clear();
        click(about->asAssisPopup1);
        QCOMPARE(fakes->assistant.calls, (QStringList{"Stop", "Play:Alert", "LanguageID:1042"}));
        QVERIFY(!about->isVisible());
        form->aksemsdl->trigger();
        QCOMPARE(form->form2(), about);
        QVERIFY(about->isVisible());
        QVERIFY(!about->Timer1->isEnabled());
    }

    void confirmingEarlyStopsTheSpeech()
    {
        form->aksemsdl->trigger();
        Form2* about = form->form2();
        ticks(about, 1);
        fakes->assistant.calls.clear();
        about->asAssisPopup1Click();
        QCOMPARE(fakes->assistant.calls.value(0), QStringLiteral("Stop"));
        QVERIFY(!about->Timer1->isEnabled());
        // Closed from the window manager mid-reading, it does what "확 인" does.
        form->aksemsdl->trigger();
        about->Timer1->setEnabled(true);
        fakes->assistant.calls.clear();
        QVERIFY(about->close());
        QCOMPARE(fakes->assistant.calls, (QStringList{"Stop", "Play:Alert", "LanguageID:1042"}));
        QVERIFY(!about->Timer1->isEnabled());
        form->aksemsdl->trigger();
        QVERIFY(!about->Timer1->isEnabled());
    }

    // The menu bubble built alone: "끝내기" answered no leaves it; a choice goes to its owner
    // and unloads it.
    void menuBubbleStandsAlone_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("asked");
        QTest::newRow("타자") << 1 << QStringLiteral("typing");
        QTest::newRow("일정관리") << 2 << QStringLiteral("schedule");
        QTest::newRow("확인") << 3 << QStringLiteral("closed");
    }

    void menuBubbleStandsAlone()
    {
        QFETCH(int, button);
        QFETCH(QString, asked);
        test::FakeAssistant agent;
        test::FakeDialogs dialogs;
        test::FakePrograms programs;
        FakeMenuOwner owner;
        QPointer<Form4> bubble = new Form4(owner, dialogs, programs);
        bubble->showBeside(agent, {876, 620}, QSize(1024, 768));

        dialogs.answers = {Dialogs::Answer::No};
        click(bubble->asAssisPopup4);
        QCOMPARE(dialogs.messages.size(), size_t(1));
        QCOMPARE(programs.quits, 0);
        QVERIFY(bubble && bubble->isVisible());

        click(button == 1 ? bubble->asAssisPopup1 : button == 2 ? bubble->asAssisPopup2 : bubble->asAssisPopup3);
        QCOMPARE(owner.asked, QStringList{asked});
        QTRY_VERIFY(!bubble);
        QCOMPARE(programs.quits, 0);
    }

    // The about bubble built alone with only a character: it reads its first line, and "확 인"
    // ends the reading and hides it.
    void aboutBubbleStandsAlone()
    {
        test::FakeAssistant agent;
        Form2 about(agent);
        about.showBeside(agent, {876, 620}, QSize(1024, 768));
        QVERIFY(about.isVisible());
        agent.calls.clear();
        about.Timer1Tick();
        QCOMPARE(agent.calls, (QStringList{"Play:Read", "LanguageID:1042", "Speak:" + aboutKoreanSentence()}));
        agent.calls.clear();
        click(about.asAssisPopup1);
        QCOMPARE(agent.calls, (QStringList{"Stop", "Play:Alert", "LanguageID:1042"}));
        QVERIFY(!about.isVisible());
        QVERIFY(!about.Timer1->isEnabled());
    }

    void aboutBubbleCentredWhileTheCharacterIsHidden()
    {
        fakes->assistant.visible = false;
        form->aksemsdl->trigger();
        Form2* about = form->form2();
        QCOMPARE(about->pos(), QPoint((15360 - About::Window.width()) / 2 / 15, (11520 - About::Window.height()) / 2 / 15));
    }

    // The one place the two bubbles' layouts are held to the system's own numbers, in twips;
    // everything else reads them by name.
    void controlsStandWhereTheSystemPutsThem()
    {
        const Form4* menu = form->form4();
        form->aksemsdl->trigger();
        const Form2* about = form->form2();
        QVERIFY(menu && about);
        const QString wrong = test::misplaced({
            {"menu asBubbleForm1", menu->asBubbleForm1, {0, 0, 2655, 2295}},
            {"menu asAssisPopup1", menu->asAssisPopup1, {120, 720, 1215, 375}},
            {"menu asAssisPopup2", menu->asAssisPopup2, {120, 1320, 1215, 375}},
            {"menu asAssisPopup3", menu->asAssisPopup3, {1440, 720, 1095, 375}},
            {"menu asAssisPopup4", menu->asAssisPopup4, {1440, 1320, 1095, 375}},
            {"about asBubbleForm1", about->asBubbleForm1, {0, 0, 5055, 3375}},
            {"about asAssisPopup1", about->asAssisPopup1, {3120, 2400, 1335, 495}},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(about->Label1->pos(), QPoint(px(360), px(120)));  // as large as its text
        QCOMPARE(menu->size(), QSize(px(2655), px(2310)));
        QCOMPARE(about->size(), QSize(px(5085), px(3405)));
    }
};

QTEST_MAIN(TestKairelBubbles)
#include "tst_kairel_bubbles.moc"
