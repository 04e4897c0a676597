// The running race driven as a player would: opened from the main menu, words typed into its
// box, each timer ticked by hand with a scripted random generator, and the sending-off box
// answered by script. The program folder is a temporary one holding a short word list of ours
// (four words and a blank line); the pictures are the programs' built-in copies.
#include "places/menu_places.h"
#include "places/race_places.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/twips.h"
#include "tavomi/menu/mumain.h"
#include "tavomi/menu/screens.h"
#include "tavomi/race/form9.h"
#include "tests/support/clicks.h"
#include "tests/support/fakes.h"
#include "tests/support/fixturefiles.h"
#include "tests/support/pinnedplaces.h"
#include "tests/support/shownmenu.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace suite;
using namespace suite::tavomi;
using suite::test::centreOf;
using suite::test::clickAt;

namespace {

// Index of the player's runner in RaceRound. The loops below that count up to P treat every index
// under it as a computer runner, and each of those runners takes one pace draw.
constexpr int P = RaceRound::Player;
// Mirrors the fixture list in file order, with the empty QString() in the blank line's place, so
// that indexOf on the shown word finds the matching entry of Keys.
const QStringList Words{u"안녕"_qs, u"하늘"_qs, u"바다"_qs, QString(), u"나무"_qs};
// Runs parallel to Words: entry i is typed on Latin keys for word i. The blank line's slot stays
// empty so both lists keep the same indices.
const QStringList Keys{"dkssud", "gksmf", "qkek", QString(), "skan"};
using Places = suite::places::Form9;
// The "GO" and reset controls are the labels at these window rectangles, so clickAt presses them
// by position, as a player would.
const QRect Go = Places::Label17;
const QRect Reset = Places::Label27;
const QString Opening = u" 나라에 달리기 대회가 열였습니다. 선수들 준비."_qs;
const QString SentOff = u"당신은 경기장에서 퇴장당했습니다\r\r그렇기 때문에 경기를 처음부터 시작합니다."_qs;

}  // namespace

