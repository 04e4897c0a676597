// One of the five prerequisite checks the launcher starts (CHECK_ROW picks which): prints what
// it found, and on a desktop also shows it in a box.
#include "portavo/util/checks.h"
#include "shared/core/koreanui.h"

#include "shared/core/sessionbus.h"
#include "shared/core/text/programfolder.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextStream>

namespace {

suite::portavo::Report check()
{
    using namespace suite::portavo;
#if CHECK_ROW == 1
    return checkCharacterRuntime();
#elif CHECK_ROW == 2
    return checkKoreanData();
#elif CHECK_ROW == 3
    return checkCharacter();
#elif CHECK_ROW == 4
    return checkSpeechEngine();
#elif CHECK_ROW == 5
    return checkSoundRuntime();
#else
#error "CHECK_ROW names one of the five rows"
#endif
}

}  // namespace

int main(int argc, char* argv[])
{
    // Without a desktop (a terminal of its own) the findings are only printed; and a desktop
    // whose plugin is what is missing still gets its answer in print.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
                                       ? "xcb;wayland;offscreen"
                                       : "offscreen");
    suite::keepSessionBusFromStarting();
    QApplication app(argc, argv);
    suite::installKoreanUi(app);
    // These programs live in util/ of the program folder.
    suite::setProgramFolder(QFileInfo(QCoreApplication::applicationDirPath()).path());

    const suite::portavo::Report report = check();
    QTextStream(stdout) << report.text();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")
        && QGuiApplication::platformName() != QLatin1String("minimal")) {
        QMessageBox box(report.complete() ? QMessageBox::Information : QMessageBox::Warning,
                        report.component + QStringLiteral(" 확인"), report.text(), QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        // The install command is there to be copied.
        box.setTextInteractionFlags(Qt::TextSelectableByMouse);
        box.exec();
    }
    return report.complete() ? 0 : 1;
}
