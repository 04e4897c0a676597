#pragma once
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

#include <functional>

namespace suite {

// Which of Qt's window systems a program of the suite runs on. Its windows place themselves
// (the character beside the taskbar, bubbles beside the character) and its translucent windows
// read the screen behind them: X11 allows both, a Wayland session allows neither. So in a
// Wayland session the suite runs through XWayland when there is one that answers; with no X
// server at all, or one named in DISPLAY that is not there, it runs on Wayland itself, and the
// desktop places the windows. With neither, the program says what is missing and ends, where Qt
// would abort.
struct PlatformChoice {
    QByteArray platform;  // for QT_QPA_PLATFORM; empty: Qt's own choice stands
    QString note;         // one line for stderr, or empty
    bool opens = true;    // false: no window system answers, and the note says what is missing
};

// Whether a window system really takes a connection, asked only of those the environment names.
struct DisplayProbe {
    std::function<bool(const QString& display)> xAnswers;  // an X server at this DISPLAY
    std::function<bool(const QProcessEnvironment&)> waylandAnswers;  // the compositor it names
    static DisplayProbe real();
};

PlatformChoice choosePlatform(const QProcessEnvironment& environment, const DisplayProbe& probe);

// Exit status of a program that found no window system to open.
inline constexpr int NoDisplayExit = 1;

// Readies this process for the desktop before QApplication is made: applies the window-system
// choice (saying it on stderr) and keeps a session bus from being started on its behalf
// (sessionbus.h). The programs the suite starts inherit both, so a session says it once. False
// when no window system can be opened: that was said on stderr, and the program ends with
// NoDisplayExit.
bool prepareDesktop();

}  // namespace suite
