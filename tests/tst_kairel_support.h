#pragma once
// What Kairel's screen tests share: a screen that is plain grey where the schedule window
// would capture it.
#include <QImage>
#include <QRect>

namespace suite::test {

inline QImage plainScreen(const QRect& pixels)
{
    QImage image(pixels.size(), QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

}  // namespace suite::test
