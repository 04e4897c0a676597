// Alarm setting driven as a user would: the set button's checks and answers, storing a row,
// the list lines, firing at second 01 by kind, two alarms at the same time, clearing all; the
// list and the firing also on their own, without the main window.
#include "kairel/alarmfiring.h"
#include "kairel/clocktext.h"
#include "kairel/form1.h"
#include "kairel/form3.h"
#include "kairel/form5.h"
#include "places/kairel_places.h"
#include "shared/core/captionlabel.h"
#include "shared/core/hangul/hangultextbox.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/twips.h"
#include "tests/support/clicks.h"
#include "tests/support/fakes.h"
#include "tests/tst_kairel_support.h"

#include <QtTest>
#include <functional>
#include <memory>

using namespace suite;
using namespace suite::kairel;

namespace {

// The main window as the list sees it: an entry as typed, and a count of the ways back.
struct FakeListOwner : Form3::Owner {
    // Returned as it is by typedAlarm. A test sets it before each row click to choose what the
    // list stores.
    TypedAlarm typed;
    // Incremented by showMainWindow. The list calls that when a row is stored and when going back,
    // but not when clearing all.
    int shown = 0;
    TypedAlarm typedAlarm() const override { return typed; }
    void showMainWindow() override { ++shown; }
};

}  // namespace

class TestKairelAlarms : public QObject {
    Q_OBJECT

private:
    // Rebuilt in init and reset in cleanup, so each test starts with empty slots, logs and message
    // records. Services holds references to the fakes and dialogs, and the form is built from
    // services, so cleanup resets them in the reverse order.
    std::unique_ptr<test::FakeServices> fakes;
    std::unique_ptr<test::FakeDialogs> dialogs;
    std::unique_ptr<Services> services;
    std::unique_ptr<Form1> form;

    // Fills the main window's entry fields as a user would. Voice checks Option2, otherwise
    // Option1 is checked.
    void enter(const QString& amPm, const QString& hour, const QString& minute, bool voice = false,
               const QString& message = {})
    {
        form->Combo1->setCurrentText(amPm);
        form->Text1->setText(hour);
        form->Text2->setText(minute);
        (voice ? form->Option2 : form->Option1)->setChecked(true);
        form->Text3->setText(message);
    }
    // Stores the current entry by clicking that row of the list window directly, which bypasses
    // the set button's checks.
    void store(int slot, const QString& amPm, const QString& hour, const QString& minute, bool voice = false,
               const QString& message = {})
    {
        enter(amPm, hour, minute, voice, message);
        form->form3()->rowClick(slot);
    }
    // Sets the fake clock first and then runs the one-second tick by hand, so the form reads
    // exactly this time.
    void tickAt(const QTime& time)
    {
        fakes->clock.time = time;
        form->Timer6Tick();
    }
    // The text of every message box shown so far, in the order the boxes appeared.
    QStringList boxTexts() const
    {
        QStringList out;
        for (const auto& shown : dialogs->messages)
            out << shown.text;
        return out;
    }

private slots:
    void initTestCase() { setProgramFolder(qEnvironmentVariable("SUITE_DIR")); }

    // Both logs are cleared after the form is built, so whatever the form requests while starting
    // up does not leak into later comparisons.
    void init()
    {
        fakes = std::make_unique<test::FakeServices>();
        dialogs = std::make_unique<test::FakeDialogs>();
        services = std::make_unique<Services>(Services{fakes->assistant, fakes->sound, *dialogs, fakes->clock,
                                                       fakes->random, fakes->programs});
        form = std::make_unique<Form1>(*services, QSize(1024, 768), test::plainScreen);
        fakes->assistant.calls.clear();
        fakes->sound.log.clear();
    }

    void cleanup()
    {
        form.reset();
        services.reset();
        dialogs.reset();
        fakes.reset();
    }

