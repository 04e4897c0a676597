#include "framecache.h"

#include "clips.h"
#include "figure.h"

#include <vector>

namespace suite {
namespace {

// The frame's opaque pixels as a region, built from its spans in one go: uniting them one by
// one costs tens of milliseconds a frame.
QRegion opaqueShape(const QImage& image)
{
    std::vector<QRect> spans;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            if (qAlpha(row[x]) < 128) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && qAlpha(row[x]) >= 128)
                ++x;
            spans.emplace_back(start, y, x - start, 1);
        }
    }
    // Rows of one pixel, each left to right: already in the banded order a region keeps.
    QRegion shape;
    shape.setRects(spans.data(), static_cast<int>(spans.size()));
    return shape;
}

}  // namespace

const Frame& FrameCache::frame(const QString& clip, int index)
{
    const int i = index % clips::frameCount(clip);
    const QString key = clip + u'#' + QString::number(i);
    auto it = frames_.find(key);
    if (it == frames_.end()) {
        QImage image = paintFigure(clips::pose(clip, i));
        QRegion shape = opaqueShape(image);
        it = frames_.insert(key, {std::move(image), std::move(shape)});
    }
    return *it;
}

}  // namespace suite
