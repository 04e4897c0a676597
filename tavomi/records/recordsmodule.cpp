#include "tavomi/records/recordsmodule.h"

#include "tavomi/records/recordswindow.h"

// layout: the KeyboardLayout the keys are labelled with, the typist's own.
extern "C" Q_DECL_EXPORT QWidget* tavomi_make_records_window(const QString& databasePath, suite::Dialogs& dialogs,
                                                             int layout)
{
    return new suite::tavomi::RecordsWindow(databasePath, dialogs, static_cast<suite::KeyboardLayout>(layout));
}
