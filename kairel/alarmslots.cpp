/*
 * Keeps ten fixed alarm slots. Each store writes the time, the list line and the kind label, emits
 * changed, and returns the confirmation the character speaks. Both the list line and the
 * confirmation begin with the same morning/afternoon, hour and minute prefix. Emptying clears
 * everything except the message.
 */
#include "kairel/alarmslots.h"

namespace suite::kairel {
namespace {

const QString SoundKind = QStringLiteral("소리");

}  // namespace

bool AlarmSlot::isSound() const { return kind == SoundKind; }

QString AlarmSlot::key(const QString& seconds) const
{
    // AlarmFiring compares this text with koreanClockText, so a slot fires only when its hour and
    // minute are written as that clock writes them. For example, minute "05" matches, but "5" does
    // not.
    return amPm + u' ' + hour + u':' + minute + u':' + seconds;
}

void AlarmSlots::setTime(AlarmSlot& slot, const QString& amPm, const QString& hour, const QString& minute)
{
    slot.amPm = amPm;
    slot.hour = hour;
    slot.minute = minute;
}

QString AlarmSlots::storeSound(int index, const QString& amPm, const QString& hour, const QString& minute)
{
    // std::array::at throws for an index outside 0 to 9.
    AlarmSlot& slot = slots_.at(size_t(index));
    setTime(slot, amPm, hour, minute);
    // With "오후", "3" and "05", the prefix is "오후3시05", and the list line becomes "오후3시05분 소리".
    const QString when = amPm + hour + QStringLiteral("시") + minute;
    slot.line = when + QStringLiteral("분 소리");
    slot.kind = SoundKind;
    emit changed();
    return when + QStringLiteral("분 소리로 설정돼었습니다");
}

QString AlarmSlots::storeVoice(int index, const QString& amPm, const QString& hour, const QString& minute,
                               const QString& message)
{
    AlarmSlot& slot = slots_.at(size_t(index));
    setTime(slot, amPm, hour, minute);
    slot.message = message;
    const QString when = amPm + hour + QStringLiteral("시") + minute;
    slot.line = when + QStringLiteral("분 ") + message + QStringLiteral("라는 음성");
    // The kind label is the message itself, which is what the alarm list shows for a voice alarm.
    slot.kind = message;
    emit changed();
    return when + message + QStringLiteral("라는 음성으로 설정돼었습니다");
}

// The message is not part of what is emptied; a later sound alarm in the slot keeps it unused.
void AlarmSlots::forget(AlarmSlot& slot)
{
    slot.line.clear();
    slot.kind.clear();
    slot.amPm.clear();
    slot.hour.clear();
    slot.minute.clear();
}

void AlarmSlots::empty(int index)
{
    forget(slots_.at(size_t(index)));
    emit changed();
}

void AlarmSlots::clearAll()
{
    // All ten slots are cleared before a single changed signal is emitted.
    for (AlarmSlot& slot : slots_)
        forget(slot);
    emit changed();
}

}  // namespace suite::kairel
