#pragma once
#include <QStringList>

namespace suite {

// A word list read from the program folder, its items at positions 1 to N. A short or damaged
// file leaves blank items: drawing one gives a word of the list instead, so no blank word is
// ever put up or judged while the list holds any word at all.
class WordList {
public:
    WordList() = default;
    // The items as readItems() gives them, position 0 unused.
    explicit WordList(QStringList items);

    // No word at all: the file is missing or holds only blanks.
    bool isEmpty() const { return words_.isEmpty(); }
    // The item at a position from 1 to N; a blank or missing one gives the words in turn from
    // there on. Empty only when the list holds no word.
    QString at(int position) const;

private:
    QStringList items_;
    QStringList words_;  // the items that are not blank, in file order
};

}  // namespace suite
