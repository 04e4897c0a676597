#include "blend.h"

#include <algorithm>

namespace suite {

void blendPicture(QImage& screen, const QImage& picture, int level, QRgb key)
{
    if (screen.format() != QImage::Format_RGB32)
        screen.convertTo(QImage::Format_RGB32);
    const QImage over = picture.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(screen.width(), over.width());
    const int height = std::min(screen.height(), over.height());
    const int rest = 255 - level;
    const auto mix = [&](int a, int b) { return (a * level + b * rest + 127) / 255; };
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(over.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(screen.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = from[x];
            if ((p & 0xffffff) == (key & 0xffffff))
                continue;
            const QRgb s = to[x];
            to[x] = qRgb(mix(qRed(p), qRed(s)), mix(qGreen(p), qGreen(s)), mix(qBlue(p), qBlue(s)));
        }
    }
}

}  // namespace suite
