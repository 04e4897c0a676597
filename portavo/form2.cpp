// The launcher's notice window: its picture and the close area drawn in it.
#include "portavo/form2.h"

#include "places/portavo_places.h"

#include <QCloseEvent>

namespace suite::portavo {

using Places = places::PortavoNotice;

Form2::Form2(ScreenGrab grab) : TranslucentWindow(Places::Window.width(), Places::Window.height(), std::move(grab))
{
    setWindowTitle(QStringLiteral("공지"));
    setDraggable(true);
    Image1 = new HotSpot(Picture1, Places::Image1, Qt::PointingHandCursor);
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
