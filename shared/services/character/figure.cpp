/*
 * Paints one frame of the genie from a Pose onto a transparent square image of FigureSize figure
 * pixels, stored at the screen's ratio. Every shape is laid out in fixed figure coordinates and
 * posed only by painter transforms and by the shoulder height that follows pose.bow. Layers go
 * back to front: sparkles, then tail, torso and arms, then the head tilted about the neck, then
 * the book with its own arms in front. The exclamation mark and confetti come last, outside the
 * figure's scaling, lean and stretch.
 */
#include "shared/services/character/figure.h"

#include "shared/services/character/head.h"
#include "shared/services/character/palette.h"
#include "shared/services/character/props.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace suite {
namespace {

using colour::outlinePen;

// The pivot for lean and stretch, near the bottom of the tail, so the figure sways and squashes as
// if anchored there.
constexpr QPointF TailTip(66, 122);
// The figure is drawn a little smaller than the frame, leaving room above for jumps and raised
// arms.
constexpr double FigureScale = 0.88;
// The figure is scaled about this point, so it shrinks toward the ground rather than toward a
// corner.
constexpr QPointF Ground(64, 125);

QBrush skinBrush(QPointF top, QPointF bottom)
{
    QLinearGradient g(top, bottom);
    g.setColorAt(0, colour::skinLight);
    g.setColorAt(0.45, colour::skin);
    g.setColorAt(1, colour::skinDark);
    return g;
}

void paintTail(QPainter& p, double sway)
{
    // The tail's root at x 49 and 79, y 84 stays put; only the lower curls move, by up to 7 px per
    // unit of sway.
    const double s = sway * 7;
    QPainterPath tail;
    tail.moveTo(49, 84);
    tail.cubicTo(46, 98, 52 + s * 0.4, 108, 60 + s, 114);
    tail.cubicTo(66 + s, 118, 76 + s, 119, 80 + s, 113);
    tail.cubicTo(83 + s, 108, 80 + s, 103, 76 + s, 104);
    tail.cubicTo(78 + s, 108, 74 + s, 111, 70 + s, 108);
    tail.cubicTo(74 + s * 0.5, 101, 80, 95, 79, 84);
    tail.closeSubpath();
    p.setPen(outlinePen());
    p.setBrush(skinBrush({64, 84}, {64, 120}));
    p.drawPath(tail);

    // A lighter streak gives the wisp a little swirl.
    QPainterPath streak;
    streak.moveTo(56, 92);
    streak.cubicTo(55, 102, 60 + s * 0.6, 109, 68 + s, 112);
    p.setPen(QPen(colour::skinLight, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(streak);
}

void paintTorso(QPainter& p, double shoulderY)
{
    // The shoulders sink with the bow while the waist stays at y 88.
    const double sy = shoulderY;
    QPainterPath torso;
    torso.moveTo(50, 88);
    torso.cubicTo(45, 80, 39, sy + 6, 46, sy);
    torso.quadTo(64, sy - 5, 82, sy);
    torso.cubicTo(89, sy + 6, 83, 80, 78, 88);
    torso.closeSubpath();
    p.setPen(outlinePen());
    p.setBrush(skinBrush({64, sy}, {64, 88}));
    p.drawPath(torso);

    // An open vest with gold trim, kept inside the torso outline.
    p.save();
    // The vest panels reach 30 px out from the middle and are cut to the torso's outline; the
    // outline is then drawn again over their edges.
    p.setClipPath(torso);
    for (const int side : {-1, 1}) {
        QPainterPath panel;
        panel.moveTo(64 + side * 30, sy - 6);
        panel.lineTo(64 + side * 7, sy - 4);
        panel.cubicTo(64 + side * 10, sy + 10, 64 + side * 7, 78, 64 + side * 9, 90);
        panel.lineTo(64 + side * 30, 90);
        panel.closeSubpath();
        p.setPen(QPen(colour::gold, 1.8));
        p.setBrush(colour::vest);
        p.drawPath(panel);
    }
    p.restore();
    p.setPen(outlinePen());
    p.setBrush(Qt::NoBrush);
    p.drawPath(torso);

    // The sash with a gem.
    QPainterPath belt;
    belt.moveTo(49, 83);
    belt.quadTo(64, 87, 79, 83);
    belt.lineTo(78.5, 88);
    belt.quadTo(64, 92, 49.5, 88);
    belt.closeSubpath();
    p.setPen(QPen(colour::goldDark, 1.2));
    p.setBrush(colour::gold);
    p.drawPath(belt);
    p.setPen(QPen(colour::gem.darker(150), 1));
    p.setBrush(colour::gem);
    p.drawEllipse(QPointF(64, 87.5), 2.6, 2.6);
}

// side: +1 the arm on the viewer's right (the figure's left), -1 the other one.
void paintArm(QPainter& p, QPointF shoulder, int side, double angle, double elbow, bool pointing = false)
{
    // Angle 0 points straight down and 180 straight up; positive angles swing outward on either
    // side. For example, Greet's 128 raises the right arm up and away from the body.
    const auto dir = [side](double degrees) {
        const double r = qDegreesToRadians(degrees);
        return QPointF(side * std::sin(r), std::cos(r));
    };
    // The upper arm is 14 px and the forearm 12 px, with the gold cuff 8.5 px along the forearm.
    const QPointF joint = shoulder + dir(angle) * 14;
    const QPointF hand = joint + dir(angle + elbow) * 12;
    const QPointF wrist = joint + dir(angle + elbow) * 8.5;

    QPainterPath arm;
    arm.moveTo(shoulder);
    arm.lineTo(joint);
    arm.lineTo(hand);
    p.setBrush(Qt::NoBrush);
    // A wide outline stroke under a narrower skin stroke gives each limb a 1.6 px border.
    p.setPen(QPen(colour::outline, 9.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arm);
    p.setPen(QPen(colour::skin, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arm);

    p.setPen(QPen(colour::gold, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPoint(wrist);
    if (pointing) {
        // The finger extends 8 px past the hand along the forearm and is drawn before the hand,
        // which covers its base.
        const QPointF tip = hand + dir(angle + elbow) * 8;
        p.setPen(QPen(colour::outline, 4.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(hand, tip);
        p.setPen(QPen(colour::skinLight, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(hand, tip);
    }
    p.setPen(outlinePen(1.4));
    p.setBrush(colour::skinLight);
    p.drawEllipse(hand, 4.8, 4.8);
}

}  // namespace

QImage paintFigure(const Pose& pose, qreal ratio)
{
    const int side = qRound(FigureSize * ratio);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // The ratio is taken from the rounded side, so figure pixels map exactly onto the image; at
    // ratio 1.5 the image is qRound(FigureSize × 1.5) wide.
    image.setDevicePixelRatio(qreal(side) / FigureSize);  // the painter works in figure pixels
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Drawn before save(), so sparkles ignore the figure's scaling, shift, lean and stretch.
    if (pose.sparkle >= 0)
        props::sparkles(p, pose.sparkle);

    // In effect a point is stretched and rotated about TailTip, then shifted, then scaled about
    // Ground.
    p.save();
    p.translate(Ground);
    p.scale(FigureScale, FigureScale);
    p.translate(-Ground);
    p.translate(pose.shift);
    p.translate(TailTip);
    p.rotate(pose.lean);
    p.scale(1, pose.stretch);
    p.translate(-TailTip);

    // Each unit of bow lowers the shoulders 5 px and the head 10 px.
    const double shoulderY = 64 + pose.bow * 5;
    paintTail(p, pose.tailSway);
    paintTorso(p, shoulderY);
    if (!pose.book) {
        paintArm(p, {47, shoulderY + 3}, -1, pose.rightArm, pose.rightElbow, pose.pointing == -1);
        paintArm(p, {81, shoulderY + 3}, 1, pose.leftArm, pose.leftElbow, pose.pointing == 1);
    }

    const QPointF neck(64, shoulderY - 2);
    // save() and restore() keep the head tilt, taken about the neck, to the head alone.
    p.save();
    p.translate(neck);
    p.rotate(pose.headTilt);
    p.translate(-neck);
    paintHead(p, QPointF(64, 40 + pose.bow * 10), pose);
    p.restore();

    // While reading, the posed arms are skipped; fixed arms are drawn over the book so the hands
    // hold it.
    if (pose.book) {
        // Both hands hold the book up in front of the chest by its lower corners.
        props::book(p, {64, shoulderY + 16});
        paintArm(p, {47, shoulderY + 3}, -1, 35, -75);
        paintArm(p, {81, shoulderY + 3}, 1, 35, -75);
    }
    p.restore();

    // Placed outside the figure transform: it follows pose.shift but not the lean, stretch or
    // scaling.
    if (pose.exclaim > 0)
        props::exclaim(p, {104 + pose.shift.x(), 40 + pose.shift.y()}, pose.exclaim);
    if (pose.confetti >= 0)
        props::confetti(p, pose.confetti);
    return image;
}

}  // namespace suite
