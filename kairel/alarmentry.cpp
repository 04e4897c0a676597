/*
 * Checks the hour and minute typed for an alarm and gives the character's answer to the first
 * problem found. The hour is checked for range, then for being empty, then the minute the same
 * way, so an out-of-range hour is reported even when the minute is also wrong.
 */
#include "kairel/alarmentry.h"

#include "shared/core/text/leadingnumber.h"

#include <cmath>

namespace suite::kairel {

EntryProblem checkEntry(const QString& hourText, const QString& minuteText)
{
    const double hour = leadingNumber(hourText);
    // The minute is kept as a whole number, halves going to the even neighbour (59.5 is 60).
    const double minute = std::nearbyint(leadingNumber(minuteText));
    // The hour is not rounded, so 12 passes and 12.4 is out of range.
    if (hour > 12 || hour < 0)
        return EntryProblem::HourOutOfRange;
    if (hourText.isEmpty())
        return EntryProblem::HourMissing;
    if (minute >= 60 || minute < 0)
        return EntryProblem::MinuteOutOfRange;
    if (minuteText.isEmpty())
        return EntryProblem::MinuteMissing;
    return EntryProblem::None;
}

// Turns a problem into the character's Korean line; None gives an empty string.
QString entryAnswer(EntryProblem problem)
{
    switch (problem) {
    case EntryProblem::HourOutOfRange: return QStringLiteral("시간은 0~12 사이의 숫자를 사용해주세요");
    case EntryProblem::HourMissing: return QStringLiteral("시간을 입력해 주세요");
    case EntryProblem::MinuteOutOfRange: return QStringLiteral("분은 0~59 사이의 숫자를 사용해 주세요");
    case EntryProblem::MinuteMissing: return QStringLiteral("분을 입력해 주세요");
    case EntryProblem::None: break;
    }
    return {};
}

}  // namespace suite::kairel
