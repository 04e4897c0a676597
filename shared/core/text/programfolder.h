#pragma once
#include <QString>

namespace suite {

// The folder of the running program, without a trailing separator (the root stays "/").
QString programFolder();
// Points programFolder() elsewhere; tests use it to read the assembled program folder.
void setProgramFolder(const QString& folder);

// The program folder followed directly by a relative path such as "\txt\타자문장.txt"
// (backslashes become the platform's separator). No other folder is searched.
QString dataPath(const QString& relativePath);

// A relative path in the platform's form: "\txt\타자문장.txt" becomes "/txt/타자문장.txt".
QString nativeRelative(const QString& relativePath);

// The path of a sibling program: "\Kairel.exe" names Kairel in the program folder, with this
// platform's executable suffix.
QString programPath(const QString& relativeExe);

}  // namespace suite
