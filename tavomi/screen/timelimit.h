#pragma once
// The typing test's time field and countdown captions.
#include <QString>

namespace suite::tavomi {

// The typing test's limit in seconds from its time field: 300 when the field is empty, otherwise
// the number at the start of the text (leadingnumber.h: "2.5" stays 2.5; no number reads as 0).
double timeLimit(const QString& field);

// A count of seconds as a caption shows it: "100", "1.5", "-3".
QString secondsText(double seconds);

}  // namespace suite::tavomi
