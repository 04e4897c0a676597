#pragma once
// The entry point of the records window's library, which Tavomi loads when the window first
// opens (recordswindowloader.h). Everything the window needs of the program comes through it:
// the library has copies of its own of the code it shares with Tavomi, and their state (the
// layout chosen but not saved, say) is Tavomi's alone.
#include <QString>

class QWidget;

namespace suite {
class Dialogs;
}

namespace suite::tavomi {

using MakeRecordsWindow = QWidget* (*)(const QString& databasePath, Dialogs& dialogs, int layout);
inline constexpr char MakeRecordsWindowSymbol[] = "tavomi_make_records_window";
inline constexpr char RecordsWindowLibrary[] = "libtavomi_records_window.so";

}  // namespace suite::tavomi
