// The launcher's notice window: its picture and the close area drawn in it.
#include "portavo/form2.h"

#include <QCloseEvent>

namespace suite::portavo {

Form2::Form2(ScreenGrab grab) : TranslucentWindow(3960, 4710, std::move(grab))
{
    setWindowTitle(QStringLiteral("공지"));
    setDraggable(true);
    Image1 = new HotSpot(Picture1, QRect(2640, 3720, 1575, 495), Qt::PointingHandCursor);
    connect(Image1, &HotSpot::clicked, this, &Form2::Image1Click);
    loadPicture(QStringLiteral("\\image\\공지1.bmp"));
}

void Form2::unload()
{
    hide();
    deleteLater();
}

void Form2::Image1Click() { unload(); }

void Form2::closeEvent(QCloseEvent* event)
{
    event->accept();
    unload();
}

}  // namespace suite::portavo
