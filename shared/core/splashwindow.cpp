/*
 * Shows the splash, starts its sound once the event loop runs, and ends it once, from the timer or
 * from a close. Timer1Tick hides the window, queues its deletion and calls whenDone_ last; done_
 * keeps a later tick or close from handing over again.
 */
#include "shared/core/splashwindow.h"

#include "shared/core/screenwindow.h"
#include "shared/core/text/programfolder.h"

#include <QCloseEvent>
#include <QTimer>

namespace suite {

SplashWindow::SplashWindow(Sound& sound, int widthTwips, int heightTwips, const QString& picture,
                           std::function<void()> whenDone)
    : mid1(sound.newPlayer(QStringLiteral("mid1"))), whenDone_(std::move(whenDone))
{
    setupScreenWindow(*this, widthTwips, heightTwips);
    Image1 = new Picture(this, QRect(0, 0, 4500, 3000));
    Image1->load(picture);
    Timer1 = new FormTimer(this, 2500, true);
    connect(Timer1, &FormTimer::tick, this, &SplashWindow::Timer1Tick);
    // Opening the audio device takes a moment: let the splash appear first.
    QTimer::singleShot(0, this, &SplashWindow::startSound);
}

void SplashWindow::startSound()
{
    mid1->setFile(dataPath(QStringLiteral("\\sound\\Start.wav")));
    mid1->open();
    mid1->play();
}

void SplashWindow::Timer1Tick()
{
    if (done_)
        return;
    done_ = true;
    Timer1->setEnabled(false);
    hide();
    // Deleted later, not now: the window is still inside its own timer slot or close handler.
    deleteLater();
    whenDone_();
}

void SplashWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    Timer1Tick();
}

}  // namespace suite