    void setButtonChecks_data()
    {
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::addColumn<bool>("voice");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("hourAfter");
        QTest::addColumn<QString>("minuteAfter");
        QTest::addColumn<QString>("messageAfter");
        QTest::addColumn<bool>("listOpens");
        const QString none;
        QTest::newRow("3:30 accepted") << "3" << "30" << false << none << none << "3" << "30" << none << true;
        // A refused hour clears only the hour field and keeps the minute. A refused minute, as in
        // the rows further down, clears only the minute and keeps the hour.
        QTest::newRow("hour 12.5 refused") << "12.5" << "30" << false << none
                                           << "시간은 0~12 사이의 숫자를 사용해주세요" << none << "30" << none << false;
        QTest::newRow("hour 13 refused") << "13" << "0" << false << none << "시간은 0~12 사이의 숫자를 사용해주세요"
                                         << none << "0" << none << false;
        QTest::newRow("hour -1 refused") << "-1" << "0" << false << none << "시간은 0~12 사이의 숫자를 사용해주세요"
                                         << none << "0" << none << false;
        // A fractional hour inside 0 to 12 passes this check, though timesThatNeverMatchTheClock
        // shows it never fires.
        QTest::newRow("hour 3.5 accepted") << "3.5" << "10" << false << none << none << "3.5" << "10" << none << true;
        QTest::newRow("hour 0 accepted") << "0" << "10" << false << none << none << "0" << "10" << none << true;
        QTest::newRow("minute 59.6 refused") << "3" << "59.6" << false << none << "분은 0~59 사이의 숫자를 사용해 주세요"
                                             << "3" << none << none << false;
        // The minute is rounded before the range check. By the row names, 59.5 becomes 60 and is
        // refused, while 58.5 becomes 58 and passes.
        QTest::newRow("minute 59.5 rounds to 60") << "3" << "59.5" << false << none
                                                  << "분은 0~59 사이의 숫자를 사용해 주세요" << "3" << none << none << false;
        QTest::newRow("minute 58.5 rounds to 58") << "3" << "58.5" << false << none << none << "3" << "58.5" << none
                                                  << true;
        QTest::newRow("huge minute refused") << "3" << "99999" << false << none << "분은 0~59 사이의 숫자를 사용해 주세요"
                                             << "3" << none << none << false;
        // With both fields empty only the hour is reported, and the minute is not checked.
        QTest::newRow("both empty") << "" << "" << false << none << "시간을 입력해 주세요" << none << none << none
                                    << false;
        QTest::newRow("minute empty") << "4" << "" << false << none << "분을 입력해 주세요" << "4" << none << none
                                      << false;
        // Text that is not a number passes as 0 and stays in the fields as typed.
        QTest::newRow("words count as 0") << "세시" << "반" << false << none << none << "세시" << "반" << none << true;
        // For a voice alarm an empty message field is filled with 메세지 없음, even when the times are
        // then refused.
        QTest::newRow("voice, empty message") << "3" << "30" << true << none << none << "3" << "30"
                                              << "메세지 없음" << true;
        QTest::newRow("voice, refused, empty message") << "" << "30" << true << none << "시간을 입력해 주세요" << none
                                                       << "30" << "메세지 없음" << false;
        QTest::newRow("voice with a message") << "3" << "30" << true << "회의" << none << "3" << "30" << "회의" << true;
        QTest::newRow("sound, empty message stays") << "3" << "30" << false << none << none << "3" << "30" << none
                                                    << true;
    }

