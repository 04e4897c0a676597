#pragma once
#include <QString>
#include <QStringList>

namespace suite {

// Where the files the suite writes (the score table, the flag file) live for a program folder.
enum class WritablePlace { ProgramFolder, UserData };

// An installed copy's folder belongs to the package that put it there, or to the administrator
// who installed it: its files go to the user's data folder, also when this run could write in it
// (run as root). A folder is an installed one when it is one of installFolders (the folders the
// build installs into) or lies under one, or when a user other than userId owns it. A folder of
// the user's own (a build folder, a portable copy) keeps its files, unless this run can't write
// in it (a copy on a read-only disk), found out by really creating a file there. A folder that
// isn't there is no installed copy: its files stay where they'd be.
WritablePlace writablePlace(const QString& folder, const QStringList& installFolders, uint userId);

// The folders this build installs the program folder into: <prefix>/lib/tavomi-suite for the
// install prefix and for the Debian package's.
QStringList installFolders();

// Where a file the suite writes is read and written, named as its shipped copy in the program
// folder is ("\xkwk.txt"): beside the programs, or in the suite's folder among the user's data
// (writablePlace() of the program folder, for the user running it), shared by the three
// programs. There a file that isn't there yet starts as a copy of the shipped one, so the first
// use never starts empty.
QString writablePath(const QString& relativePath);
// The suite's folder among the user's data: "tavomi-suite" in XDG_DATA_HOME (~/.local/share).
QString userDataFolder();

}  // namespace suite
