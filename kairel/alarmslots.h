#pragma once
#include <QObject>
#include <QString>
#include <array>

namespace suite::kairel {

// One of the ten alarms of a run. Its list line (empty: the slot is free) and its kind label
// ("소리" for a sound alarm, else the voice message) are what the alarm list shows.
struct AlarmSlot {
    QString amPm;
    QString hour;
    QString minute;
    QString message;
    QString line;
    QString kind;

    // The kind label alone decides: a voice message reading "소리" fires as a sound.
    bool isSound() const;
    // The clock text at which the slot fires, e.g. "오후 3:05:01" with seconds "01".
    QString key(const QString& seconds) const;
};

// The ten alarm slots, in memory for one run. Each store overwrites its slot without checking.
class AlarmSlots : public QObject {
    Q_OBJECT
public:
    static constexpr int Count = 10;

    const AlarmSlot& at(int slot) const { return slots_.at(size_t(slot)); }

    // Both return what the character says to confirm.
    QString storeSound(int slot, const QString& amPm, const QString& hour, const QString& minute);
    QString storeVoice(int slot, const QString& amPm, const QString& hour, const QString& minute,
                       const QString& message);
    // The list line, kind label, morning/afternoon word, hour and minute are emptied.
    void empty(int slot);
    void clearAll();

signals:
    void changed();

private:
    static void setTime(AlarmSlot& slot, const QString& amPm, const QString& hour, const QString& minute);
    static void forget(AlarmSlot& slot);
    std::array<AlarmSlot, Count> slots_;
};

}  // namespace suite::kairel