    void setButtonChecks()
    {
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        QFETCH(bool, voice);
        QFETCH(QString, message);
        QFETCH(QString, spoken);
        QFETCH(QString, hourAfter);
        QFETCH(QString, minuteAfter);
        QFETCH(QString, messageAfter);
        QFETCH(bool, listOpens);
        form->show();
        enter(QStringLiteral("오후"), hour, minute, voice, message);
        form->Label7Click();
        // Stop is always the first request. A refusal adds exactly one Speak request carrying the
        // refusal sentence.
        QStringList expected{"Stop"};
        if (!spoken.isEmpty())
            expected << "Speak:" + spoken;
        QCOMPARE(fakes->assistant.requests(), expected);
        QCOMPARE(form->Text1->text(), hourAfter);
        QCOMPARE(form->Text2->text(), minuteAfter);
        QCOMPARE(form->Text3->text(), messageAfter);
        QCOMPARE(form->form3()->isVisible(), listOpens);
        // On success the list window replaces the main window; on refusal the main window stays
        // and no list opens.
        QCOMPARE(form->isVisible(), !listOpens);
    }

    // What the user typed is shown as typed, never read as markup, and a long voice line stands
    // whole in the list and the schedule window.
    void typedAlarmLinesShowAsTyped()
    {
        // Markup in both the AM/PM field and the message must come through as literal characters.
        store(0, QStringLiteral("<h1>AM</h1>"), QStringLiteral("5"), QStringLiteral("30"), true,
              QStringLiteral("<b>약</b> 먹을 시간입니다"));
        // Triggering this action opens the schedule window, so its line for slot 0 exists to be
        // checked.
        form->mutlrksdkfflackd->trigger();
        for (QLabel* line : {form->form3()->Label1[0], form->form5()->Label2[0]}) {
            QVERIFY(line->text().startsWith(QStringLiteral("<h1>AM</h1>5시30분")));
            QCOMPARE(line->textFormat(), Qt::PlainText);
            auto* caption = qobject_cast<CaptionLabel*>(line);
            // captionFits must hold, so the long voice line is shown whole rather than cut at the
            // label's edge.
            QVERIFY(caption && caption->captionFits());
        }
    }

    void storingSoundAndVoice()
    {
        store(0, QStringLiteral("오후"), QStringLiteral("3"), QStringLiteral("30"));
        store(4, QStringLiteral("오전"), QStringLiteral("7"), QStringLiteral("05"), true, QStringLiteral("일어나세요"));
        // The spoken confirmation and the list line differ. For the voice alarm the speech runs
        // 오전7시05 straight into the message, while the list line below reads 오전7시05분.
        QCOMPARE(fakes->assistant.requests(),
                 (QStringList{"Speak:오후3시30분 소리로 설정돼었습니다",
                              "Speak:오전7시05일어나세요라는 음성으로 설정돼었습니다"}));
        Form3* list = form->form3();
        QCOMPARE(list->Label1[0]->text(), QStringLiteral("오후3시30분 소리"));
        // Label2 is the message column; for a sound alarm it reads 소리.
        QCOMPARE(list->Label2[0]->text(), QStringLiteral("소리"));
        QCOMPARE(list->Label1[4]->text(), QStringLiteral("오전7시05분 일어나세요라는 음성"));
        QCOMPARE(list->Label2[4]->text(), QStringLiteral("일어나세요"));
        // Only the two stored slots, 0 and 4, carry a line.
        for (int i : {1, 2, 3, 5, 6, 7, 8, 9})
            QVERIFY(list->Label1[size_t(i)]->text().isEmpty());
        // Each store shows the main window again and hides the list.
        QVERIFY(form->isVisible());
        QVERIFY(!list->isVisible());
    }

    void listOpensWithoutChecksAndStoresAsTyped()
    {
        // The set button would refuse hour 99 and an empty minute. Opening the list with Label4
        // skips those checks, so the row click stores both as typed, giving the line 오후99시분 소리.
        enter(QStringLiteral("오후"), QStringLiteral("99"), QString());
        form->Label4Click();
        QVERIFY(form->form3()->isVisible());
        form->form3()->rowClick(9);
        QCOMPARE(form->form3()->Label1[9]->text(), QStringLiteral("오후99시분 소리"));
        QCOMPARE(form->alarms().at(9).hour, QStringLiteral("99"));
    }

