#pragma once
// The o/x marks under a typed line, and a typed line without its blanks.
#include <QString>
#include <vector>

namespace suite::tavomi {

// The marks under a typed line: mark i is "o" when the first i + 1 characters of the input equal
// the first i + 1 characters of the target (code unit by code unit), else "x". Where the input is
// shorter it is compared whole, so the mark after the target's last character is "o" only when
// the input is exactly the target.
std::vector<bool> leadingMatches(const QString& typed, const QString& target, int marks);

// A typed line without its leading and trailing blanks (only blanks: every other character counts).
QString trimBlanks(const QString& typed);

}  // namespace suite::tavomi
