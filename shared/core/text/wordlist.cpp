/*
 * Keeps the items and, apart, the non-blank ones, so a blank position falls back to a real word.
 */
#include "shared/core/text/wordlist.h"

#include <algorithm>

namespace suite {
namespace {

bool isBlank(const QString& item)
{
    // An empty item is blank too.
    return std::all_of(item.begin(), item.end(), [](QChar c) { return c == u' '; });
}

}  // namespace

WordList::WordList(QStringList items) : items_(std::move(items))
{
    for (qsizetype i = 1; i < items_.size(); ++i)
        if (!isBlank(items_.at(i)))
            words_ << items_.at(i);
}

QString WordList::at(int position) const
{
    const QString item = position > 0 ? items_.value(position) : QString();
    if (!isBlank(item))
        return item;
    if (words_.isEmpty())
        return {};
    // Position 5, three words: 4 % 3 gives the second word.
    return words_.at(std::max(position - 1, 0) % words_.size());
}

}  // namespace suite