    void backShowsTheMainWindow()
    {
        form->Label4Click();
        QVERIFY(!form->isVisible());
        form->form3()->Label13Click();
        QVERIFY(form->isVisible());
        QVERIFY(!form->form3()->isVisible());
    }

    void firesAtSecond01ByKind_data()
    {
        QTest::addColumn<bool>("voice");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QStringList>("sound");
        const QString call = dataPath(QStringLiteral("\\sound\\Call.wav"));
        // A sound alarm speaks nothing. The midcall player is given Call.wav from the program
        // folder, then closed, opened and played.
        QTest::newRow("sound") << false << QString() << QStringLiteral("알람 시각 입니다") << QStringList{}
                               << QStringList{"file:" + call, "close", "open", "play"};
        QTest::newRow("voice") << true << QStringLiteral("약 드세요") << QStringLiteral("약 드세요")
                               << QStringList{"Speak:약 드세요"} << QStringList{};
        // A voice alarm whose message is exactly 소리 is treated as a sound alarm: it shows the
        // generic box and plays the file.
        QTest::newRow("voice reading 소리 fires as sound") << true << QStringLiteral("소리")
                                                           << QStringLiteral("알람 시각 입니다") << QStringList{}
                                                           << QStringList{"file:" + call, "close", "open", "play"};
    }

    void firesAtSecond01ByKind()
    {
        QFETCH(bool, voice);
        QFETCH(QString, message);
        QFETCH(QString, box);
        QFETCH(QStringList, requests);
        QFETCH(QStringList, sound);
        store(2, QStringLiteral("오후"), QStringLiteral("3"), QStringLiteral("05"), voice, message);
        fakes->assistant.calls.clear();
        // Seconds 00 and 02 of the right minute do not fire, and neither does the same time in the
        // other half of the day; only 15:05:01 matches 오후3시05분.
        tickAt(QTime(15, 5, 0));
        tickAt(QTime(15, 5, 2));
        tickAt(QTime(3, 5, 1));  // the morning's 3:05:01
        QVERIFY(dialogs->messages.empty());
        tickAt(QTime(15, 5, 1));
        QCOMPARE(boxTexts(), QStringList{box});
        // The box carries the program title and an Ok button only.
        QCOMPARE(dialogs->messages.front().title, ProgramTitle);
        QCOMPARE(dialogs->messages.front().buttons, Dialogs::Buttons::Ok);
        QCOMPARE(fakes->assistant.requests(), requests);
        QCOMPARE(fakes->sound.logOf(QStringLiteral("midcall")), sound);
        // Fired once: the slot is free and the list line gone.
        QVERIFY(form->form3()->Label1[2]->text().isEmpty());
        QVERIFY(form->alarms().at(2).amPm.isEmpty());
        // A second tick within the same second shows no new box, because the slot is already
        // empty.
        tickAt(QTime(15, 5, 1));
        QCOMPARE(dialogs->messages.size(), size_t(1));
    }

    void timesThatNeverMatchTheClock_data()
    {
        QTest::addColumn<QString>("amPm");
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        // Matching is by the clock text. Minute 5 never equals 05, hour 03 never equals 3, and 3.5
        // never appears. Hour 0 never appears either, since 00:00:01 reads as hour 12, as the next
        // test shows.
        QTest::newRow("minute 5 for 05") << "오후" << "3" << "5";
        QTest::newRow("hour 03") << "오후" << "03" << "05";
        QTest::newRow("hour 0") << "오전" << "0" << "05";
        QTest::newRow("hour 3.5") << "오후" << "3.5" << "05";
    }

    void timesThatNeverMatchTheClock()
    {
        QFETCH(QString, amPm);
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        store(0, amPm, hour, minute);
        // Each half of the day is tried, including just after midnight and just after noon.
        for (const QTime& t : {QTime(15, 5, 1), QTime(0, 5, 1), QTime(3, 5, 1), QTime(12, 5, 1)})
            tickAt(t);
        QVERIFY(dialogs->messages.empty());
        QVERIFY(!form->form3()->Label1[0]->text().isEmpty());  // still stored
    }

