#include "alarmentry.h"

#include <cmath>

namespace suite::kairel {

double leadingNumber(const QString& text)
{
    QString s;
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            s += c;
    qsizetype i = 0;
    const auto digitAt = [&](qsizetype at) { return at < s.size() && s[at] >= u'0' && s[at] <= u'9'; };
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    int digits = 0;
    for (; digitAt(i); ++i)
        ++digits;
    if (i < s.size() && s[i] == u'.')
        ++i;
    for (; digitAt(i); ++i)
        ++digits;
    if (digits == 0)
        return 0;
    QString number = s.left(i);
    // An exponent counts only with its digits ("3e" is 3).
    if (i < s.size() && QStringLiteral("eEdD").contains(s[i])) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        if (digitAt(j)) {
            while (digitAt(j))
                ++j;
            number += u'e' + s.mid(i + 1, j - i - 1);
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0;
}

EntryProblem checkEntry(const QString& hourText, const QString& minuteText)
{
    const double hour = leadingNumber(hourText);
    // The minute is kept as a whole number, halves going to the even neighbour (59.5 is 60).
    const double minute = std::nearbyint(leadingNumber(minuteText));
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
