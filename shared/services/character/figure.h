#pragma once
#include "pose.h"

#include <QImage>

namespace suite {

// The character's frame size, pixels.
inline constexpr int FigureSize = 128;

// Draws the character in the given pose on a transparent FigureSize x FigureSize image.
QImage paintFigure(const Pose& pose);

}  // namespace suite
