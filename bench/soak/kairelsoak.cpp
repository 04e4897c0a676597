// Kairel: the clock ticks every second from 23:30 over midnight; the ten alarms are set across
// the hour, fire at second 01 and are dismissed after a while, during which the clock ticks on
// and checks again, as it does behind a real box.
#include "bench/soak/soaks.h"
#include "kairel/alarmfiring.h"
#include "kairel/alarmslots.h"
#include "kairel/clocktext.h"

#include <QElapsedTimer>
#include <QHash>
#include <algorithm>
#include <array>
#include <utility>

namespace suite::soak {
namespace {

class KairelSoak {
public:
    explicit KairelSoak(quint64 seed)
        : player_(seed ^ 0x7E7E),
          firing_(alarms_, [] { return QStringLiteral("01"); }, sound_, assistant_, dialogs_, clock_)
    {
        dialogs_.owner = this;
    }

    Report run(Ms hour)
    {
        Report report;
        report.name = QStringLiteral("Kairel alarms");
        end_ = static_cast<int>(hour / 1000);
        clock_.time = Start;
        setAll();
        QElapsedTimer real;
        report.rssStart = rssKb();
        real.start();
        while (second_ < end_) {
            userMoves();
            ++second_;
            tick();
            if (report.rssMiddle == 0 && second_ >= end_ / 2)
                report.rssMiddle = rssKb();
        }
        report.realSeconds = real.nsecsElapsed() / 1e9;
        report.rssEnd = rssKb();
        // Whatever was set for a time the hour passed has fired, or lost its turn to an alarm
        // of the same minute whose box held the check past the second.
        for (int i = 0; i < AlarmSlots::Count; ++i)
            if (expected_[static_cast<size_t>(i)].pending && expected_[static_cast<size_t>(i)].dueAt > 0
                && expected_[static_cast<size_t>(i)].dueAt <= end_)
                fail(QStringLiteral("slot %1, set for %2, never fired").arg(i).arg(expected_[size_t(i)].key));
        if (sound_.plays != soundFired_ || assistant_.spoken != voiceFired_)
            fail(QStringLiteral("%1 sounds played and %2 messages spoken for %3 sound and %4 voice alarms")
                     .arg(sound_.plays)
                     .arg(assistant_.spoken)
                     .arg(soundFired_)
                     .arg(voiceFired_));
        report.simulated = hour;
        report.ticks = ticks_;
        report.moves = stores_;
        report.tally = QStringLiteral("%1 alarms set, %2 fired (%3 sound, %4 voice, %5 inside another's box), %6 "
                                      "passed behind a box of the same minute, %7 mistyped never due")
                           .arg(stores_)
                           .arg(soundFired_ + voiceFired_)
                           .arg(soundFired_)
                           .arg(voiceFired_)
                           .arg(nestedFired_)
                           .arg(passed_)
                           .arg(mistyped_);
        report.method = QStringLiteral(
            "AlarmSlots and AlarmFiring with a fake clock from 23:30:00 stepping a second a tick; the ten "
            "alarms set across the hour (some sharing a minute, some voice messages reading 소리), set again "
            "as they fire, overwritten, emptied and cleared; each box dismissed after 1 to 150 s while the clock "
            "checks on");
        return report;
    }

private:
    using AlarmSlots = kairel::AlarmSlots;
    static inline const QTime Start{23, 30, 0};

    struct FakeClock : Clock {
        QTime time;
        QTime now() const override { return time; }
    };
    struct FakePlayer : SoundPlayer {
        int plays = 0;
        void setFile(const QString&) override {}
        void open() override {}
        void play() override { ++plays; }
        void prev() override {}
        void close() override {}
    };
    struct FakeAssistant : Assistant {
        int spoken = 0;
        void load() override {}
        void setSoundEffectsOn(bool) override {}
        void setLanguageId(int) override {}
        int languageId() const override { return Korean; }
        int left() const override { return 0; }
        int top() const override { return 0; }
        int width() const override { return 128; }
        int height() const override { return 128; }
        bool isVisible() const override { return true; }
        void setLeft(int) override {}
        void setTop(int) override {}
        void show() override {}
        void hide() override {}
        void setAutoPopupMenu(bool) override {}
        void setBalloonStyle(int) override {}
        void play(const QString&) override {}
        void speak(const QString&) override { ++spoken; }
        void moveTo(int, int) override {}
        void stop() override {}
    };
    // A box stays open while the player reads it; the clock ticks on meanwhile.
    struct BoxDialogs : Dialogs {
        KairelSoak* owner = nullptr;
        Answer message(const QString& text, const QString&, Buttons, Icon) override
        {
            owner->boxShown(text);
            return Answer::Ok;
        }
        QString input(const QString&, const QString&, const QString&) override { return {}; }
        QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
        void beep() override {}
    };

