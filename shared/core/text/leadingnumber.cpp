#include "shared/core/text/leadingnumber.h"

namespace suite {

double leadingNumber(const QString& text)
{
    // Blanks go everywhere, not only at the start: "1 2" reads as 12.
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

}  // namespace suite
