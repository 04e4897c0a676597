#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace suite {

// The longest item kept, in characters. No screen shows more than a few dozen characters of a
// word or sentence (the widest line, the short-sentence drill's, holds 22 and the window's whole
// width not 120), so a longer item is damage: it is cut here and the rest of it up to the next
// separator skipped unread, so a list costs at most its count times this, whatever its file.
inline constexpr qsizetype MaxItemLength = 1000;
// How far into a file a reader looks: far enough to pass over a damaged item or line of a
// hundred megabytes and still read what follows it (no list comes near it: 300 items of the
// longest kind are about 1 MB), and no further, so a file of any size costs bounded time.
inline constexpr qint64 MaxReadBytes = 256 * 1024 * 1024;

// The items of a text item file: positions 1 to count, position 0 empty. Items are separated by
// commas or line ends; blanks before an item are skipped; a quoted item runs to its closing
// quote; numbers read back in their plain form ("007" gives "7"); an item longer than
// MaxItemLength is cut there. A missing, short or unreadable file gives empty items padded to
// count. The file is read in chunks, only as far as the items asked for go, and is CP949 or
// UTF-8 as textEncoding() judges from its head.
QStringList readItems(const QString& relativePath, int count);
// The same from a file named by its full path.
QStringList readItemsFromFile(const QString& path, int count);

// The first count lines of a file, ended by CR, LF or CR LF, as bytes: each cut to its first
// maxBytes bytes, the rest of it skipped unread. Fewer when the file has fewer; none when it
// can't be read.
QList<QByteArray> readLines(const QString& path, int count, qsizetype maxBytes);

// A text cut to at most length UTF-16 code units, never between the two halves of a character.
QString cutText(QString text, qsizetype length);

}  // namespace suite
