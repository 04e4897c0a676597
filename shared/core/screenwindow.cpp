#include "shared/core/screenwindow.h"

#include "shared/core/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace suite {

void setupScreenWindow(QWidget& window, int widthTwips, int heightTwips)
{
    window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    window.setFixedSize(px(widthTwips), px(heightTwips));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        window.move(area.x() + (area.width() - window.width()) / 2, area.y() + (area.height() - window.height()) / 2);
    }
}

}  // namespace suite
