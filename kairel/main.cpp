// Kairel: its screens come in a later version; for now it says so and ends.
#include "dialogs.h"
#include "koreanui.h"
#include "realservices.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    suite::installKoreanUi(app);
    suite::QtDialogs dialogs;
    dialogs.message(QStringLiteral("Kairel 화면은 다음 판에서 제공됩니다."), QStringLiteral("Kairel"),
                    suite::Dialogs::Buttons::Ok, suite::Dialogs::Icon::Information);
    return 0;
}
