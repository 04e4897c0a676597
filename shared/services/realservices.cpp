#include "shared/services/realservices.h"

#include "shared/core/inputbox.h"
#include "shared/core/text/programfolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QProcess>

namespace suite {
namespace {

// Line breaks inside boxes are carriage returns.
QString boxText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// A box with a short text is narrow, and a window manager cuts its title to fit ("K…l"): the
// box is kept wide enough for the whole title beside the title bar's buttons.
void fitTitle(QMessageBox& box)
{
    constexpr int TitleBarButtons = 160;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + TitleBarButtons;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

}  // namespace

Dialogs::Answer QtDialogs::message(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    QMessageBox box;
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);  // names, alarm lines and words are shown as typed
    box.setText(boxText(text));
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    }
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    fitTitle(box);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
}

QString QtDialogs::input(const QString& prompt, const QString& title, const QString& initial)
{
    // Our own box, so Hangul names type without a system input method.
    return InputBox::getText(boxText(prompt), title, initial);
}

QString QtDialogs::saveFileName(const QString& title, const QString& suggested, const QString& filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggested, filter);
}

void QtDialogs::beep() { QApplication::beep(); }

QTime SystemClock::now() const { return QTime::currentTime(); }

StdRandom::StdRandom() : engine_(0x5eed) {}

double StdRandom::next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

void StdRandom::seedFromClock()
{
    engine_.seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
}

void ProcessPrograms::start(const QString& path)
{
    QProcess::startDetached(path, {}, QFileInfo(path).absolutePath());
}

void ProcessPrograms::quit() { QCoreApplication::exit(0); }

}  // namespace suite
