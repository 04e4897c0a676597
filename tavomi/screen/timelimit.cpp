// The typing test's time field and countdown captions.
#include "tavomi/screen/timelimit.h"

#include "shared/core/text/leadingnumber.h"

namespace suite::tavomi {

double timeLimit(const QString& field) { return field.isEmpty() ? 300 : leadingNumber(field); }

QString secondsText(double seconds)
{
    // Fifteen significant digits: 0.3 - 1 shows "-0.7", not its binary tail.
    return QString::number(seconds, 'g', 15);
}

}  // namespace suite::tavomi
