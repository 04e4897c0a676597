/*
 * Resolves the window's factory function from a library in the program folder and calls it with
 * the saved keyboard layout. If the symbol cannot be found, it logs the library's error, warns the
 * user in Korean and returns null, so the caller must handle a null window.
 */
#include "tavomi/records/recordswindowloader.h"

#include "shared/core/dialogs.h"
#include "shared/core/hangul/keyboardlayout.h"
#include "shared/core/text/programfolder.h"
#include "tavomi/records/recordsmodule.h"

#include <QDebug>
#include <QLibrary>
#include <QWidget>

namespace suite::tavomi {

QWidget* newRecordsWindow(const QString& databasePath, Dialogs& dialogs)
{
    // Loaded once, then found again at once: a library stays loaded once loaded.
    QLibrary library(programFolder() + u'/' + QLatin1String(RecordsWindowLibrary));
    const auto make = reinterpret_cast<MakeRecordsWindow>(library.resolve(MakeRecordsWindowSymbol));
    if (!make) {
        qWarning() << "records window:" << library.errorString();
        dialogs.message(QStringLiteral("타자 기록 창을 열 수 없습니다.\r프로그램 폴더에 %1이(가) 없거나 읽을 수 없습니다.")
                            .arg(QLatin1String(RecordsWindowLibrary)),
                        QStringLiteral("타자 기록"), Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
        return nullptr;
    }
    // The layout is read afresh on each call and crosses into the library as an int.
    return make(databasePath, dialogs, static_cast<int>(savedKeyboardLayout()));
}

}  // namespace suite::tavomi
