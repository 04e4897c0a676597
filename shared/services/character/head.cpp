/*
 * Paints the character's head around a centre point, in figure pixels. paintHead works back to
 * front: ears and gold hoop, topknot, the shaded face, the gold band, blush, then an eye and a
 * brow for each side, the mouth, and a tear if the pose has one. Each helper sets its own pen and
 * brush before drawing, so none depends on what the one before it left. The grin is the only part
 * that saves and restores the painter, to drop its clip. The pose picks the shapes: eye state,
 * pupil look, brow lift, mouth kind and openness.
 */
#include "shared/services/character/head.h"

#include "shared/services/character/palette.h"
#include "shared/services/character/props.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace suite {
namespace {

using colour::outlinePen;

// side: -1 the eye on the viewer's left, 1 the other.
void paintEye(QPainter& p, QPointF at, int side, const Pose& pose)
{
    using Eyes = Pose::Eyes;
    p.setBrush(Qt::NoBrush);
    // Closed and Happy eyes draw no eyeball, only one lid stroke from x -5 to 5. A quadratic
    // curve's middle reaches halfway to its control point, so Closed (ends at 0, control at 3)
    // sags 1.5 below the ends. Happy (ends at 2, control at -3) peaks at (2 - 6 + 2) / 4 = -0.5,
    // an arch.
    if (pose.eyes == Eyes::Closed || pose.eyes == Eyes::Happy) {
        // Shut: a line curving down; smiling: an arch.
        const bool happy = pose.eyes == Eyes::Happy;
        const double y = happy ? 2 : 0, bend = happy ? -5 : 3;
        QPainterPath lid;
        lid.moveTo(at + QPointF(-5, y));
        lid.quadTo(at + QPointF(0, y + bend), at + QPointF(5, y));
        p.setPen(QPen(colour::pupil, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(lid);
        return;
    }
    const bool wide = pose.eyes == Eyes::Wide;
    // Wide eyes measure 6 by 8 against 5 by 6.5 and get a smaller pupil (2.4 against 3), so more
    // white shows round it.
    const double rx = wide ? 6 : 5, ry = wide ? 8 : 6.5;
    p.setPen(outlinePen(1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(at, rx, ry);

    // look runs -1..1 each way, so the pupil moves at most 2.2 pixels sideways and 2.8 up or down,
    // and rests 0.5 below centre. For example, look (1, -1) puts it at (2.2, -2.3). The highlight
    // is drawn after it, up and to the left.
    const QPointF pupil = at + QPointF(pose.look.x() * 2.2, pose.look.y() * 2.8 + 0.5);
    const double r = wide ? 2.4 : 3;
    p.setPen(Qt::NoPen);
    p.setBrush(colour::pupil);
    p.drawEllipse(pupil, r, r * 1.15);
    p.setBrush(Qt::white);
    p.drawEllipse(pupil + QPointF(-1, -1.3), 1.1, 1.1);

    // The lid shape runs from a pixel above the eye down to leftEdge and rightEdge, and is cut to
    // the eye's ellipse so the skin covers only the eyeball. For Sad, droop 2.5 puts the outer
    // corner at 2.5 and the inner at -0.75; on the eye with side -1 the outer corner is the left
    // one.
    if (pose.eyes == Eyes::HalfClosed || pose.eyes == Eyes::Sad) {
        // An eyelid of skin over the top half; a sad lid droops towards the outer corner.
        const double droop = pose.eyes == Eyes::Sad ? 2.5 : 0;
        const double leftEdge = side < 0 ? droop : -droop * 0.3;
        const double rightEdge = side > 0 ? droop : -droop * 0.3;
        QPainterPath lid;
        lid.moveTo(at + QPointF(-rx - 1, -ry - 1));
        lid.lineTo(at + QPointF(rx + 1, -ry - 1));
        lid.lineTo(at + QPointF(rx + 1, rightEdge));
        lid.lineTo(at + QPointF(-rx - 1, leftEdge));
        lid.closeSubpath();
        QPainterPath white;
        white.addEllipse(at, rx, ry);
        p.setBrush(colour::skin);
        p.drawPath(lid.intersected(white));
        p.setPen(QPen(colour::outline, 1.4, Qt::SolidLine, Qt::RoundCap));
        // The lid was filled with no pen, the one left over from the pupil, so this stroke is its
        // only edge.
        p.drawLine(at + QPointF(-rx, leftEdge), at + QPointF(rx, rightEdge));
    }
}

// Positive brows lift the whole brow 3 pixels a unit. Negative brows slant it: the inner end rises
// up to 3.5 and the outer end drops by half that, so brows -1 gives inner at y - 3.5 and outer at
// y + 2.75. A wide eye moves the brow 1.5 higher.
void paintBrow(QPainter& p, QPointF eye, int side, double brows, bool wide)
{
    const double y = eye.y() - (wide ? 11 : 9.5) - std::max(0.0, brows) * 3;
    const double sad = std::max(0.0, -brows) * 3.5;
    // For side -1 inward is +1, so the inner end lies 4.5 pixels to the right of that eye, towards
    // the middle.
    const double inward = -side;  // towards the nose
    const QPointF inner(eye.x() + inward * 4.5, y - sad);
    const QPointF outer(eye.x() - inward * 4.5, y + sad * 0.5 + 1);
    QPainterPath brow;
    brow.moveTo(outer);
    brow.quadTo(QPointF(eye.x(), y - 2.2), inner);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::hair, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(brow);
}

void paintMouth(QPainter& p, QPointF at, const Pose& pose)
{
    using Mouth = Pose::Mouth;
    switch (pose.mouth) {
    case Mouth::Smile:
    case Mouth::Frown: {
        // Smile's ends are level and its control point is 5 down, so its middle sits 2.5 below.
        // Frown's ends drop to 2 and its control point rises to -4, which puts its middle at -1,
        // above the corners.
        const double bend = pose.mouth == Mouth::Smile ? 5 : -4;
        QPainterPath line;
        line.moveTo(at + QPointF(-6, pose.mouth == Mouth::Frown ? 2 : 0));
        line.quadTo(at + QPointF(0, bend), at + QPointF(6, pose.mouth == Mouth::Frown ? 2 : 0));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour::outline, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(line);
        return;
    }
    // The grin is two curves between the same corners: a nearly flat upper lip and a deep lower
    // one. The tongue and the row of teeth are clipped to that shape, and restore() removes the
    // clip again.
    case Mouth::Grin: {
        QPainterPath grin;
        grin.moveTo(at + QPointF(-7.5, -1));
        grin.quadTo(at + QPointF(0, 1), at + QPointF(7.5, -1));
        grin.quadTo(at + QPointF(0, 12), at + QPointF(-7.5, -1));
        p.setPen(outlinePen(1.3));
        p.setBrush(colour::mouth);
        p.drawPath(grin);
        p.save();
        p.setClipPath(grin);
        p.setPen(Qt::NoPen);
        p.setBrush(colour::tongue);
        p.drawEllipse(at + QPointF(0, 7), 4.5, 3);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(at + QPointF(-7, -2), QSizeF(14, 3)));
        p.restore();
        return;
    }
    case Mouth::Open:
    case Mouth::Oh: {
        // Oh ignores mouthOpen and is fixed at openness 0.6: width 3, height 4.2. Open grows with
        // mouthOpen, from 5 by 1.5 at 0 to 7 by 6 at 1, and its centre sinks by the same amount.
        const double open = pose.mouth == Mouth::Oh ? 0.6 : pose.mouthOpen;
        const double w = pose.mouth == Mouth::Oh ? 3 : 5 + open * 2;
        const double h = 1.5 + open * 4.5;
        const QPointF c = at + QPointF(0, 1 + open);
        p.setPen(outlinePen(1.3));
        p.setBrush(colour::mouth);
        p.drawEllipse(c, w, h);
        // A tongue shows only once the mouth is taller than 3, which for Open means mouthOpen
        // above a third. Oh, at 4.2, always has one.
        if (h > 3) {
            p.setPen(Qt::NoPen);
            p.setBrush(colour::tongue);
            p.drawEllipse(c + QPointF(0, h * 0.45), w * 0.6, h * 0.4);
        }
        return;
    }
    }
}

}  // namespace

// The order sets what covers what: the face ellipse hides the inner ends of the ears and the base
// of the tuft, the band sits over the knot, and the features go on top.
void paintHead(QPainter& p, QPointF c, const Pose& pose)
{
    // Pointed ears, one with a gold hoop.
    for (const int side : {-1, 1}) {
        QPainterPath ear;
        ear.moveTo(c + QPointF(side * 18, -6));
        ear.quadTo(c + QPointF(side * 29, -6), c + QPointF(side * 30, -12));
        ear.quadTo(c + QPointF(side * 27, 4), c + QPointF(side * 17, 7));
        ear.closeSubpath();
        p.setPen(outlinePen());
        p.setBrush(colour::skin);
        p.drawPath(ear);
    }
    // Only the ear on the viewer's left gets the hoop, at x -22.
    p.setPen(QPen(colour::gold, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c + QPointF(-22, 8), 2.6, 3.2);

    // The topknot: a tuft of hair tied with a gold band, curling at the tip.
    QPainterPath tuft;
    tuft.moveTo(c + QPointF(-6, -18));
    tuft.cubicTo(c + QPointF(-9, -28), c + QPointF(-2, -36), c + QPointF(6, -35));
    tuft.cubicTo(c + QPointF(12, -34), c + QPointF(13, -28), c + QPointF(8, -27));
    tuft.cubicTo(c + QPointF(10, -30), c + QPointF(4, -32), c + QPointF(2, -28));
    tuft.cubicTo(c + QPointF(1, -25), c + QPointF(5, -22), c + QPointF(6, -18));
    tuft.closeSubpath();
    p.setPen(outlinePen(1.4));
    p.setBrush(colour::hair);
    p.drawPath(tuft);

    // The light centre sits up and to the left of the face's middle. The colour darkens to
    // skinDark at radius 30, past the face's 21 by 20 edge, so the lower right ends darkest.
    QRadialGradient shade(c + QPointF(-7, -9), 30);
    shade.setColorAt(0, colour::skinLight);
    shade.setColorAt(0.6, colour::skin);
    shade.setColorAt(1, colour::skinDark);
    p.setPen(outlinePen());
    p.setBrush(shade);
    p.drawEllipse(c, 21, 20);

    p.setPen(QPen(colour::goldDark, 1));
    p.setBrush(colour::gold);
    p.drawRoundedRect(QRectF(c + QPointF(-7, -22), QSizeF(14, 5)), 2, 2);

    p.setPen(Qt::NoPen);
    p.setBrush(colour::blush);
    p.drawEllipse(c + QPointF(-13, 7), 4, 2.6);
    p.drawEllipse(c + QPointF(13, 7), 4, 2.6);

    // The eyes sit 8 pixels either side of the centre, 1 pixel up. Each brow takes its eye's
    // centre and the wide flag so it follows its eye.
    const bool wide = pose.eyes == Pose::Eyes::Wide;
    for (const int side : {-1, 1}) {
        const QPointF eye = c + QPointF(side * 8, -1);
        paintEye(p, eye, side, pose);
        paintBrow(p, eye, side, pose.brows, wide);
    }
    paintMouth(p, c + QPointF(0, 10), pose);
    // A tear below 0 means none; otherwise it is drawn under the eye on the viewer's right only.
    if (pose.tear >= 0)
        props::tear(p, c + QPointF(8, 4), pose.tear);
}

}  // namespace suite
