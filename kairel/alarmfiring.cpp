// Kairel's alarm firing: comparing the slots with the clock, and what a slot does when it rings.
#include "kairel/alarmfiring.h"

#include "kairel/clocktext.h"
#include "shared/core/text/programfolder.h"

namespace suite::kairel {

AlarmFiring::AlarmFiring(AlarmSlots& alarms, std::function<QString()> seconds, SoundPlayer& midcall,
                         Assistant& assistant, Dialogs& dialogs, const Clock& clock)
    : alarms_(alarms), seconds_(std::move(seconds)), midcall_(midcall), assistant_(assistant), dialogs_(dialogs),
      clock_(clock)
{
}

// Each slot compares with the time as it is when its turn comes: a box left open past the
// second lets the later slots of that minute pass. Only a firing slot can hold the loop up, so
// the clock is read again after each one.
void AlarmFiring::check(QString now)
{
    for (int i = 0; i < AlarmSlots::Count; ++i) {
        if (!firing_[size_t(i)] && alarms_.at(i).key(seconds_()) == now) {
            fire(i);
            now = koreanClockText(clock_.now());
        }
    }
}

// While the box is open the clock keeps ticking and may check again, but never fires this slot
// a second time; this run empties the slot it fired, whatever happened to the slot meanwhile.
void AlarmFiring::fire(int slot)
{
    firing_[size_t(slot)] = true;
    const AlarmSlot alarm = alarms_.at(slot);
    if (alarm.isSound()) {
        midcall_.setFile(dataPath(QStringLiteral("\\sound\\Call.wav")));
        midcall_.close();
        midcall_.open();
        midcall_.play();
        dialogs_.message(QStringLiteral("알람 시각 입니다"), ProgramTitle);
    } else {
        assistant_.speak(alarm.message);
        dialogs_.message(alarm.message, ProgramTitle);
    }
    firing_[size_t(slot)] = false;
    alarms_.empty(slot);
}

}  // namespace suite::kairel