    struct Expected {
        QString key;        // the clock text at which it fires
        QString shown;      // the box's text
        bool sound = false;
        bool pending = false;
        int dueAt = 0;      // the second of the hour it is due; 0 when never within it
        bool fired = false; // in its box now
    };

    QString clockText() const { return kairel::koreanClockText(clock_.time); }

    // One tick of the clock: the time shown and checked, as the main window does every second.
    // A box opened by this check ticks on inside it; what fired in this very check is gathered
    // apart from what fired in those.
    void tick()
    {
        clock_.time = Start.addSecs(second_);
        const QString now = clockText();
        ++ticks_;
        const QList<int> outer = std::exchange(firedThisCheck_, {});
        firing_.check(now);
        const QList<int> firedHere = std::exchange(firedThisCheck_, outer);
        for (int i : firedHere) {
            if (!alarms_.at(i).line.isEmpty())
                fail(QStringLiteral("slot %1 still listed after it fired").arg(i));
            expected_[size_t(i)].pending = false;
            expected_[size_t(i)].fired = false;
        }
        // An alarm due now that did not fire can only have lost its turn to one of the same
        // minute, whose box held the check past the second.
        for (int i = 0; i < AlarmSlots::Count; ++i) {
            Expected& e = expected_[size_t(i)];
            if (!e.pending || e.fired || e.key != now)
                continue;
            const bool sameMinuteFired = std::any_of(firedHere.begin(), firedHere.end(),
                                                     [&](int j) { return firedKeys_.value(j) == now; });
            if (!sameMinuteFired)
                fail(QStringLiteral("slot %1, due at %2, did not fire").arg(i).arg(now));
            ++passed_;
            e.pending = false;  // it waits for the same time tomorrow
            e.dueAt = 0;
        }
    }

    void boxShown(const QString& text)
    {
        const QString now = clockText();
        int slot = -1;
        for (int i = 0; i < AlarmSlots::Count && slot < 0; ++i) {
            const Expected& e = expected_[size_t(i)];
            if (e.pending && !e.fired && e.key == now && e.shown == text)
                slot = i;
        }
        if (slot < 0)
            fail(QStringLiteral("a box \"%1\" at %2 for no alarm due").arg(text, now));
        Expected& e = expected_[size_t(slot)];
        e.fired = true;
        firedKeys_[slot] = e.key;
        (e.sound ? soundFired_ : voiceFired_)++;
        if (depth_ > 0)
            ++nestedFired_;
        // The player reads the box; the clock ticks on behind it and checks again.
        ++depth_;
        const int readFor = 1 + player_.below(player_.chance(0.2) ? 150 : 20);
        for (int s = 0; s < readFor && second_ < end_; ++s) {
            ++second_;
            tick();
        }
        --depth_;
        firedThisCheck_ << slot;
    }