    void twelveInTheMorningFiresJustAfterMidnight()
    {
        // 오전 with hour 12 matches 00:00:01, the first second 01 of the day.
        store(0, QStringLiteral("오전"), QStringLiteral("12"), QStringLiteral("00"));
        tickAt(QTime(0, 0, 1));
        QCOMPARE(boxTexts(), QStringList{"알람 시각 입니다"});
    }

    void clockRunsWhileHidden()
    {
        // The form was never shown in this test.
        QVERIFY(!form->isVisible());
        tickAt(QTime(15, 7, 45));
        // The clock label updates on each tick while the window is hidden. The hour is not
        // zero-padded, while minutes and seconds have two digits.
        QCOMPARE(form->Label1->text(), QStringLiteral("오후 3:07:45"));
    }

    void twoSlotsAtTheSameTime_data()
    {
        QTest::addColumn<bool>("boxClosedInTime");
        QTest::addColumn<QStringList>("boxes");
        // With the first box closed within second 01, both slots fire. If the clock has moved past
        // that second by the time it closes, the second slot does not fire.
        QTest::newRow("first box closed within the second") << true << QStringList{"첫째", "둘째"};
        QTest::newRow("first box closed after it") << false << QStringList{"첫째"};
    }

    void twoSlotsAtTheSameTime()
    {
        QFETCH(bool, boxClosedInTime);
        QFETCH(QStringList, boxes);
        store(3, QStringLiteral("오후"), QStringLiteral("4"), QStringLiteral("00"), true, QStringLiteral("첫째"));
        store(6, QStringLiteral("오후"), QStringLiteral("4"), QStringLiteral("00"), true, QStringLiteral("둘째"));
        // whileOpen runs while a message box waits. Moving the clock to 16:00:02 there means the
        // check for slot 6 sees second 02 and skips it.
        if (!boxClosedInTime)
            dialogs->whileOpen = [this] { fakes->clock.time = QTime(16, 0, 2); };
        tickAt(QTime(16, 0, 1));
        QCOMPARE(boxTexts(), boxes);
        // The slot that fired is emptied either way; slot 6 is emptied only if its box was shown.
        QVERIFY(form->alarms().at(3).line.isEmpty());
        QCOMPARE(form->alarms().at(6).line.isEmpty(), boxClosedInTime);
    }

    void slotEmptiedIsTheOneThatFired()
    {
        // While the first box is open the clock ticks again; the nested check fires slot 5 and
        // empties it, and the outer run still empties only its own slot.
        store(1, QStringLiteral("오후"), QStringLiteral("4"), QStringLiteral("00"));
        store(5, QStringLiteral("오후"), QStringLiteral("4"), QStringLiteral("01"));
        store(8, QStringLiteral("오후"), QStringLiteral("9"), QStringLiteral("00"));
        // The callback clears itself first, so the box opened by the nested tick does not run it
        // again.
        dialogs->whileOpen = [this] {
            dialogs->whileOpen = nullptr;
            tickAt(QTime(16, 1, 1));
        };
        tickAt(QTime(16, 0, 1));
        QCOMPARE(dialogs->messages.size(), size_t(2));
        QVERIFY(form->alarms().at(1).line.isEmpty());
        QVERIFY(form->alarms().at(5).line.isEmpty());
        // Slot 8 is for another time and keeps its line.
        QCOMPARE(form->alarms().at(8).line, QStringLiteral("오후9시00분 소리"));
    }

