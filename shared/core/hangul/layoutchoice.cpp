/*
 * Saves a layout choice and returns whether the file kept it; on the first failure for each object
 * only, it shows a warning naming the settings path.
 */
#include "shared/core/hangul/layoutchoice.h"

#include <QDir>

namespace suite {

bool KeyboardLayoutChoice::choose(KeyboardLayout layout)
{
    if (saveKeyboardLayout(layout))
        return true;
    if (!told_) {
        told_ = true;
        dialogs_.message(unsavedMessage(), title_, Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
    }
    return false;
}

QString KeyboardLayoutChoice::unsavedMessage()
{
    return QStringLiteral("자판 설정을 저장하지 못했습니다.\r고른 자판은 프로그램을 끝낼 때까지만 쓰입니다.\r\r")
           + QDir::toNativeSeparators(suiteSettingsPath());
}

}  // namespace suite
