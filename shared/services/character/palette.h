/*
 * Colour constants shared by the painting files, plus outlinePen, which builds the round-capped,
 * round-joined pen in the outline colour, 1.6 pixels wide unless another width is given.
 */
#pragma once
// The character's colours.
#include <QColor>
#include <QPen>

namespace suite::colour {

inline const QColor outline(22, 84, 112);
inline const QColor skinLight(134, 226, 238);
inline const QColor skin(70, 190, 218);
inline const QColor skinDark(38, 150, 196);
inline const QColor hair(38, 50, 112);
inline const QColor gold(248, 200, 72);
inline const QColor goldDark(186, 128, 28);
inline const QColor vest(128, 72, 176);
inline const QColor gem(222, 52, 72);
inline const QColor pupil(28, 36, 68);
inline const QColor mouth(112, 30, 52);
inline const QColor tongue(240, 112, 124);
// Only blush is partly transparent (alpha 90 of 255), so the cheeks tint the skin beneath them.
inline const QColor blush(255, 128, 152, 90);

inline QPen outlinePen(double width = 1.6)
{
    return QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace suite::colour
