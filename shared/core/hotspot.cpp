#include "shared/core/hotspot.h"

#include "shared/core/twips.h"

#include <QMouseEvent>

namespace suite {

HotSpot::HotSpot(QWidget* parent, const QRect& twips, Qt::CursorShape cursor) : QLabel(parent)
{
    setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    setMouseTracking(true);
    setCursor(cursor);
    // Over the background a hot-spot does not pass its moves on: the picture under it must not
    // react as if the mouse were over bare background.
    setAttribute(Qt::WA_NoMousePropagation);
}

KeyboardButton* HotSpot::makeButton(const QString& name, const QString& description, KeyboardButton::Mark mark)
{
    return KeyboardButton::attach(
        this, name, description, [this] { emit clicked(); }, [this] { emit mouseMoved(); }, mark);
}

void HotSpot::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    event->accept();
}

void HotSpot::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

}  // namespace suite
