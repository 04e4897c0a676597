/*
 * A QAbstractButton placed by a twips rectangle and drawn as a rounded box in the bubble's colour.
 * Its look comes from a hover flag that the enter and leave events keep up to date, plus focus and
 * pressed state. Keys are handled here: Enter clicks, the arrows move the focus, and the base
 * class handles everything else.
 */
#include "shared/core/bubble/bubblebutton.h"

#include "shared/core/twips.h"

#include <QKeyEvent>
#include <QPainter>

namespace suite {

BubbleButton::BubbleButton(QWidget* parent, const QRect& twips, const QString& caption, const QColor& back)
    : QAbstractButton(parent), back_(back)
{
    // The rectangle arrives in twips and goes through twipsRect to become the widget's geometry.
    setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    setText(caption);
    setCursor(Qt::PointingHandCursor);
    // Tab focus only, so a mouse click does not take the focus.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(caption);
}

void BubbleButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel antialiased border on pixel centres.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool lit = hovered_ || hasFocus();
    QColor fill = lit ? back_.lighter(112) : back_;
    // Pressed overrides lit: the fill goes darker instead of lighter.
    if (isDown())
        fill = back_.darker(112);
    // The border is always darker than the fill, and darker still when the button is lit.
    painter.setPen(QPen(back_.darker(lit ? 190 : 150), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, 6, 6);
    // The dotted focus ring is drawn 2 pixels inside the border.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(2, 2, -2, -2), 4, 4);
    }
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

void BubbleButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Auto-repeat is ignored, so holding Enter clicks only once.
        if (!event->isAutoRepeat())
            click();
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        // The arrows move through the tab chain, like Tab and Shift+Tab.
        focusNextChild();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusPreviousChild();
        return;
    default:
        // Space and every other key go to the base class, which presses the button on Space.
        QAbstractButton::keyPressEvent(event);
    }
}

}  // namespace suite
