/*
 * Draws a speech bubble as one widget. outline() builds a rounded body joined to a triangular tail
 * whose side and corner follow quadrant_. paintEvent fills and strokes that path, and present()
 * cuts the top-level window's mask to the same path. setQuadrant() only stores the value and
 * repaints, so the mask changes only when present() runs again.
 */
#include "shared/core/bubble/bubbleform.h"

#include "shared/core/twips.h"

#include <QPainter>

namespace suite {
namespace {

constexpr qreal TailDepth = 12;
constexpr qreal Radius = 12;

}  // namespace

QColor bgrColor(quint32 bgr)
{
    // The low byte is red and the high byte blue: 0x0000FF gives pure red and 0xFF0000 pure blue.
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

BubbleForm::BubbleForm(QWidget* parent, const QRect& twips, const QColor& back, const QColor& border)
    : QWidget(parent), back_(back), border_(border)
{
    setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    lower();  // the bubble's controls lie on it
}

void BubbleForm::setQuadrant(int quadrant)
{
    quadrant_ = quadrant;
    update();
}

QPainterPath BubbleForm::outline() const
{
    const bool tailDown = quadrant_ == 0 || quadrant_ == 1;
    // Quadrants 0 and 1 put the tail below the body, 4 and 5 above it. Quadrants 0 and 5 put it
    // right, 1 and 4 left: quadrant 4 points up and to the left.
    const bool tailRight = quadrant_ == 0 || quadrant_ == 5;
    const qreal w = width() - 1;
    const qreal h = height() - 1;
    // The body leaves TailDepth pixels free on the tail's side, and the 0.5 offsets put the
    // 1-pixel border on pixel centres.
    const QRectF body(0.5, tailDown ? 0.5 : TailDepth + 0.5, w - 1, h - TailDepth - 1);

    // The tail leaves the body near the corner that faces the character and ends in that corner.
    const qreal edge = tailDown ? body.bottom() : body.top();
    const qreal tip = tailDown ? h : 0.5;
    const qreal near = tailRight ? w - 1.5 * Radius : 1.5 * Radius;
    const qreal far = tailRight ? w - 4 * Radius : 4 * Radius;
    const qreal corner = tailRight ? w - 2 : 2;
    QPainterPath tail;
    // The tail's base starts one pixel inside the body, so the two shapes overlap and the union
    // has no gap.
    tail.moveTo(far, edge + (tailDown ? -1 : 1));
    tail.lineTo(corner, tip);
    tail.lineTo(near, edge + (tailDown ? -1 : 1));
    tail.closeSubpath();

    QPainterPath path;
    path.addRoundedRect(body, Radius, Radius);
    // simplified() merges the overlap so the stroke draws a single outline, without the body's
    // edge across the tail.
    return path.united(tail).simplified();
}

void BubbleForm::present()
{
    QWidget* window = this->window();
    // The outline is in this form's coordinates; pos() shifts it into the parent window's, since
    // the mask goes on the window.
    const QPolygon shape = outline().translated(pos()).toFillPolygon().toPolygon();
    window->setMask(QRegion(shape, Qt::WindingFill));
    update();
}

void BubbleForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border_, 1));
    painter.setBrush(back_);
    painter.drawPath(outline());
}

}  // namespace suite