    // The player's alarm: a time within the rest of the hour, typed as the clock writes it (now
    // and then a minute without its leading zero, which the clock never shows).
    void store(int slot, int secondOfHour)
    {
        const QTime when = Start.addSecs(secondOfHour);
        const QString amPm = when.hour() < 12 ? QStringLiteral("오전") : QStringLiteral("오후");
        const QString hour = QString::number(when.hour() % 12 == 0 ? 12 : when.hour() % 12);
        const bool mistyped = when.minute() < 10 && player_.chance(0.05);
        const QString minute = mistyped ? QString::number(when.minute())
                                        : QStringLiteral("%1").arg(when.minute(), 2, 10, QLatin1Char('0'));
        static const QStringList messages{QStringLiteral("회의"), QStringLiteral("점심 먹기"),
                                          QStringLiteral("메세지 없음"), QStringLiteral("소리"),
                                          QStringLiteral("약 먹을 시간")};
        Expected e;
        e.key = amPm + u' ' + hour + u':' + minute + QStringLiteral(":01");
        e.pending = true;
        e.dueAt = mistyped ? 0 : secondOfHour;
        if (player_.chance(0.5)) {
            alarms_.storeSound(slot, amPm, hour, minute);
            e.sound = true;
            e.shown = QStringLiteral("알람 시각 입니다");
        } else {
            const QString message = messages.at(player_.below(static_cast<int>(messages.size())));
            alarms_.storeVoice(slot, amPm, hour, minute, message);
            // A voice message reading "소리" rings as a sound.
            e.sound = message == QStringLiteral("소리");
            e.shown = e.sound ? QStringLiteral("알람 시각 입니다") : message;
        }
        mistyped_ += mistyped;
        expected_[size_t(slot)] = e;
        ++stores_;
        if (alarms_.at(slot).key(QStringLiteral("01")) != e.key)
            fail(QStringLiteral("slot %1 stored for %2, typed %3")
                     .arg(slot)
                     .arg(alarms_.at(slot).key(QStringLiteral("01")), e.key));
    }

    // A time at second 01 of a minute still ahead, or 0 when none is left.
    int laterMinute()
    {
        const int firstMinute = second_ / 60 + 1;
        const int minutesLeft = end_ / 60 - firstMinute;
        if (minutesLeft <= 0)
            return 0;
        return (firstMinute + player_.below(minutesLeft)) * 60 + 1;
    }

    void setAll()
    {
        int shared = 0;
        for (int i = 0; i < AlarmSlots::Count; ++i) {
            // Every third alarm shares the minute of the one before it.
            const int when = (i % 3 == 2 && shared > 0) ? shared : laterMinute();
            if (when > 0) {
                store(i, when);
                shared = when;
            }
        }
    }

    // Every few minutes the player looks at the list: sets the emptied slots again, changes or
    // empties one, and once, half way, clears them all and sets ten anew.
    void userMoves()
    {
        if (!clearedHalfWay_ && second_ >= end_ / 2) {
            clearedHalfWay_ = true;
            alarms_.clearAll();
            for (Expected& e : expected_)
                e.pending = false;
            setAll();
            return;
        }
        if (second_ % 180 != 90)
            return;
        for (int i = 0; i < AlarmSlots::Count; ++i) {
            if (alarms_.at(i).line.isEmpty() && player_.chance(0.7)) {
                if (const int when = laterMinute())
                    store(i, when);
            }
        }
        const int slot = player_.below(AlarmSlots::Count);
        if (player_.chance(0.3)) {
            alarms_.empty(slot);
            expected_[size_t(slot)].pending = false;
        } else if (const int when = laterMinute(); when > 0 && player_.chance(0.5)) {
            store(slot, when);  // over whatever the slot held
        }
    }

    [[noreturn]] void fail(const QString& what)
    {
        const QString when = at(Ms(second_) * 1000);
        throw Fault(QStringLiteral("Kairel at %1 (%2): %3").arg(when, clockText(), what).toStdString());
    }

    SeededRandom player_;
    FakeClock clock_;
    FakePlayer sound_;
    FakeAssistant assistant_;
    BoxDialogs dialogs_;
    kairel::AlarmSlots alarms_;
    kairel::AlarmFiring firing_;
    std::array<Expected, kairel::AlarmSlots::Count> expected_{};
    QHash<int, QString> firedKeys_;
    QList<int> firedThisCheck_;
    int second_ = 0;
    int end_ = 3600;
    int depth_ = 0;
    bool clearedHalfWay_ = false;
    qint64 ticks_ = 0;
    int stores_ = 0, soundFired_ = 0, voiceFired_ = 0, nestedFired_ = 0, passed_ = 0, mistyped_ = 0;
};

}  // namespace

Report soakKairelAlarms(quint64 seed, Ms hour) { return KairelSoak(seed).run(hour); }

}  // namespace suite::soak
