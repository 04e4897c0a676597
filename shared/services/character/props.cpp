/*
 * Paints the extras the pose asks for, in figure pixels, each function setting its own pen and
 * brush. book, exclaim and tear draw around a point they are given. sparkles and confetti use
 * fixed positions across the figure's frame and move with their phase or progress. star builds the
 * four-pointed shape that sparkles fills.
 */
#include "shared/services/character/props.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <array>

namespace suite::props {
namespace {

// Four quadratic curves join tips at distance r, each with its control point at the centre, so the
// sides bow inward into a four-pointed star.
QPainterPath star(QPointF c, double r)
{
    QPainterPath s;
    s.moveTo(c + QPointF(0, -r));
    s.quadTo(c, c + QPointF(r, 0));
    s.quadTo(c, c + QPointF(0, r));
    s.quadTo(c, c + QPointF(-r, 0));
    s.quadTo(c, c + QPointF(0, -r));
    return s;
}

}  // namespace

void book(QPainter& p, QPointF c)
{
    p.setPen(QPen(QColor(96, 30, 36), 1.2));
    p.setBrush(QColor(176, 48, 56));
    p.drawRoundedRect(QRectF(c.x() - 21, c.y() - 11, 42, 24), 2, 2);

    for (const int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(c + QPointF(0, -6));
        page.quadTo(c + QPointF(side * 9, -12), c + QPointF(side * 19, -10));
        page.lineTo(c + QPointF(side * 19, 10));
        page.quadTo(c + QPointF(side * 9, 8), c + QPointF(0, 11));
        page.closeSubpath();
        p.setPen(QPen(QColor(150, 130, 100), 1));
        p.setBrush(QColor(252, 246, 226));
        p.drawPath(page);
        p.setPen(QPen(QColor(150, 150, 170), 1));
        for (int line = 0; line < 4; ++line) {
            const double y = c.y() - 5 + line * 4;
            p.drawLine(QPointF(c.x() + side * 3, y), QPointF(c.x() + side * (line == 3 ? 10 : 16), y));
        }
    }
}

// The bar narrows from w at the top to w/2 at 0.32 h above base, and the dot sits 0.1 h above
// base; size 1 gives a mark 24 tall and 6 wide. The path is stroked wide in white first, then
// drawn again with a thin outline and orange fill, which leaves a white border.
void exclaim(QPainter& p, QPointF base, double size)
{
    const double h = 24 * size, w = 6 * size;
    QPainterPath mark;
    mark.moveTo(base + QPointF(-w / 2, -h));
    mark.lineTo(base + QPointF(w / 2, -h));
    mark.lineTo(base + QPointF(w / 4, -h * 0.32));
    mark.lineTo(base + QPointF(-w / 4, -h * 0.32));
    mark.closeSubpath();
    mark.addEllipse(base + QPointF(0, -h * 0.1), w * 0.42, w * 0.42);
    p.setPen(QPen(Qt::white, 2.5 * size, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.setPen(QPen(QColor(170, 40, 20), 1));
    p.setBrush(QColor(250, 96, 40));
    p.drawPath(mark);
}

void tear(QPainter& p, QPointF eye, double progress)
{
    // The drop starts 6 below the point it is given and slides 11 further down as progress goes
    // from 0 to 1.
    const QPointF c = eye + QPointF(1, 6 + progress * 11);
    QPainterPath drop;
    drop.moveTo(c + QPointF(0, -6));
    drop.cubicTo(c + QPointF(2, -3), c + QPointF(4, 0), c + QPointF(0, 3.5));
    drop.cubicTo(c + QPointF(-4, 0), c + QPointF(-2, -3), c + QPointF(0, -6));
    p.setPen(QPen(QColor(40, 110, 200), 1));
    p.setBrush(QColor(150, 210, 255));
    p.drawPath(drop);
}

void sparkles(QPainter& p, double phase)
{
    static constexpr std::array<QPointF, 6> at{{{18, 30}, {110, 24}, {14, 78}, {114, 70}, {28, 110}, {102, 106}}};
    for (std::size_t i = 0; i < at.size(); ++i) {
        // Each radius swings between 3 and 7, pulsing twice per unit of phase since abs(sin)
        // repeats every half turn. The offset of 1.3 radians per star keeps neighbouring stars out
        // of step.
        const double r = 3 + 4 * std::abs(std::sin(phase * 2 * M_PI + i * 1.3));
        p.setPen(QPen(QColor(200, 140, 20), 1));
        p.setBrush(i % 2 ? QColor(255, 226, 90) : QColor(255, 250, 200));
        p.drawPath(star(at[i], r));
    }
}

void confetti(QPainter& p, double progress)
{
    struct Piece {
        double x, y, spin;
        QColor colour;
    };
    static const std::array<Piece, 14> pieces{{
        {12, -10, 40, {240, 80, 90}},  {30, -30, -60, {255, 200, 60}}, {48, -4, 90, {80, 190, 110}},
        {70, -24, 30, {90, 140, 240}}, {88, -8, -45, {240, 120, 200}}, {106, -28, 75, {255, 150, 50}},
        {118, -2, -30, {80, 200, 220}}, {22, -48, 20, {160, 100, 230}}, {58, -44, -80, {240, 80, 90}},
        {96, -50, 60, {80, 190, 110}}, {40, -62, -20, {255, 200, 60}}, {80, -66, 45, {90, 140, 240}},
        {8, -70, 70, {255, 150, 50}},  {114, -72, -65, {240, 120, 200}},
    }};
    for (const Piece& piece : pieces) {
        // Every piece falls 150 pixels as progress goes from 0 to 1, from above the top into the
        // frame. It also sways 4 pixels either side and turns 540 degrees on top of its own spin.
        const double y = piece.y + progress * 150;
        const double x = piece.x + 4 * std::sin(progress * 9 + piece.spin);
        // save and restore keep each piece's translate and rotate from adding up over the loop.
        p.save();
        p.translate(x, y);
        p.rotate(piece.spin + progress * 540);
        p.setPen(QPen(piece.colour.darker(140), 0.8));
        p.setBrush(piece.colour);
        p.drawRect(QRectF(-2.5, -1.5, 5, 3));
        p.restore();
    }
}

}  // namespace suite::props