// Each test builds a fresh menu on fresh fakes in init, and cleanup drops them again. Only the
// temporary program folder lives for the whole run.
class TestForm9 : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Holds the scripted random values, the assistant's requests and the message boxes. Each test
    // queues values into random.values in exactly the order the form draws them.
    std::unique_ptr<test::FakeServices> fakes;
    std::unique_ptr<mumain> menu;
    // Borrowed from the menu, which opens and owns the window. It is cleared in cleanup before
    // menu.reset() so it cannot outlive its owner.
    Form9* form = nullptr;

    // The next word drawn is the item at this position of 200.
    void draw(int position) { fakes->random.values.push_back((position - 0.5) / 200); }
    // The next draw below bound gives this whole number.
    void next(int value, int bound) { fakes->random.values.push_back((value + 0.5) / bound); }

    // These are the ten timers the race starts and stops. The first six drive the runners by
    // index, so at(runner) is that runner's timer. Timer12, the settings watch, stays enabled
    // while no race runs, so it is listed apart.
    QList<FormTimer*> gameTimers() const
    {
        return {form->Timer1, form->Timer2, form->Timer3, form->Timer4, form->Timer5, form->Timer6,
                form->Timer7, form->Timer8, form->Timer9, form->Timer11};
    }
    QList<QLabel*> placeLabels() const
    {
        return {form->Label3, form->Label4, form->Label5, form->Label6, form->Label7, form->Label8};
    }
    QList<QLabel*> timeLabels() const
    {
        return {form->Label11, form->Label12, form->Label13, form->Label14, form->Label15, form->Label16};
    }
    // Image is counted from 1, so runner i's picture is Image[i + 1].
    int runnerX(int runner) const { return form->Image[static_cast<size_t>(runner + 1)]->x(); }
    QStringList spoken() const { return fakes->assistant.spoken(); }
    // Option12 and Option13 form a pair: checking one selects effects on or off. Every test that
    // uses this sets it before open().
    void setEffects(bool on) { (on ? menu->Option12 : menu->Option13)->setChecked(true); }

    void open()
    {
        // Label9 of the menu opens the race window, and openedScreen hands back the instance the
        // menu made.
        clickAt(menu.get(), centreOf(places::Mumain::Label9));
        form = qobject_cast<Form9*>(menu->openedScreen(Screen::Form9));
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        for (FormTimer* t : gameTimers())
            t->setInterval(0);  // the test ticks them itself
        // Timer12 is already enabled when the window opens, so it is zeroed like the rest.
        form->Timer12->setInterval(0);
    }

    // "GO", the first word drawn from this position.
    void go(int position = 2)
    {
        draw(position);
        clickAt(form, Go);
        QVERIFY(form->Text1->isEnabled());
    }

    // The word shown, typed in Latin keys and sent with Enter.
    void typeShown()
    {
        // Looking the shown word up in Words finds its keys. A word outside the list fails here
        // rather than typing nothing.
        const qsizetype i = Words.indexOf(form->Label1->text());
        QVERIFY(i >= 0);
        QTest::keyClicks(form->Text1, Keys.at(i));
        QTest::keyClick(form->Text1, Qt::Key_Return);
    }

    // Right words until the player's runner stands at left or beyond; every new word has two
    // characters.
    void playerTo(int left)
    {
        // A right word moves the runner by twice the drawn distance, since each word has two
        // characters. So drawing half the remaining gap, rounded up, reaches left in one word if
        // the gap allows. From 960 to 2000 the gap is 1040, and next(520) moves exactly 1040. From
        // 960 to 8800 the draw is capped at 199, giving steps of 398.
        while (form->round().runner(P).left < left) {
            // For a right word the form draws the next word first and the distance second, so the
            // pushes follow that order.
            draw(1);
            // The cap at 199 keeps the value below the bound of 200.
            next(std::min(199, (left - form->round().runner(P).left + 1) / 2), 200);
            typeShown();
        }
    }

    // Wrong words until the player's runner stands at left.
    void playerBackTo(int left)
    {
        // A wrong word moves the runner back by the drawn value itself, and that draw comes before
        // the next word's. From 960 to 501 the gap is 459: six steps of 69, then one of 45.
        while (form->round().runner(P).left > left) {
            next(std::min(69, form->round().runner(P).left - left), 70);
            draw(1);
            // These keys match no entry of Keys, so the entry counts as wrong.
            QTest::keyClicks(form->Text1, QStringLiteral("ekfmek"));
            QTest::keyClick(form->Text1, Qt::Key_Return);
        }
        QCOMPARE(form->round().runner(P).left, left);
    }

    // The pace at its fastest for the chosen difficulty, then runner's ticks until it finishes.
    void runnerFinishes(int runner)
    {
        // The value just under 1 gives every computer runner the top pace of the chosen
        // difficulty: 29 at the default.
        for (int i = 0; i < P; ++i)
            fakes->random.values.push_back(0.9999);
        form->Timer7Tick();
        const int speed = form->round().speed(runner);
        while (form->round().runner(runner).racing) {
            // Each tick moves the runner by a value drawn below its pace. Drawing speed - 1, the
            // largest possible, finishes it in the fewest ticks.
            next(speed - 1, speed);
            form->RunnerTick(runner);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(test::placeWordList(QStringLiteral(RACE_FIXTURES "/words.txt"), folder.path()));
        setProgramFolder(folder.path());
    }

    void init()
    {
        // Set again before every test because missingWordList points the program at an empty
        // folder.
        setProgramFolder(folder.path());
        fakes = std::make_unique<test::FakeServices>();
        menu = test::shownMenu(*fakes);
        QVERIFY(menu);
    }

    void cleanup()
    {
        // Ownership order: the form goes with the menu, and the menu may still call into the fakes
        // while it is torn down, so the fakes go last.
        form = nullptr;
        menu.reset();
        fakes.reset();
    }

    void opensReady()
    {
        open();
        QCOMPARE(form->windowTitle(), u"달리기"_qs);
        QCOMPARE(form->Label9->text(), Opening);
        QVERIFY(!form->Text1->isEnabled());
        QVERIFY(form->Label1->isHidden());
        QCOMPARE(form->Label2->text(), u"단어 :"_qs);
        QStringList marks;
        for (const QLabel* mark : form->Label28) {
            QVERIFY(mark->isVisible());
            marks << mark->text();
        }
        // Marks are listed by index. Read by height, using the geometry in the last test, they go
        // 1, 2, 3, 4, 5, Player. The Player mark sits in the last lane.
        QCOMPARE(marks, (QStringList{"1", "3", "2", "4", "Player", "5"}));
        for (const QLabel* label : placeLabels() + timeLabels())
            QVERIFY(label->isHidden());
        for (const QLabel* time : {form->Label21, form->Label22, form->Label23}) {
            QCOMPARE(time->text(), u"99"_qs);
            QVERIFY(time->isHidden());
        }
        QCOMPARE((QStringList{form->Label18->text(), form->Label19->text(), form->Label20->text()}),
                 (QStringList{u"상급자"_qs, u"중급자"_qs, u"초급자"_qs}));
        QVERIFY(form->Check1->isChecked());
        QVERIFY(!form->Check2->isChecked());
        QVERIFY(form->Option2->isChecked());
        for (const FormTimer* t : gameTimers())
            QVERIFY(!t->isEnabled());
        QVERIFY(form->Timer12->isEnabled());
        // Opening the window seeds no random generator, so the scripted values alone decide every
        // draw.
        QCOMPARE(fakes->random.seeds, 0);

        // Six runners at the start, each in its own colours, each with four poses.
        for (int i = 0; i < Form9::Runners; ++i) {
            const RunnerPicture* runner = form->Image[static_cast<size_t>(i + 1)];
            QCOMPARE(runner->geometry(), twipsRect(Form9::runnerAtStart(i)));
            QCOMPARE(runner->frame(), form->frame(i, 1));
            for (int f = 1; f <= 4; ++f) {
                const QImage picture = form->frame(i, f)->toImage();
                QCOMPARE(picture.size(), QSize(32, 32));
                if (f > 1)
                    QVERIFY(picture != form->frame(i, f - 1)->toImage());
                if (i > 0)
                    QVERIFY(picture != form->frame(i - 1, f)->toImage());
            }
        }
    }

    // The first word comes from the list however the draw falls on it.
    void goStartsTheRace_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("word");
        QTest::newRow("a word") << 2 << u"하늘"_qs;
        // Position 4 falls on the blank line, and the word after it is shown instead.
        QTest::newRow("a blank line") << 4 << u"나무"_qs;
        // The list holds far fewer than 150 lines, yet a word from it is still shown.
        QTest::newRow("past the list's end") << 150 << u"하늘"_qs;
    }

    void goStartsTheRace()
    {
        QFETCH(int, position);
        QFETCH(QString, word);
        open();
        go(position);
        QCOMPARE(form->Label1->text(), word);
        QVERIFY(form->Label1->isVisible());
        QVERIFY(form->Text1->hasFocus());
        QVERIFY(form->Text1->hangulMode());
        QCOMPARE(form->Label9->text(), u"경기가 시작되었습니다"_qs);
        for (const FormTimer* t : gameTimers())
            QVERIFY(t->isEnabled());
        QCOMPARE(spoken(), QStringList{word});

        // Settings and "GO" wait while runner 2 runs; the lane marks make way for the runners.
        form->Timer12Tick();
        // One Timer12 tick, while runner 2 is still racing, disables the difficulty, the speech
        // boxes and "GO".
        for (const QWidget* w : std::initializer_list<const QWidget*>{form->Check1, form->Check2, form->Option1,
                                                                       form->Option2, form->Option3, form->Label17})
            QVERIFY(!w->isEnabled());
        for (const QLabel* mark : form->Label28)
            QVERIFY(mark->isHidden());
        // A second "GO" while disabled leaves the shown word as it was.
        draw(1);
        clickAt(form, Go);
        QCOMPARE(form->Label1->text(), word);
    }

    // Each runner runs at the tick of its own timer and no other moves; the pace, the clock and
    // the animation follow their own timers too.
    void eachTimerDrivesItsStep_data()
    {
        QTest::addColumn<int>("runner");
        for (int runner = 0; runner < P; ++runner)
            QTest::addRow("runner %d", runner + 1) << runner;
    }

    void eachTimerDrivesItsStep()
    {
        QFETCH(int, runner);
        open();
        go();
        for (int i = 0; i < P; ++i)
            fakes->random.values.push_back(0.9999);
        // Timer7 draws one pace per computer runner, and 0.9999 takes the fastest.
        emit form->Timer7->tick();
        QCOMPARE(form->round().speed(runner), 29);  // "중급자": below 30
        // next(20, 29) is 20.5/29, which lands on 20 when scaled to 29. One tick therefore moves
        // the runner 20 twips and uses the last queued value.
        next(20, 29);
        emit gameTimers().at(runner)->tick();
        // Only the ticked runner has moved; everyone else is still on the start line.
        for (int i = 0; i < RaceRound::Runners; ++i)
            QCOMPARE(form->round().runner(i).left, RaceRound::StartLine + (i == runner ? 20 : 0));
        emit form->Timer9->tick();
        QCOMPARE(form->round().seconds(), 1);
        // Two animation ticks take the runner's pose from 1 to 2.
        emit form->Timer11->tick();
        emit form->Timer11->tick();
        QCOMPARE(form->round().runner(runner).frame, 2);
        QVERIFY(fakes->random.values.empty());
    }

    void typedWordsMoveThePlayer_data()
    {
        QTest::addColumn<bool>("effects");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("bySpace");
        QTest::addColumn<int>("moved");
        QTest::addColumn<QString>("left");  // the box after the key
        // 하늘 is shown; the next word is 바다 (two characters), the distance drawn is 150.
        QTest::newRow("right, Enter") << true << "gksmf" << false << 300 << QString();
        QTest::newRow("right, Space") << true << "gksmf" << true << 300 << u" "_qs;
        QTest::newRow("right, effects off") << false << "gksmf" << false << 300 << QString();
        // 하늘 is shown and 바다 is typed: a wrong word pushes the runner back the drawn 52 twips, and
        // a new word is still drawn.
        QTest::newRow("wrong") << true << "qkek" << false << -52 << QString();
        // The earlier Space leaves a blank in the box. Sending it with another Space counts as a
        // wrong word, and the box again holds one blank.
        QTest::newRow("the blank a Space left") << true << "" << true << -52 << u" "_qs;
        // Enter on an empty box draws nothing and moves nobody, so the queue stays empty and 하늘
        // remains.
        QTest::newRow("empty") << true << "" << false << 0 << QString();
    }

    void typedWordsMoveThePlayer()
    {
        QFETCH(bool, effects);
        QFETCH(QString, keys);
        QFETCH(bool, bySpace);
        QFETCH(int, moved);
        QFETCH(QString, left);
        setEffects(effects);
        open();
        go(2);
        if (keys.isEmpty() && bySpace)
            QTest::keyClick(form->Text1, Qt::Key_Space);  // what an earlier Space left behind
        // Only what the typed entry itself causes to be spoken is checked, not the first word
        // spoken at "GO".
        fakes->assistant.calls.clear();
        // The push order differs: a right word takes the word and then the distance, a wrong word
        // takes the distance and then the word.
        if (moved > 0) {
            draw(3);
            next(150, 200);
        } else if (moved < 0) {
            next(52, 70);
            draw(3);
        }
        QTest::keyClicks(form->Text1, keys);
        QTest::keyClick(form->Text1, bySpace ? Qt::Key_Space : Qt::Key_Return);

        // The start line is at 960 twips, and the runner's picture follows its position converted
        // to pixels by px.
        QCOMPARE(form->round().runner(P).left, 960 + moved);
        QCOMPARE(runnerX(P), px(960 + moved));
        const QString word = moved == 0 ? u"하늘"_qs : u"바다"_qs;
        QCOMPARE(form->Label1->text(), word);
        QCOMPARE(form->Text1->text(), left);
        QCOMPARE(spoken(), effects ? QStringList{word} : QStringList());
        // No scripted value is left over, so the form drew exactly as many values as each row
        // queued.
        QVERIFY(fakes->random.values.empty());
    }

    // One of the two speech boxes at most; the commentary is read once each time it changes.
    void speechBoxes()
    {
        open();
        // Check2 turns on while Check1 turns off. The next click swaps them back, and a click on
        // the checked box clears both.
        QTest::mouseClick(form->Check2, Qt::LeftButton);
        QVERIFY(form->Check2->isChecked());
        QVERIFY(!form->Check1->isChecked());
        QTest::mouseClick(form->Check1, Qt::LeftButton);
        QVERIFY(form->Check1->isChecked());
        QVERIFY(!form->Check2->isChecked());
        QTest::mouseClick(form->Check1, Qt::LeftButton);
        QVERIFY(!form->Check1->isChecked());
        QVERIFY(!form->Check2->isChecked());
        QTest::mouseClick(form->Check2, Qt::LeftButton);

        // Only Check2 is on here, so the drawn word is not among the spoken lines, unlike in
        // goStartsTheRace.
        go(2);
        for (int i = 0; i < P; ++i)
            next(29, 30);
        form->Timer7Tick();
        next(20, 29);
        // Runner index 2, shown as "3번", moves 20 twips ahead of everyone else and takes the lead.
        form->RunnerTick(2);
        form->Timer8Tick();
        // The second Timer8 tick finds the same lead, so the commentary is spoken only once below.
        form->Timer8Tick();
        QCOMPARE(form->Label9->text(), u"현재 3번이 선두로 달리고 있습니다"_qs);
        QCOMPARE(spoken(), (QStringList{u"경기가 시작되었습니다"_qs, u"현재 3번이 선두로 달리고 있습니다"_qs}));
    }

    // Pushed back to 500 twips, the player is sent off: the box says so while nothing runs, then
    // everyone stands at the start again.
    void sendingOff()
    {
        open();
        go(2);
        // Runner index 3 finishes first, so its place label, Label3 + 3, reads "1등".
        runnerFinishes(3);
        QCOMPARE(form->Label6->text(), u"1등"_qs);
        QVERIFY(form->Label6->isVisible());
        form->Timer9Tick();
        playerBackTo(501);
        // At 501 twips the Timer8 check sends nobody off. One twip further back, at 500, it does.
        form->Timer8Tick();
        QVERIFY(fakes->dialogs.messages.empty());

        QStringList runningWhileOpen;
        // Called while the message box is showing. It records the index of any timer still
        // enabled, with Timer12 listed last.
        fakes->dialogs.whileOpen = [&] {
            QList<FormTimer*> timers = gameTimers();
            timers << form->Timer12;
            for (FormTimer* t : timers)
                if (t->isEnabled())
                    runningWhileOpen << QString::number(timers.indexOf(t));
        };
        playerBackTo(500);
        form->Timer8Tick();
        QCOMPARE(fakes->dialogs.messages.size(), size_t(1));
        QCOMPARE(fakes->dialogs.messages.front().text, SentOff);
        QCOMPARE(fakes->dialogs.messages.front().title, u"Tavomi"_qs);
        QVERIFY2(runningWhileOpen.isEmpty(), qPrintable(runningWhileOpen.join(u',')));

        for (int i = 0; i < Form9::Runners; ++i)
            QCOMPARE(runnerX(i), px(960));
        for (const QLabel* place : placeLabels()) {
            QVERIFY(place->text().isEmpty());
            QVERIFY(place->isHidden());
        }
        for (const QLabel* time : timeLabels())
            QVERIFY(time->isHidden());
        QVERIFY(!form->Text1->isEnabled());
        // After sending off the word stays in sight and the animation and settings watch keep
        // running. The race clock is back at 0.
        QVERIFY(form->Label1->isVisible());
        QVERIFY(form->Timer11->isEnabled());
        QVERIFY(form->Timer12->isEnabled());
        for (FormTimer* t : gameTimers())
            QCOMPARE(t->isEnabled(), t == form->Timer11);
        QCOMPARE(form->round().seconds(), 0);
    }

    // The player's win is cheered however the speech boxes and the effects stand.
    void playerVictory_data()
    {
        QTest::addColumn<bool>("effects");
        QTest::addColumn<bool>("wordSpeech");
        QTest::newRow("speech on") << true << true;
        QTest::newRow("both boxes off") << true << false;
        QTest::newRow("effects off") << false << true;
    }

    void playerVictory()
    {
        QFETCH(bool, effects);
        QFETCH(bool, wordSpeech);
        setEffects(effects);
        open();
        form->Check1->setChecked(wordSpeech);
        go(1);
        // Twelve clock ticks make 12 seconds, the time that appears in the place, time and record
        // labels.
        for (int s = 0; s < 12; ++s)
            form->Timer9Tick();
        playerTo(8800);
        fakes->assistant.calls.clear();
        // The player's own timer is the sixth. It finishes the runner, which is already past 8800,
        // and places it at 9150.
        form->Timer6Tick();

        // Both requests come regardless of the speech boxes and the effects setting, across all
        // three data rows.
        QCOMPARE(fakes->assistant.requests(), (QStringList{u"Speak:축하합니다"_qs, u"Play:Congratulate_2"_qs}));
        QCOMPARE(form->Label8->text(), u"1등"_qs);
        QCOMPARE(form->Label16->text(), u"12초"_qs);
        QVERIFY(form->Label8->isVisible() && form->Label16->isVisible());
        QCOMPARE(form->Label9->text(), u"사용자가 1등을 하였습니다"_qs);
        // The record appears in the middle column, the one belonging to Option2, the default
        // difficulty, together with the record holder's name, while the other two columns stay
        // hidden.
        QCOMPARE(form->Label22->text(), u"12초"_qs);
        QVERIFY(form->Label22->isVisible());
        QCOMPARE(form->Label25->text(), u"사용자"_qs);
        QVERIFY(form->Label21->isHidden() && form->Label23->isHidden());
        QVERIFY(form->Label1->isHidden());
        QVERIFY(!form->Text1->isEnabled());
        QVERIFY(!form->Timer6->isEnabled());
        QCOMPARE(runnerX(P), px(9150));
    }

    // Once runner 2 is in, the difficulty may change, and the runners still racing take the new
    // pace at its next draw.
    void difficultyAfterRunner2Finishes()
    {
        open();
        go(2);
        form->Timer12Tick();
        // The click does nothing while Timer12 keeps the difficulty locked.
        QTest::mouseClick(form->Option1, Qt::LeftButton);
        QVERIFY(form->Option2->isChecked());

        // Runner index 1 is runner 2 in the marks. Once it is in, Timer1 keeps racing runner 0.
        runnerFinishes(1);
        QCOMPARE(form->Label4->text(), u"1등"_qs);
        QVERIFY(form->Timer1->isEnabled());
        form->Timer12Tick();
        QVERIFY(form->Option1->isEnabled());
        QVERIFY(form->Label17->isEnabled());
        for (const QLabel* mark : form->Label28)
            QVERIFY(mark->isVisible());
        QTest::mouseClick(form->Option1, Qt::LeftButton);
        QVERIFY(form->Option1->isChecked());

        for (int i = 0; i < P; ++i)
            fakes->random.values.push_back(0.9999);
        form->Timer7Tick();
        // Option1 raises the top pace to 39, up from 29 at the default.
        QCOMPARE(form->round().speed(0), 39);
        const int before = form->round().runner(0).left;
        fakes->random.values.push_back(0.9999);
        form->RunnerTick(0);
        // 0.9999 scaled to 39 is 38.99, so runner 0 moves 38 at once at the new pace.
        QCOMPARE(form->round().runner(0).left, before + 38);
    }

    void resetPutsEveryoneBack()
    {
        open();
        go(2);
        runnerFinishes(0);
        playerTo(2000);
        fakes->assistant.calls.clear();
        clickAt(form, Reset);
        // Reset sends exactly one Stop to the assistant.
        QCOMPARE(fakes->assistant.requests(), QStringList{"Stop"});
        for (int i = 0; i < Form9::Runners; ++i)
            QCOMPARE(runnerX(i), px(960));
        for (const QLabel* place : placeLabels())
            QVERIFY(place->text().isEmpty() && place->isHidden());
        for (const FormTimer* t : gameTimers())
            QVERIFY(!t->isEnabled());
        QVERIFY(form->Label1->isHidden());
        QVERIFY(!form->Text1->isEnabled());
        // The commentary is left as it was, still naming runner index 0 as the winner.
        QCOMPARE(form->Label9->text(), u"1번이 1등을 하였습니다"_qs);
    }

    // However the window is left, nothing of the race runs on and the character stops.
    void closingStopsEverything_data()
    {
        QTest::addColumn<bool>("byBack");
        QTest::newRow("Back ->") << true;
        QTest::newRow("window manager") << false;
    }

    void closingStopsEverything()
    {
        QFETCH(bool, byBack);
        open();
        go(2);
        // A QPointer tells whether the window has been deleted yet.
        QPointer<Form9> race = form;
        fakes->assistant.calls.clear();
        if (byBack)
            form->BackClick();
        else
            form->close();
        QVERIFY(race);  // unloaded at the end of the event
        QList<FormTimer*> timers = gameTimers();
        timers << form->Timer12;
        for (const FormTimer* t : timers)
            QVERIFY(!t->isEnabled());
        QVERIFY(form->isHidden());
        QVERIFY(menu->isVisible());
        // Each way of leaving sends two Stop requests.
        QCOMPARE(fakes->assistant.requests(), (QStringList{"Stop", "Stop"}));
        // Deletion comes later from the event loop, so this waits for it.
        QTRY_VERIFY(race.isNull());
        QVERIFY(!menu->openedScreen(Screen::Form9));
    }

    // Without a word list the window opens all the same; "GO" says why no race starts.
    void missingWordList()
    {
        QTemporaryDir empty;
        // The empty folder has no word list. The next test's init puts back the fixture folder.
        setProgramFolder(empty.path());
        open();
        clickAt(form, Go);
        QCOMPARE(fakes->dialogs.messages.size(), size_t(1));
        QCOMPARE(fakes->dialogs.messages.front().text,
                 u"단어 목록(\\txt\\타자글.txt)을 읽을 수 없어 경기를 시작할 수 없습니다."_qs);
        QVERIFY(!form->Text1->isEnabled());
        QVERIFY(form->Label1->isHidden());
        for (const FormTimer* t : gameTimers())
            QVERIFY(!t->isEnabled());
    }

    // The place and time boxes of the finishers lie closer than a line apart, one under the other
    // down the lanes: the words drawn in them must not run into one another.
    void placesAndTimesDoNotOverlap()
    {
        open();
        const QList<QLabel*> places = placeLabels(), times = timeLabels();
        // The rows of the window on which a label draws ink.
        const auto inkRows = [this](QLabel* label) {
            // Rendering onto a transparent image leaves alpha above zero only where the label
            // paints ink.
            QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            label->render(&image, {}, {}, QWidget::DrawChildren);
            int top = INT_MAX, bottom = INT_MIN;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) > 0) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            // Mapping to the window gives every label's rows on the same scale, so labels with
            // different parents can be compared.
            const int at = label->mapTo(form, QPoint()).y();
            return std::pair{top + at, bottom + at};
        };
        QList<QLabel*> downTheLanes;
        for (qsizetype i = 0; i < places.size(); ++i) {
            places[i]->setText(u"%1등"_qs.arg(i + 1));
            times[i]->setText(u"35초"_qs);
            downTheLanes << places[i] << times[i];
        }
        // The boxes themselves overlap: Label3 spans 600 to 855 twips and Label11 starts at 840.
        // Only the ink must stay apart, each label's last inked row above the next one's first.
        for (qsizetype i = 0; i + 1 < downTheLanes.size(); ++i) {
            const auto [upperTop, upperBottom] = inkRows(downTheLanes[i]);
            const auto [lowerTop, lowerBottom] = inkRows(downTheLanes[i + 1]);
            QVERIFY2(upperTop <= upperBottom && lowerTop <= lowerBottom, "nothing drawn");
            QVERIFY2(upperBottom < lowerTop, qPrintable(u"label %1 ends at %2, the next starts at %3"_qs.arg(i)
                                                            .arg(upperBottom).arg(lowerTop)));
        }
    }

    // The one place the race's layout is held to the system's own numbers, in twips.
    void controlsStandWhereTheSystemPutsThem()
    {
        open();
        // 10500 by 6000 twips, the size of the window's background picture, Image1.
        QCOMPARE(form->size(), QSize(px(10500), px(6000)));
        QCOMPARE(form->Image1->geometry(), twipsRect(0, 0, 10500, 6000));
        // The runners at the start line, each lane a runner's height below the one before.
        for (int i = 0; i < Form9::Runners; ++i)
            QCOMPARE(form->Image[static_cast<size_t>(i + 1)]->geometry(), twipsRect(960, 360 + 480 * i, 480, 480));
        // misplaced returns a description of each control whose geometry differs from its
        // rectangle in twips, or an empty string if all match. Label28 entries are listed in order
        // of height.
        const QString wrong = test::misplaced({
            {"Label10", form->Label10, {9000, 5280, 975, 735}},
            {"Label28(0)", form->Label28[0], {2750, 600, 495, 375}},
            {"Label28(2)", form->Label28[2], {3120, 1020, 495, 495}},
            {"Label28(1)", form->Label28[1], {3540, 1440, 495, 495}},
            {"Label28(3)", form->Label28[3], {3920, 1910, 495, 375}},
            {"Label28(5)", form->Label28[5], {4320, 2320, 495, 495}},
            {"Label28(4)", form->Label28[4], {4800, 2770, 1215, 495}},
            {"Label3", form->Label3, {8520, 600, 495, 255}},
            {"Label4", form->Label4, {8520, 1030, 495, 255}},
            {"Label5", form->Label5, {8520, 1450, 495, 255}},
            {"Label6", form->Label6, {8520, 1900, 495, 255}},
            {"Label7", form->Label7, {8520, 2320, 495, 255}},
            {"Label8", form->Label8, {8520, 2770, 495, 255}},
            {"Label11", form->Label11, {8520, 840, 495, 255}},
            {"Label12", form->Label12, {8520, 1200, 495, 255}},
            {"Label13", form->Label13, {8520, 1680, 495, 255}},
            {"Label14", form->Label14, {8520, 2150, 495, 255}},
            {"Label15", form->Label15, {8520, 2530, 495, 255}},
            {"Label16", form->Label16, {8520, 3010, 495, 255}},
            {"Label2", form->Label2, {4080, 3930, 735, 375}},
            {"Label1", form->Label1, {4920, 3930, 1935, 375}},
            {"Text1", form->Text1, {3960, 4560, 2805, 435}},
            {"Label9", form->Label9, {360, 5040, 2895, 735}},
            {"Label18", form->Label18, {360, 4200, 855, 255}},
            {"Label19", form->Label19, {1440, 4200, 855, 255}},
            {"Label20", form->Label20, {2520, 4200, 855, 255}},
            {"Label24", form->Label24, {480, 4440, 735, 255}},
            {"Label25", form->Label25, {1440, 4440, 855, 255}},
            {"Label26", form->Label26, {2520, 4440, 855, 255}},
            {"Label21", form->Label21, {480, 4800, 615, 255}},
            {"Label22", form->Label22, {1560, 4800, 495, 255}},
            {"Label23", form->Label23, {2640, 4800, 615, 255}},
            {"Label17", form->Label17, {4440, 5160, 735, 615}},
            {"Label27", form->Label27, {5640, 5160, 735, 615}},
            {"Check1", form->Check1, {7680, 4240, 180, 180}},
            {"Check2", form->Check2, {7680, 4630, 180, 180}},
            {"Option1", form->Option1, {9000, 4220, 180, 180}},
            {"Option2", form->Option2, {9000, 4470, 180, 180}},
            {"Option3", form->Option3, {9000, 4730, 180, 180}},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test. Slots ending in
// _data supply the rows for their tests.
QTEST_MAIN(TestForm9)
#include "tst_form9.moc"
