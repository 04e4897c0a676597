/*
 * Shows a splash window with a picture and starts its sound once the event loop runs. When the
 * 2500 ms timer ticks, the window disables the timer, hides, schedules its own deletion and calls
 * the main-menu callback.
 */
#include "muloag.h"

#include "programfolder.h"
#include "screenwindow.h"

#include <QTimer>

namespace suite::tavomi {

muloag::muloag(Services& services, std::function<void()> showMainMenu)
    : mid1(services.sound.newPlayer(QStringLiteral("mid1"))), showMainMenu_(std::move(showMainMenu))
{
    setupScreenWindow(*this, 4500, 2985);
    Image1 = new Picture(this, QRect(0, 0, 4500, 3000));
    Image1->load(QStringLiteral("\\image\\splash.bmp"));
    Timer1 = new FormTimer(this, 2500, true);
    connect(Timer1, &FormTimer::tick, this, &muloag::Timer1Tick);
    // Opening the audio device takes a moment: let the splash appear first.
    QTimer::singleShot(0, this, &muloag::startSound);
}

void muloag::startSound()
{
    mid1->setFile(dataPath(QStringLiteral("\\sound\\Start.wav")));
    mid1->open();
    mid1->play();
}

void muloag::Timer1Tick()
{
    Timer1->setEnabled(false);
    hide();
    // deleteLater only deletes once control returns to the event loop, so the callback below still
    // runs on a live object.
    deleteLater();
    showMainMenu_();
}

}  // namespace suite::tavomi
