#pragma once
#include <QString>
#include <QTime>

namespace suite::kairel {

// The time of day as the Korean 12-hour clock writes it: "오후 3:07:45" (the hour without a
// leading zero, 12 at noon and at midnight).
QString koreanClockText(const QTime& time);

}  // namespace suite::kairel
