/*
 * Sizes and places top-level windows. A screen becomes a fixed-size, frameless tool window centred
 * on the primary screen. Another window is centred over a given one and kept inside that screen's
 * available area.
 */
#include "shared/core/screenwindow.h"

#include "shared/core/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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

QRect centredOver(const QRect& over, const QSize& size, const QRect& room)
{
    QRect placed(QPoint(), size);
    placed.moveCenter(over.center());
    if (room.isEmpty())
        return placed;
    // With room from 0 to 1919 and a width of 400, a left edge of 1700 becomes min(1700, 1520) =
    // 1520. A window wider than the room keeps room.left.
    const int left = std::max(room.left(), std::min(placed.left(), room.right() + 1 - size.width()));
    const int top = std::max(room.top(), std::min(placed.top(), room.bottom() + 1 - size.height()));
    placed.moveTopLeft(QPoint(left, top));
    return placed;
}

void placeOver(QWidget& window, const QWidget& over)
{
    const QScreen* screen = over.screen() ? over.screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    window.move(centredOver(over.frameGeometry(), window.frameGeometry().size(), room).topLeft());
}

}  // namespace suite
