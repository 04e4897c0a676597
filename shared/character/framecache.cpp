#include "framecache.h"

#include "clips.h"
#include "figure.h"

namespace suite {
namespace {

QRegion opaqueShape(const QImage& image)
{
    QRegion shape;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRegion line;
        for (int x = 0; x < image.width();) {
            if (qAlpha(row[x]) < 128) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && qAlpha(row[x]) >= 128)
                ++x;
            line += QRect(start, y, x - start, 1);
        }
        shape += line;
    }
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
