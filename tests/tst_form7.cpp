// War driven as a player would: opened from the main menu, words typed into its box, the
// seventeen timers ticked by hand with a scripted random generator, and the end boxes answered by
// script. The program folder is a temporary one with a short word list of our own.
#include "places/menu_places.h"
#include "places/war_places.h"
#include "shared/core/captionlabel.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/twips.h"
#include "tavomi/menu/mumain.h"
#include "tavomi/menu/screens.h"
#include "tavomi/war/form7.h"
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
using Places = suite::places::Form7;

namespace {

// The fixture list, 6 words of 200 positions, and the two-set keys that type them.
const QStringList Words{u"안녕"_qs, u"하늘"_qs, u"컴퓨터"_qs, u"대한민국"_qs, u"바다"_qs, u"나무"_qs};
const QStringList Keys{"dkssud", "gksmf", "zjavbxj", "eogksalsrnr", "qkek", "skan"};
const QString WordFile = u"txt/타자글.txt"_qs;

const QString Started = u"동과 서의 전쟁이 시작되었습니다. 적을 전멸시키는게 목적입니다. 행운을 빌겠습니다."_qs;
const QString ResetMessage = u"전쟁이 다시 발발하려고 합니다"_qs;

}  // namespace

class TestWar : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    std::unique_ptr<test::FakeServices> fakes;
    std::unique_ptr<mumain> menu;
    Form7* form = nullptr;

    // The random draws the game will ask for, in order.
    void drawWord(int position) { fakes->random.values.push_back((position - 0.5) / 200); }
    void unitSlot(int slot) { fakes->random.values.push_back((slot + 0.5) / 12); }
    void enemySlot(int slot) { fakes->random.values.push_back((slot + 0.5) / 2); }

    // Opens the war from the menu; its load draws the word at this position.
    void open(int firstWord = 1)
    {
        drawWord(firstWord);
        clickAt(menu.get(), centreOf(places::Mumain::Label7));
        form = qobject_cast<Form7*>(menu->openedScreen(Screen::Form7));
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        for (int n = 1; n <= 17; ++n)
            form->Timer[static_cast<size_t>(n)]->setInterval(0);  // the test ticks them itself
        QVERIFY(fakes->random.values.empty());
    }
    void clickGo() { clickAt(form, centreOf(Places::Label14)); }
    void clickReset() { clickAt(form, centreOf(Places::Label15)); }

    void type(const QString& keys) { QTest::keyClicks(form->Text1, keys); }
    void enter() { QTest::keyClick(form->Text1, Qt::Key_Return); }
    void space() { QTest::keyClick(form->Text1, Qt::Key_Space); }

    // Types the word shown (its list position given) and sends it with Space: a soldier in this
    // slot, and the word at next comes up.
    void typeRight(int word, int slot, int next)
    {
        unitSlot(slot);
        drawWord(next);
        type(Keys[word - 1]);
        space();
        QCOMPARE(form->Label6->text(), u"맞았다"_qs);
        QCOMPARE(form->Label2->text(), Words[next - 1]);
    }

    // A wrong answer of this many characters (pasted into the box) brings its reinforcements to
    // the line.
    void reinforce(int characters)
    {
        form->Text1->setText(QString(characters, u'x'));
        enemySlot(0);
        drawWord(1);
        enter();
        form->enemyTick(0);
        form->enemyTick(0);
    }

    int gameTimersOn() const
    {
        int on = 0;
        for (int n = 1; n <= 16; ++n)
            on += form->Timer[static_cast<size_t>(n)]->isEnabled();
        return on;
    }
    // The front line's place on screen, in pixels.
    int lineX() const { return form->Shape1->x(); }
    QStringList spoken() const { return fakes->assistant.spoken(); }
    // Marches a slot until its soldier hits; the number of marches it took.
    int marchUntilHit(int slot)
    {
        const int before = form->Label5->text().toInt();
        for (int n = 1; n <= 20; ++n) {
            form->unitTick(slot);
            if (form->Label5->text().toInt() != before || form->round().unit(slot).text.isEmpty())
                return n;
        }
        return -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(test::placeWordList(QStringLiteral(WAR_FIXTURES "/words.txt"), folder.path()));
        setProgramFolder(folder.path());
    }

    void init()
    {
        fakes = std::make_unique<test::FakeServices>();
        menu = test::shownMenu(*fakes);
        QVERIFY(menu);
        fakes->assistant.calls.clear();
    }

    void cleanup()
    {
        form = nullptr;
        menu.reset();
        fakes.reset();
    }

    void opensIdle()
    {
        open(2);
        QCOMPARE(form->windowTitle(), u"전쟁"_qs);
        QCOMPARE(form->size(), QSize(700, 400));
        QCOMPARE(fakes->random.seeds, 0);
        QCOMPARE(form->Label2->text(), u"하늘"_qs);
        QVERIFY(!form->Label2->isVisible());
        QCOMPARE(form->Label5->text(), QStringLiteral("0"));
        QCOMPARE(gameTimersOn(), 0);
        QVERIFY(form->Timer[17]->isEnabled());
        QVERIFY(!form->Label12->isVisible());
        for (const QLabel* enemy : form->Label13)
            QVERIFY(!enemy->isVisible());
        QCOMPARE(form->Shape1->geometry(), QRect(72, 0, 9, 249));
        QCOMPARE(fakes->sound.logOf(QStringLiteral("mid11")),
                 (QStringList{QStringLiteral("file:") + dataPath(u"\\sound\\THEME MI.wav"_qs), u"open"_qs}));
        QCOMPARE(fakes->sound.logOf(QStringLiteral("mid12")),
                 (QStringList{QStringLiteral("file:") + dataPath(u"\\sound\\THEME AS.wav"_qs), u"open"_qs}));
        QVERIFY(form->Check1->isChecked());
        QVERIFY(!form->Check2->isChecked());
        QVERIFY(form->Option2->isChecked());
        QVERIFY(form->Text1->hangulMode());
        QVERIFY(fakes->assistant.requests().isEmpty());
    }

    void goStartsTheWarAndLocksTheSettings()
    {
        open();
        form->Timer17Tick();
        QVERIFY(form->Label14->isVisible());
        QVERIFY(form->Option1->isEnabled());
        clickGo();
        QCOMPARE(gameTimersOn(), 16);
        for (QLabel* shown : {form->Label2, form->Label8, form->Label6, form->Label12, form->Label5})
            QVERIFY(shown->isVisible());
        QCOMPARE(form->Label11->text(), Started);
        QCOMPARE(spoken(), QStringList{u"안녕"_qs});  // the word; the messages are not spoken
        QVERIFY(form->Text1->hasFocus());

        form->Timer17Tick();
        QVERIFY(!form->Label14->isVisible());
        for (QWidget* setting : std::initializer_list<QWidget*>{form->Check1, form->Check2, form->Option1,
                                                                form->Option2, form->Option3})
            QVERIFY(!setting->isEnabled());
        QTest::mouseClick(form->Option3, Qt::LeftButton);
        QVERIFY(form->Option2->isChecked());
        form->Timer14Tick();
        QCOMPARE(form->Label12->text(), QStringLiteral("1080"));
    }

    // A correct word becomes a soldier that comes into sight on its second march and hits on its
    // ninth, pushing the line left by 80 twips a character and scoring as much.
    void correctWordMarchesAndHits()
    {
        open();
        clickGo();
        form->Timer1Tick();  // samples the word's two characters
        typeRight(1, 5, 3);
        QCOMPARE(form->Label8->text(), u"안녕"_qs);
        QCOMPARE(form->Text1->text(), QStringLiteral(" "));  // the Space stays in the box
        QCOMPARE(form->Label1[5]->text(), u"안녕"_qs);
        QCOMPARE(spoken().last(), u"컴퓨터"_qs);

        for (int n = 1; n <= 8; ++n) {
            form->unitTick(5);
            QCOMPARE(form->Label1[5]->x(), px(8400 - 800 * n));
            QCOMPARE(form->Label1[5]->isVisible(), n >= 2);
        }
        QCOMPARE(form->Label5->text(), QStringLiteral("0"));
        form->unitTick(5);
        QCOMPARE(form->Label5->text(), QStringLiteral("160"));
        QCOMPARE(form->lineLeft(), 920);
        QCOMPARE(lineX(), px(920));
        QCOMPARE(fakes->sound.logOf(QStringLiteral("mid11")).mid(2), (QStringList{"prev", "play"}));
        QCOMPARE(form->Label11->text(), u"적군의 병사를 160 명 만큼 손실시켰습니다"_qs);
        QVERIFY(form->Label1[5]->text().isEmpty());
        form->Timer14Tick();
        QCOMPARE(form->Label12->text(), QStringLiteral("920"));
        QVERIFY(fakes->random.values.empty());
    }

    // A wrong answer becomes an enemy soldier carrying the box as it was; on its second march it
    // reaches the line, which moves twice the number of reinforcements named.
    void wrongAnswerBringsReinforcements_data()
    {
        QTest::addColumn<bool>("afterSpace");  // the last answer ended with Space, leaving a blank
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("emptyEnterAfter");
        QTest::addColumn<QString>("carried");
        QTest::addColumn<int>("reinforcement");
        QTest::newRow("three characters after a blank") << true << u"rkskek"_qs << false << u" 가나다"_qs << 160;
        QTest::newRow("a lone blank") << true << QString() << false << u" "_qs << 40;
        QTest::newRow("Enter on an empty box since") << false << u"rkskek"_qs << true << u"가나다"_qs << 0;
    }

    void wrongAnswerBringsReinforcements()
    {
        QFETCH(bool, afterSpace);
        QFETCH(QString, keys);
        QFETCH(bool, emptyEnterAfter);
        QFETCH(QString, carried);
        QFETCH(int, reinforcement);
        open();
        clickGo();
        if (afterSpace)
            typeRight(1, 0, 2);
        const QString word = form->Label2->text();
        enemySlot(1);
        drawWord(5);
        type(keys);
        afterSpace ? space() : enter();
        QCOMPARE(form->Label6->text(), u"틀렸다"_qs);
        QCOMPARE(form->Label8->text(), carried);
        QCOMPARE(form->Label13[1]->text(), carried);
        QVERIFY(word != form->Label2->text());
        QCOMPARE(form->Label2->text(), u"바다"_qs);
        if (emptyEnterAfter) {
            enter();
            QCOMPARE(form->Label8->text(), QString());
            QCOMPARE(form->Label2->text(), u"바다"_qs);  // the word stays
            QCOMPARE(form->Label6->text(), u"틀렸다"_qs);
        }

        form->enemyTick(1);
        QVERIFY(form->Label13[1]->isVisible());
        QCOMPARE(form->Label13[1]->x(), px(400));
        QCOMPARE(form->Label5->text(), QStringLiteral("0"));
        form->enemyTick(1);
        QCOMPARE(form->lineLeft(), 1080 + 2 * reinforcement);
        QCOMPARE(form->Label5->text(), QString::number(-reinforcement));
        QCOMPARE(form->Label11->text(), u"적군에서 %1명의 원군이 도착했습니다"_qs.arg(reinforcement));
        QCOMPARE(fakes->sound.logOf(QStringLiteral("mid12")).mid(2), (QStringList{"prev", "play"}));
        QVERIFY(form->Label13[1]->text().isEmpty());
        QVERIFY(fakes->random.values.empty());
    }

    void speechFollowsTheBoxes_data()
    {
        QTest::addColumn<int>("clicks");  // on Check2: 1 checks it (unchecking Check1), 2 leaves both clear
        QTest::addColumn<bool>("effects");
        QTest::addColumn<bool>("words");
        QTest::addColumn<bool>("messages");
        QTest::newRow("words, as the war opens") << 0 << true << true << false;
        QTest::newRow("messages") << 1 << true << false << true;
        QTest::newRow("neither") << 2 << true << false << false;
        QTest::newRow("words, effects off") << 0 << false << false << false;
        QTest::newRow("messages, effects off") << 1 << false << false << false;
    }

    void speechFollowsTheBoxes()
    {
        QFETCH(int, clicks);
        QFETCH(bool, effects);
        QFETCH(bool, words);
        QFETCH(bool, messages);
        (effects ? menu->Option12 : menu->Option13)->setChecked(true);
        open();
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(form->Check2, Qt::LeftButton);
        QCOMPARE(form->Check1->isChecked(), clicks == 0);
        QCOMPARE(form->Check2->isChecked(), clicks == 1);

        clickGo();
        typeRight(1, 0, 2);
        clickReset();
        clickReset();  // the same message again is not spoken again
        QStringList expected;
        if (messages)
            expected << Started;
        if (words)
            expected << u"안녕"_qs << u"하늘"_qs;
        if (messages)
            expected << ResetMessage;
        QCOMPARE(spoken(), expected);
    }

    void speechBoxesExcludeEachOther()
    {
        open();
        QTest::mouseClick(form->Check2, Qt::LeftButton);
        QVERIFY(form->Check2->isChecked() && !form->Check1->isChecked());
        QTest::mouseClick(form->Check1, Qt::LeftButton);
        QVERIFY(form->Check1->isChecked() && !form->Check2->isChecked());
        QTest::mouseClick(form->Check1, Qt::LeftButton);
        QVERIFY(!form->Check1->isChecked() && !form->Check2->isChecked());
    }

    // The line reaches 8200: the war stands still behind two boxes, the character is sad, and
    // the field is cleared with the line at 840.
    void lostWar()
    {
        open();
        clickGo();
        form->Timer1Tick();
        typeRight(1, 2, 1);
        QCOMPARE(marchUntilHit(2), 9);  // 160 scored, the line at 920
        reinforce(93);
        QCOMPARE(form->lineLeft(), 920 + 2 * 40 * 93);  // 8360
        QCOMPARE(form->Label5->text(), QString::number(160 - 40 * 93));
        const QPoint enemyAt = form->Label13[0]->pos();
        fakes->random.values.push_back(0.5);  // the line creeps 10 on this tick

        bool stillBehindTheBoxes = true;
        fakes->dialogs.whileOpen = [&] {
            stillBehindTheBoxes = stillBehindTheBoxes && gameTimersOn() == 0;
            form->Timer1Tick();
            form->unitTick(2);
            form->enemyTick(0);
            stillBehindTheBoxes = stillBehindTheBoxes && form->lineLeft() == 8370 && lineX() == px(8370)
                                  && form->Label13[0]->pos() == enemyAt;
        };
        fakes->assistant.calls.clear();
        form->Timer1Tick();
        QVERIFY(stillBehindTheBoxes);
        QCOMPARE(fakes->dialogs.messages.size(), size_t(2));
        QCOMPARE(fakes->dialogs.messages[0].text, u"전쟁이 끝났습니다"_qs);
        QCOMPARE(fakes->dialogs.messages[1].text,
                 u"당신은 잘 싸워 주었지만 전쟁에서는 패하고 말았습니다.\r\r당신은 적군에게 -3560 만큼의 피해를 입혔습니다"_qs);
        for (const auto& shown : fakes->dialogs.messages) {
            QCOMPARE(shown.title, QStringLiteral("Tavomi"));
            QCOMPARE(shown.buttons, Dialogs::Buttons::Ok);
        }
        QCOMPARE(fakes->assistant.requests(), QStringList{"Play:Sad"});

        QCOMPARE(form->Label5->text(), QStringLiteral("0"));
        QVERIFY(!form->Label2->isVisible());
        QCOMPARE(form->Label11->text(), u"당신은 전쟁에서 패배하였습니다"_qs);
        QCOMPARE(form->lineLeft(), 840);
        QCOMPARE(lineX(), px(840));
        QVERIFY(form->Label12->text().isEmpty());
        QVERIFY(form->Text1->text().isEmpty());
        QCOMPARE(form->Label13[0]->x(), 0);
        QCOMPARE(gameTimersOn(), 0);
        form->Timer17Tick();
        QVERIFY(form->Label14->isVisible());
        QVERIFY(form->Option1->isEnabled());
    }

    // The line reaches 0: the field is cleared first, then the character congratulates behind the
    // box that quotes the score.
    void wonWar()
    {
        open(4);
        clickGo();
        form->Timer1Tick();  // 대한민국: 320 a hit
        for (int hit = 0; hit < 4; ++hit) {
            typeRight(4, hit % 2, 4);
            QVERIFY(marchUntilHit(hit % 2) > 0);
        }
        QCOMPARE(form->lineLeft(), 1080 - 4 * 320);
        QCOMPARE(form->Label5->text(), QStringLiteral("1280"));

        QString scoreBehindTheBox;
        int lineBehindTheBox = 0;
        fakes->dialogs.whileOpen = [&] {
            scoreBehindTheBox = form->Label5->text();
            lineBehindTheBox = form->lineLeft();
        };
        fakes->assistant.calls.clear();
        form->Timer1Tick();
        QCOMPARE(fakes->dialogs.messages.size(), size_t(1));
        QCOMPARE(fakes->dialogs.messages[0].text,
                 u"축하합니다. 당신은 전쟁에서 승리하였습니다\r\r당신은 1280명의 군사로 승리하셨습니다"_qs);
        QCOMPARE(fakes->dialogs.messages[0].title, QStringLiteral("Tavomi"));
        QCOMPARE(fakes->assistant.requests(), (QStringList{"Stop", "Play:Congratulate"}));
        QCOMPARE(lineBehindTheBox, 840);
        QCOMPARE(scoreBehindTheBox, QStringLiteral("1280"));
        QCOMPARE(form->Label5->text(), QStringLiteral("0"));
        QVERIFY(!form->Label2->isVisible());
        QCOMPARE(form->Label11->text(), u"축하합니다. 당신은 전쟁에서 승리하였습니다"_qs);
        QCOMPARE(gameTimersOn(), 0);
    }

    void endWithEffectsOffPlaysNothing()
    {
        menu->Option13->setChecked(true);
        open();
        clickGo();
        reinforce(89);
        QCOMPARE(form->lineLeft(), 8200);
        form->Timer1Tick();
        QCOMPARE(fakes->dialogs.messages.size(), size_t(2));
        QVERIFY(!fakes->assistant.calls.contains(QStringLiteral("Play:Sad")));
    }

    // A reset stops the war where it stands: the line goes back to 1080, the score stays (hidden
    // until the next start) and so do the soldiers in flight.
    void resetKeepsTheScoreAndTheSoldiersInFlight()
    {
        open();
        clickGo();
        form->Timer1Tick();
        typeRight(1, 3, 2);
        QCOMPARE(marchUntilHit(3), 9);
        typeRight(2, 6, 1);
        for (int n = 0; n < 3; ++n)
            form->unitTick(6);
        QCOMPARE(form->Label1[6]->x(), px(6000));
        fakes->assistant.calls.clear();

        clickReset();
        QCOMPARE(fakes->assistant.requests(), QStringList{"Stop"});
        QCOMPARE(form->Label11->text(), ResetMessage);
        QCOMPARE(form->lineLeft(), 1080);
        QCOMPARE(gameTimersOn(), 0);
        for (QLabel* hidden : {form->Label8, form->Label6, form->Label5, form->Label12, form->Label2})
            QVERIFY(!hidden->isVisible());
        QCOMPARE(form->Label1[6]->text(), u"하늘"_qs);
        QCOMPARE(form->Label1[6]->x(), px(6000));
        QVERIFY(form->Label1[6]->isVisible());
        form->unitTick(6);
        QCOMPARE(form->Label1[6]->x(), px(6000));

        clickGo();
        QVERIFY(form->Label5->isVisible());
        QCOMPARE(form->Label5->text(), QStringLiteral("160"));
        form->unitTick(6);  // called off by the start
        QVERIFY(!form->Label1[6]->isVisible());
        QCOMPARE(form->Label1[6]->x(), px(6000));
    }

    void backGoesHome()
    {
        open();
        clickGo();
        QPointer<Form7> war = form;
        fakes->assistant.calls.clear();
        clickAt(form, centreOf(Places::Back));
        QCOMPARE(fakes->assistant.calls, (QStringList{"Stop", "Stop"}));
        QVERIFY(!menu->openedScreen(Screen::Form7));
        QVERIFY(menu->isVisible());
        QTRY_VERIFY(war.isNull());
    }

    // The one place the war's layout is held to the system's own numbers, in twips.
    void controlsStandWhereTheSystemPutsThem()
    {
        open();
        QCOMPARE(form->size(), QSize(px(10500), px(6000)));
        QCOMPARE(form->Image1->geometry(), twipsRect(0, 0, 10500, 6000));
        const QString wrong = test::misplaced({
            {"Label16", form->Label16, {9000, 5280, 855, 735}},
            {"Label3", form->Label3, {4080, 3960, 975, 375}},
            {"Label2", form->Label2, {5040, 3960, 1815, 375}},
            {"Text1", form->Text1, {3990, 4550, 2700, 370}},
            {"Label4", form->Label4, {480, 5040, 735, 375}},
            {"Label5", form->Label5, {1200, 5040, 855, 375}},
            {"Label9", form->Label9, {480, 4320, 615, 255}},
            {"Label8", form->Label8, {1080, 4320, 735, 255}},
            {"Label7", form->Label7, {480, 4680, 855, 375}},
            {"Label6", form->Label6, {1080, 4680, 735, 375}},
            {"Label10", form->Label10, {2160, 4200, 1095, 255}},
            {"Label12", form->Label12, {2400, 4440, 735, 255}},
            {"Label11", form->Label11, {2040, 4680, 1455, 975}},
            {"Label14", form->Label14, {4440, 5160, 735, 615}},
            {"Label15", form->Label15, {5640, 5160, 615, 615}},
            {"Check1", form->Check1, {7680, 4230, 180, 180}},
            {"Check2", form->Check2, {7680, 4640, 180, 180}},
            {"Option1", form->Option1, {9000, 4230, 180, 180}},
            {"Option2", form->Option2, {9000, 4470, 180, 180}},
            {"Option3", form->Option3, {9000, 4710, 180, 180}},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // Closing the window stops every timer at once, also when it is closed while an end box is
    // open: the war then goes no further.
    void closingStopsEverything_data()
    {
        QTest::addColumn<bool>("duringTheEndBox");
        QTest::newRow("in mid-war") << false;
        QTest::newRow("while the war is lost") << true;
    }

    void closingStopsEverything()
    {
        QFETCH(bool, duringTheEndBox);
        open();
        clickGo();
        QPointer<Form7> war = form;
        std::array<FormTimer*, 18> timers = form->Timer;
        bool stoppedAtOnce = true;
        const auto close = [&] {
            form->close();
            for (int n = 1; n <= 17; ++n)
                stoppedAtOnce = stoppedAtOnce && !timers[static_cast<size_t>(n)]->isEnabled();
        };
        if (duringTheEndBox) {
            reinforce(89);
            fakes->dialogs.whileOpen = close;
            fakes->assistant.calls.clear();
            form->Timer1Tick();
            QCOMPARE(fakes->dialogs.messages.size(), size_t(1));
            QCOMPARE(fakes->assistant.requests(), (QStringList{"Stop", "Stop"}));
        } else {
            close();
        }
        QVERIFY(stoppedAtOnce);
        QVERIFY(menu->isVisible());
        QTRY_VERIFY(war.isNull());
    }

    // A missing word list: the war still opens, and says why it cannot start instead of showing
    // or scoring an empty word.
    void missingWordListStartsNoWar()
    {
        const QString list = folder.filePath(WordFile);
        QVERIFY(QFile::rename(list, list + QStringLiteral(".away")));
        open();
        QVERIFY(QFile::rename(list + QStringLiteral(".away"), list));
        QVERIFY(form->Label2->text().isEmpty());
        clickGo();
        QCOMPARE(fakes->dialogs.messages.size(), size_t(1));
        QVERIFY(fakes->dialogs.messages[0].text.contains(u"\\txt\\타자글.txt"_qs));
        QCOMPARE(gameTimersOn(), 0);
        QVERIFY(!form->Label2->isVisible());
        QVERIFY(form->Label11->text().isEmpty());
        space();
        space();
        enter();
        QVERIFY(form->Label6->text().isEmpty());
        for (const QLabel* soldier : form->Label1)
            QVERIFY(soldier->text().isEmpty());
        for (const QLabel* enemy : form->Label13)
            QVERIFY(enemy->text().isEmpty());
        QVERIFY(spoken().isEmpty());
    }

    // A short list: every word drawn, where the list has nothing, is one of its words.
    void shortListShowsOnlyItsWords()
    {
        open(150);
        QVERIFY(Words.contains(form->Label2->text()));
        clickGo();
        for (int position : {7, 200, 99}) {
            enemySlot(0);
            drawWord(position);
            type(QStringLiteral("x"));
            enter();
            QVERIFY2(Words.contains(form->Label2->text()), qPrintable(QString::number(position)));
        }
        for (const QString& said : spoken())
            QVERIFY(!said.isEmpty());
    }

    // Each soldier marches at the tick of its own timer and at no other's; the front line's timer
    // is left out, as it draws from the generator.
    void eachSoldierMarchesOnItsOwnTimer_data()
    {
        QTest::addColumn<bool>("enemy");
        QTest::addColumn<int>("slot");
        for (int slot = 0; slot < Form7::Units; ++slot)
            QTest::addRow("soldier %d", slot) << false << slot;
        for (int slot = 0; slot < Form7::Enemies; ++slot)
            QTest::addRow("enemy %d", slot) << true << slot;
    }

    void eachSoldierMarchesOnItsOwnTimer()
    {
        QFETCH(bool, enemy);
        QFETCH(int, slot);
        open();
        clickGo();
        if (enemy) {
            enemySlot(slot);
            drawWord(1);
            type(u"xx"_qs);
            enter();
        } else {
            typeRight(1, slot, 1);
        }
        QLabel* soldier = enemy ? form->Label13[size_t(slot)] : form->Label1[size_t(slot)];
        const int own = enemy ? Form7::enemyTimer(slot) : Form7::unitTimer(slot);
        const int before = soldier->x();
        for (int n = 2; n <= 17; ++n)
            if (n != own)
                emit form->Timer[size_t(n)]->tick();
        QCOMPARE(soldier->x(), before);
        emit form->Timer[size_t(own)]->tick();
        QCOMPARE(soldier->x(), enemy ? px(400) : px(7600));
        QVERIFY(fakes->random.values.empty());
    }

    // Every caption the war writes stands whole in its label.
    void everyCaptionStandsWhole()
    {
        open();
        const auto fits = [](QLabel* label, const QString& caption) {
            label->setText(caption);
            auto* shown = qobject_cast<CaptionLabel*>(label);
            return shown && shown->captionFits();
        };
        const QStringList messages{Started,
                                   ResetMessage,
                                   u"적군의 병사를 2640 명 만큼 손실시켰습니다"_qs,
                                   u"적군에서 13200명의 원군이 도착했습니다"_qs,
                                   u"당신은 전쟁에서 패배하였습니다"_qs,
                                   u"축하합니다. 당신은 전쟁에서 승리하였습니다"_qs};
        for (const QString& message : messages)
            QVERIFY2(fits(form->Label11, message), qPrintable(message));
        for (const QString& strength : {u"8199"_qs, u"-3080"_qs, u"840"_qs})
            QVERIFY2(fits(form->Label12, strength), qPrintable(strength));
        for (const QString& score : {u"0"_qs, u"-3560"_qs, u"99999"_qs})
            QVERIFY2(fits(form->Label5, score), qPrintable(score));
        QVERIFY(fits(form->Label13[0], u"무지개다리"_qs));
        QVERIFY(fits(form->Label1[0], u"대한민국만세"_qs));
    }
};

QTEST_MAIN(TestWar)
#include "tst_form7.moc"