    void aSlotFiresOnceWhileItsBoxIsOpen()
    {
        // The clock may tick twice within second 01 while the box waits for the user.
        store(4, QStringLiteral("오후"), QStringLiteral("4"), QStringLiteral("00"));
        // The nested tick at the same second must not fire slot 4 a second time while its first
        // box is still open.
        dialogs->whileOpen = [this] {
            dialogs->whileOpen = nullptr;
            tickAt(QTime(16, 0, 1));
        };
        tickAt(QTime(16, 0, 1));
        QCOMPARE(boxTexts(), QStringList{"알람 시각 입니다"});
        QVERIFY(form->alarms().at(4).line.isEmpty());
    }

    void overwrittenSlotFiresWithItsNewContent()
    {
        store(0, QStringLiteral("오후"), QStringLiteral("3"), QStringLiteral("00"), true, QStringLiteral("옛것"));
        // Storing into slot 0 again replaces the 3:00 alarm, so 15:00:01 fires nothing.
        store(0, QStringLiteral("오후"), QStringLiteral("3"), QStringLiteral("10"), true, QStringLiteral("새것"));
        tickAt(QTime(15, 0, 1));
        QVERIFY(dialogs->messages.empty());
        tickAt(QTime(15, 10, 1));
        QCOMPARE(boxTexts(), QStringList{"새것"});
    }

    void clearAllEmptiesEverySlotAndLeavesTheEntry()
    {
        // Fills all ten slots: slot i gets 오후 hour i+1 at minute 15.
        for (int i = 0; i < 10; ++i)
            store(i, QStringLiteral("오후"), QString::number(i + 1), QStringLiteral("15"));
        form->Label4Click();
        // An entry typed after the list is open must survive the clearing.
        enter(QStringLiteral("오후"), QStringLiteral("11"), QStringLiteral("4"), true, QStringLiteral("반쯤"));
        form->form3()->Label14Click();
        for (int i = 0; i < 10; ++i) {
            QVERIFY(form->form3()->Label1[size_t(i)]->text().isEmpty());
            QVERIFY(form->form3()->Label2[size_t(i)]->text().isEmpty());
            QVERIFY(form->alarms().at(i).hour.isEmpty());
        }
        QVERIFY(form->form3()->isVisible());  // the list stays open
        QCOMPARE(form->Text1->text(), QStringLiteral("11"));
        QCOMPARE(form->Text2->text(), QStringLiteral("4"));
        QCOMPARE(form->Text3->text(), QStringLiteral("반쯤"));
        // 13:15:01 would match slot 0 (오후1시15분) had it not been cleared.
        tickAt(QTime(13, 15, 1));
        QVERIFY(dialogs->messages.empty());
    }

    // The list built alone: a voice alarm into the fourth row, a sound alarm into the first,
    // then clearing all and going back, each by a click on the list's own hot-spots.
    void listStandsAlone()
    {
        AlarmSlots alarms;
        test::FakeAssistant agent;
        FakeListOwner owner;
        // The list takes the slots, the assistant and the owner by reference, with no main window
        // involved.
        Form3 list(alarms, agent, owner);
        // Storing a slot hides the list, as the main window comes back: each click opens it first.
        const auto click = [&list](HotSpot* spot) {
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            test::clickAt(&list, spot->geometry().center());
        };

        owner.typed = {QStringLiteral("오후"), QStringLiteral("2"), QStringLiteral("45"), true, QStringLiteral("약 드세요")};
        click(list.rowLabel[3]);
        QCOMPARE(agent.calls, QStringList{"Speak:오후2시45약 드세요라는 음성으로 설정돼었습니다"});
        QCOMPARE(list.Label1[3]->text(), QStringLiteral("오후2시45분 약 드세요라는 음성"));
        QCOMPARE(owner.shown, 1);
        QVERIFY(!list.isVisible());

        // A sound alarm ignores the typed message: its line and kind read 소리, while slot 3 keeps
        // its voice message.
        owner.typed = {QStringLiteral("오전"), QStringLiteral("7"), QStringLiteral("00"), false, QStringLiteral("남은 글")};
        click(list.rowLabel[0]);
        QCOMPARE(list.Label1[0]->text(), QStringLiteral("오전7시00분 소리"));
        QCOMPARE(alarms.at(0).kind, QStringLiteral("소리"));
        QCOMPARE(alarms.at(3).message, QStringLiteral("약 드세요"));
        QCOMPARE(owner.shown, 2);

        // Clearing all does not call showMainWindow, so shown stays at 2.
        click(list.Label14);  // clear all: the list stays
        for (QLabel* line : list.Label1)
            QVERIFY(line->text().isEmpty());
        QVERIFY(list.isVisible());
        QCOMPARE(owner.shown, 2);
        click(list.Label13);  // back
        QCOMPARE(owner.shown, 3);
        QVERIFY(!list.isVisible());
    }

