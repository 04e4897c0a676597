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

// The path of a sibling program: "\Kairel.exe" names Kairel in the program folder, with this
// platform's executable suffix.
QString programPath(const QString& relativeExe);

// Where a file the suite writes (the score table, the flag file) is read and written, named as
// its shipped copy in the program folder is ("\xkwk.txt"). A program folder this run can write
// (a portable copy) keeps its files. One that exists but can't be written (an installed copy)
// leaves them to the suite's folder among the user's data, shared by the three programs; there a
// file that isn't there yet starts as a copy of the shipped one, so the first use never starts
// empty. Whether the program folder can be written is found out once per folder by really
// creating a file there.
QString writablePath(const QString& relativePath);
// The suite's folder among the user's data: "tavomi-suite" in XDG_DATA_HOME (~/.local/share).
QString userDataFolder();

// Writes a file of the suite whole or not at all: through a copy renamed over it, so a crash or
// a kill at any moment leaves the old file or the new one. On a write error (a full disk) the
// copy is dropped, the old file stays and false is returned. Copies left by a write killed
// before its rename are cleared first, so crashes never pile them up in the user's folder.
bool saveWhole(const QString& path, const QByteArray& bytes);

// The items of a text item file: positions 1 to count, position 0 empty. Items are separated by
// commas or line ends; blanks before an item are skipped; a quoted item runs to its closing
// quote; numbers read back in their plain form ("007" gives "7"). A missing, short or
// unreadable file gives empty items padded to count. The file is read only as far as the items
// asked for go.
QStringList readItems(const QString& relativePath, int count);
// The same from a file named by its full path.
QStringList readItemsFromFile(const QString& path, int count);
QStringList parseItems(const QString& text, int count);
// endedEarly: the count was reached before the text ran out, so the last item is whole.
QStringList parseItems(const QString& text, int count, bool* endedEarly);

// An item file's text: code page 949, as the suite writes its files, or UTF-8, as a user's
// editor saves them. Bytes that form valid UTF-8 with something beyond ASCII, or that start
// with UTF-8's byte-order mark, are UTF-8; CP949 Hangul never is. whole: the bytes are the whole
// file, so a sequence cut at the end is a fault rather than the edge of what was read.
QString decodeItemText(const QByteArray& bytes, bool whole = true);
bool isUtf8(const QByteArray& bytes, bool whole = true, bool* beyondAscii = nullptr);

}  // namespace suite
