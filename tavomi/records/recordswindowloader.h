#pragma once
#include <QString>

class QWidget;

namespace suite {
class Dialogs;
}

namespace suite::tavomi {

// A new records window "타자 기록" for the database at databasePath, made by the window's
// library in the program folder, loaded on the first call. Null when the library cannot be
// loaded; the user has then been told so, in Korean.
QWidget* newRecordsWindow(const QString& databasePath, Dialogs& dialogs);

}  // namespace suite::tavomi