    // The firing built alone: two slots of the same minute ring in slot order, each once.
    void firingStandsAlone()
    {
        AlarmSlots alarms;
        test::FakeAssistant agent;
        test::FakeDialogs boxes;
        test::FakeClock clock;
        test::FakeSound sound;
        const std::unique_ptr<SoundPlayer> midcall = sound.newPlayer(QStringLiteral("midcall"));
        // The callable given here always returns "01", so each check call sees second 01
        // regardless of the clock.
        AlarmFiring firing(alarms, [] { return QStringLiteral("01"); }, *midcall, agent, boxes, clock);
        alarms.storeVoice(2, QStringLiteral("오전"), QStringLiteral("9"), QStringLiteral("15"), QStringLiteral("회의"));
        alarms.storeSound(5, QStringLiteral("오전"), QStringLiteral("9"), QStringLiteral("15"));
        clock.time = QTime(9, 15, 0);
        // At 9:15:00 nothing fires yet.
        firing.check(koreanClockText(clock.time));
        QVERIFY(boxes.messages.empty());
        clock.time = QTime(9, 15, 1);
        firing.check(koreanClockText(clock.time));
        // Checking twice at 9:15:01 still gives only two boxes, one for each slot, because each
        // slot is emptied as it fires.
        firing.check(koreanClockText(clock.time));
        QCOMPARE(boxes.messages.size(), size_t(2));
        // Boxes come in slot order: the voice slot 2 first, then the sound slot 5.
        QCOMPARE(boxes.messages[0].text, QStringLiteral("회의"));
        QCOMPARE(boxes.messages[1].text, QStringLiteral("알람 시각 입니다"));
        QCOMPARE(agent.calls, QStringList{"Speak:회의"});
        QCOMPARE(sound.logOf(QStringLiteral("midcall")),
                 (QStringList{"file:" + dataPath(QStringLiteral("\\sound\\Call.wav")), "close", "open", "play"}));
        QVERIFY(alarms.at(2).line.isEmpty() && alarms.at(5).line.isEmpty());
    }

    void scheduleWindowListsTheSlots()
    {
        // The schedule window opens with every row reading 예약된 정보가 없습니다, since no slot is stored
        // yet.
        form->mutlrksdkfflackdClick();
        Form5* schedule = form->form5();
        QVERIFY(schedule && schedule->isVisible());
        for (QLabel* row : schedule->Label2)
            QCOMPARE(row->text(), QStringLiteral("예약된 정보가 없습니다"));
        QCOMPARE(schedule->Label1->text(), QStringLiteral("일정 관리 창"));

        store(7, QStringLiteral("오후"), QStringLiteral("3"), QStringLiteral("30"));
        // Schedule rows refresh only on Timer1Tick, so each change to the slots is followed by a
        // tick run by hand.
        schedule->Timer1Tick();
        QCOMPARE(schedule->Label2[7]->text(), QStringLiteral("오후3시30분 소리"));
        tickAt(QTime(15, 30, 1));  // fired and emptied
        schedule->Timer1Tick();
        QCOMPARE(schedule->Label2[7]->text(), QStringLiteral("예약된 정보가 없습니다"));

        // Shown again: the same window, not a new one.
        form->mutlrksdkfflackdClick();
        // Opening it again returns the same pointer, so the window is kept and reused with its
        // one-second timer still running.
        QCOMPARE(form->form5(), schedule);
        QCOMPARE(schedule->Timer1->interval(), 1000);
        QVERIFY(schedule->Timer1->isEnabled());
    }

