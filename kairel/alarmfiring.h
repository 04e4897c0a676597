// Kairel's alarm firing: on each clock tick, the slots whose time has come ring or speak once.
#pragma once
#include "kairel/alarmslots.h"
#include "shared/core/assistant.h"
#include "shared/core/clock.h"
#include "shared/core/dialogs.h"
#include "shared/core/sound.h"

#include <QString>
#include <array>
#include <functional>

namespace suite::kairel {

// The program's title, on the alarm boxes.
inline const QString ProgramTitle = QStringLiteral("Kairel");

// Fires the alarm slots whose time the clock shows: a sound alarm plays "Call.wav" on the
// player it is given, a voice alarm is spoken by the character, and either waits in a message
// box. A fired slot is emptied.
class AlarmFiring {
public:
    // seconds: the second at which a slot fires, read on every check ("01").
    AlarmFiring(AlarmSlots& alarms, std::function<QString()> seconds, SoundPlayer& midcall, Assistant& assistant,
                Dialogs& dialogs, const Clock& clock);

    // now: the clock text of this tick.
    void check(QString now);

private:
    void fire(int slot);

    AlarmSlots& alarms_;
    std::function<QString()> seconds_;
    SoundPlayer& midcall_;
    Assistant& assistant_;
    Dialogs& dialogs_;
    const Clock& clock_;
    std::array<bool, AlarmSlots::Count> firing_{};  // slots whose box is open
};

}  // namespace suite::kairel
