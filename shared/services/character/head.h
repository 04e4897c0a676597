#pragma once
#include "shared/services/character/pose.h"

#include <QPointF>

class QPainter;

namespace suite {

// The head centred at c: ears, topknot and the face the pose asks for.
void paintHead(QPainter& p, QPointF c, const Pose& pose);

}  // namespace suite
