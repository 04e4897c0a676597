#pragma once
#include <QString>
#include <QStringList>

namespace suite {

// The folder of the running program, without a trailing separator (the root stays "/").
QString programFolder();
// Points programFolder() elsewhere; tests use it to read the assembled program folder.
void setProgramFolder(const QString& folder);

// The program folder followed directly by a relative path such as "\txt\타자문장.txt"
// (backslashes become the platform's separator). No other folder is searched.
QString dataPath(const QString& relativePath);

// The items of a text item file (code page 949): positions 1 to count, position 0 empty.
// Items are separated by commas or line ends; blanks before an item are skipped; a quoted item
// runs to its closing quote; numbers read back in their plain form ("007" gives "7").
// A missing, short or unreadable file gives empty items padded to count.
QStringList readItems(const QString& relativePath, int count);
QStringList parseItems(const QString& text, int count);

}  // namespace suite
