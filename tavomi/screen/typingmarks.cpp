// The o/x marks under a typed line, and a typed line without its blanks.
#include "tavomi/screen/typingmarks.h"

#include <algorithm>

namespace suite::tavomi {

std::vector<bool> leadingMatches(const QString& typed, const QString& target, int marks)
{
    const qsizetype typedLength = typed.size();
    const qsizetype targetLength = target.size();
    qsizetype common = 0;
    while (common < typedLength && common < targetLength && typed[common] == target[common])
        ++common;
    // The first n characters of both agree when both are cut to the same length and that length
    // lies within their common start.
    std::vector<bool> out(static_cast<size_t>(std::max(marks, 0)));
    for (size_t i = 0; i < out.size(); ++i) {
        const qsizetype n = static_cast<qsizetype>(i) + 1;
        const qsizetype a = std::min(n, typedLength);
        const qsizetype b = std::min(n, targetLength);
        out[i] = a == b && a <= common;
    }
    return out;
}

QString trimBlanks(const QString& typed)
{
    qsizetype first = 0;
    qsizetype last = typed.size();
    while (first < last && typed[first] == u' ')
        ++first;
    while (last > first && typed[last - 1] == u' ')
        --last;
    return typed.mid(first, last - first);
}

}  // namespace suite::tavomi
