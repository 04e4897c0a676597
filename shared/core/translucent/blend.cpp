#include "shared/core/translucent/blend.h"

#include <algorithm>
#include <array>

namespace suite {

void blendPicture(QImage& screen, const QImage& picture, int level, QRgb key)
{
    if (screen.format() != QImage::Format_RGB32)
        screen.convertTo(QImage::Format_RGB32);
    const QImage over = picture.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(screen.width(), over.width());
    const int height = std::min(screen.height(), over.height());
    level = std::clamp(level, 0, 255);
    // Each channel becomes (picture * level + screen * (255 - level) + 127) / 255. This runs
    // before the notice can first show, so the products come from two small tables and the
    // division is a multiply and a shift, exact for every sum up to 65535.
    std::array<quint32, 256> fromPicture{};
    std::array<quint32, 256> fromScreen{};
    for (quint32 v = 0; v < 256; ++v) {
        fromPicture[v] = v * quint32(level);
        fromScreen[v] = v * quint32(255 - level) + 127;
    }
    const auto mix = [&](QRgb p, QRgb s, int shift) {
        const quint32 sum = fromPicture[(p >> shift) & 0xff] + fromScreen[(s >> shift) & 0xff];
        return ((sum * 0x8081u) >> 23) << shift;
    };
    const QRgb keyColour = key & 0xffffff;
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(over.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(screen.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = from[x];
            if ((p & 0xffffff) == keyColour)
                continue;
            const QRgb s = to[x];
            to[x] = 0xff000000u | mix(p, s, 16) | mix(p, s, 8) | mix(p, s, 0);
        }
    }
}

QImage withKeyClear(const QImage& picture, QRgb key)
{
    if (picture.isNull())
        return picture;
    QImage clear = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb keyColour = key & 0xffffff;
    for (int y = 0; y < clear.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(clear.scanLine(y));
        for (int x = 0; x < clear.width(); ++x)
            if ((row[x] & 0xffffff) == keyColour)
                row[x] = 0;
    }
    return clear;
}

}  // namespace suite
