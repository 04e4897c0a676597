#pragma once
#include "shared/services/character/pose.h"

#include <QImage>

namespace suite {

// The character's frame size, pixels.
inline constexpr int FigureSize = 128;

// Draws the character in the given pose on a transparent FigureSize x FigureSize image.
// ratio: device pixels to a figure pixel; at 2 the same figure with twice the detail, for a
// screen scaled to 200 % (the image carries the ratio).
QImage paintFigure(const Pose& pose, qreal ratio = 1);

}  // namespace suite
