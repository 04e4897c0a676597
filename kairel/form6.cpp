#include "form6.h"

#include "programfolder.h"
#include "screenwindow.h"

#include <QTimer>

namespace suite::kairel {

Form6::Form6(Services& services, std::function<void()> showMainWindow)
    : mid1(services.sound.newPlayer(QStringLiteral("mid1"))), showMainWindow_(std::move(showMainWindow))
{
    setupScreenWindow(*this, 4515, 2985);
    // The window is a pixel wider than its picture: that column takes the picture's edge colour.
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0x2a, 0x74, 0x86));
    setPalette(back);
    setAutoFillBackground(true);
    Image1 = new Picture(this, QRect(0, 0, 4500, 3000));
    Image1->load(QStringLiteral("\\image\\kairel-splash.bmp"));
    Timer1 = new FormTimer(this, 2500, true);
    connect(Timer1, &FormTimer::tick, this, &Form6::Timer1Tick);
    // Opening the audio device takes a moment: let the splash appear first.
    QTimer::singleShot(0, this, &Form6::startSound);
}

void Form6::startSound()
{
    mid1->setFile(dataPath(QStringLiteral("\\sound\\Start.wav")));
    mid1->open();
    mid1->play();
}

void Form6::Timer1Tick()
{
    Timer1->setEnabled(false);
    hide();
    deleteLater();
    showMainWindow_();
}

}  // namespace suite::kairel
