#include "shared/core/bubble/bubblebutton.h"

#include "shared/core/twips.h"

#include <QPainter>

namespace suite {

BubbleButton::BubbleButton(QWidget* parent, const QRect& twips, const QString& caption, const QColor& back)
    : QAbstractButton(parent), back_(back)
{
    setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    setText(caption);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void BubbleButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = hovered_ ? back_.lighter(112) : back_;
    if (isDown())
        fill = back_.darker(112);
    painter.setPen(QPen(back_.darker(hovered_ ? 190 : 150), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, 6, 6);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

void BubbleButton::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void BubbleButton::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

}  // namespace suite
