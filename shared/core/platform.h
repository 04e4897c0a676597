#pragma once
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

namespace suite {

// Which of Qt's window systems a program of the suite runs on. Its windows place themselves
// (the character beside the taskbar, bubbles beside the character) and its translucent windows
// read the screen behind them: X11 allows both, a Wayland session allows neither. So in a
// Wayland session the suite runs through XWayland when there is one; with no X server at all it
// runs on Wayland itself, and the desktop places the windows.
struct PlatformChoice {
    QByteArray platform;  // for QT_QPA_PLATFORM; empty: Qt's own choice stands
    QString note;         // one line for stderr, or empty
};

PlatformChoice choosePlatform(const QProcessEnvironment& environment);

// Applies the choice for this process before QApplication is made, and says it on stderr. The
// programs the suite starts inherit the setting, so a session says it once.
void applyPlatformChoice();

}  // namespace suite
