#pragma once
#include <QString>

namespace suite {

// The number at the start of a text, as every typed box and number caption of the suite is
// read: blanks, tabs and line ends anywhere are skipped, then an optional sign, digits with one
// decimal point, and an exponent when its digits follow; 0 when there is no number.
double leadingNumber(const QString& text);

}  // namespace suite