    void clockHandAngles_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<double>("hour");
        QTest::addColumn<double>("minute");
        // The hour hand turns 30 degrees per hour plus 0.5 per minute, ignoring seconds: 21:30
        // gives 9×30+15=285, and 23:59:59 gives 330+29.5=359.5. The minute hand turns 6 per minute
        // plus 0.1 per second: 11:09:30 gives 54+3=57.
        QTest::newRow("noon") << QTime(12, 0, 0) << 0.0 << 0.0;
        QTest::newRow("three") << QTime(3, 0, 0) << 90.0 << 0.0;
        QTest::newRow("half past nine, evening") << QTime(21, 30, 0) << 285.0 << 180.0;
        QTest::newRow("seconds move the minute hand") << QTime(11, 9, 30) << 334.5 << 57.0;
        QTest::newRow("a second before midnight") << QTime(23, 59, 59) << 359.5 << 359.9;
    }

    void clockHandAngles()
    {
        QFETCH(QTime, time);
        QFETCH(double, hour);
        QFETCH(double, minute);
        QCOMPARE(kairel::hourHandAngle(time), hour);
        QCOMPARE(kairel::minuteHandAngle(time), minute);
    }

    // The little clock of the schedule window tells the clock's time, a second at most behind.
    void scheduleWindowClockShowsTheTime()
    {
        fakes->clock.time = QTime(15, 0, 0);
        form->mutlrksdkfflackdClick();
        Form5* schedule = form->form5();
        QVERIFY(schedule && schedule->Hands->isVisible());
        QCOMPARE(schedule->Hands->geometry(), suite::twipsRect(places::Aa::Face));
        // Renders the hands on white and tests a single pixel. The angle counts clockwise from 12
        // o'clock, the distance from the centre is reach times the shorter side, and any grey
        // below 100 counts as ink. For example, 90 degrees at reach 0.2 on a 100-pixel face tests
        // 20 pixels right of the centre.
        const auto inked = [&](double degrees, double reach) {
            QImage image(schedule->Hands->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            schedule->Hands->render(&image, {}, {}, QWidget::DrawChildren);
            const double side = std::min(image.width(), image.height());
            const double radians = qDegreesToRadians(degrees);
            const QPoint at(int(image.width() / 2.0 + std::sin(radians) * side * reach),
                            int(image.height() / 2.0 - std::cos(radians) * side * reach));
            return qGray(image.pixel(at)) < 100;
        };
        // Three o'clock: the hour hand to the right, the minute hand up; nothing to the left or down.
        QVERIFY(inked(90, 0.2) && inked(0, 0.33));
        QVERIFY(!inked(270, 0.2) && !inked(180, 0.2));

        fakes->clock.time = QTime(21, 30, 0);
        schedule->Timer1Tick();
        // After a tick the hands hold the clock's time.
        QCOMPARE(schedule->Hands->time(), QTime(21, 30, 0));
        // At 21:30 the hour hand sits at 285 degrees and the minute hand points straight down; the
        // three o'clock positions are now empty.
        QVERIFY(inked(285, 0.2) && inked(180, 0.33));
        QVERIFY(!inked(90, 0.2) && !inked(0, 0.33));
    }

    void scheduleWindowTakesItsPictureSize()
    {
        form->mutlrksdkfflackdClick();
        const QImage picture(dataPath(QStringLiteral("\\image\\aa.bmp")));
        QVERIFY(!picture.isNull());
        // The window takes the picture's pixel size exactly.
        QCOMPARE(form->form5()->size(), picture.size());
    }
};

QTEST_MAIN(TestKairelAlarms)
#include "tst_kairel_alarms.moc"
