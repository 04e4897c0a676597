#pragma once
#include <QString>

namespace suite::kairel {

// The set button's checks of the typed hour and minute, in the order they are made.
enum class EntryProblem { None, HourOutOfRange, HourMissing, MinuteOutOfRange, MinuteMissing };
EntryProblem checkEntry(const QString& hourText, const QString& minuteText);

// What the character says about a problem; empty for None.
QString entryAnswer(EntryProblem problem);

}  // namespace suite::kairel
