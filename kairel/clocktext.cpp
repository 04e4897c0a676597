/*
 * Formats a time as the Korean 12-hour clock text that the clock label shows and that alarm keys
 * are compared with.
 */
#include "kairel/clocktext.h"

namespace suite::kairel {

QString koreanClockText(const QTime& time)
{
    // Hours 0 and 12 become 12, and 13 becomes 1.
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1 %2:%3:%4")
        .arg(time.hour() < 12 ? QStringLiteral("오전") : QStringLiteral("오후"))
        .arg(hour)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'));
}

}  // namespace suite::kairel
