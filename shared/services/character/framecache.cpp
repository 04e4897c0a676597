#include "shared/services/character/framecache.h"

#include "shared/services/character/clips.h"
#include "shared/services/character/figure.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace suite {
namespace {

// The frame's opaque pixels as a region of figure pixels (each judged by the device pixel at
// its middle, on a scaled screen), built from its spans in one go: uniting them one by one costs
// tens of milliseconds a frame.
QRegion opaqueShape(const QImage& image)
{
    const qreal ratio = image.devicePixelRatio();
    const int width = qRound(image.width() / ratio);
    const int height = qRound(image.height() / ratio);
    const auto device = [ratio](int at, int limit) { return std::min(int((at + 0.5) * ratio), limit - 1); };
    std::vector<int> columns(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        columns[static_cast<size_t>(x)] = device(x, image.width());
    std::vector<QRect> spans;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(device(y, image.height())));
        const auto opaque = [&](int x) { return qAlpha(row[columns[static_cast<size_t>(x)]]) >= 128; };
        for (int x = 0; x < width;) {
            if (!opaque(x)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && opaque(x))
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

QRect changedRect(const QImage& before, const QImage& after)
{
    if (before.size() != after.size() || before.format() != after.format())
        return after.rect();
    const int bytesPerPixel = std::max(1, after.depth() / 8);
    const int rowBytes = after.width() * bytesPerPixel;
    int top = after.height(), bottom = -1, left = after.width(), right = -1;
    for (int y = 0; y < after.height(); ++y) {
        const uchar* a = before.constScanLine(y);
        const uchar* b = after.constScanLine(y);
        if (std::memcmp(a, b, size_t(rowBytes)) == 0)
            continue;
        top = std::min(top, y);
        bottom = y;
        for (int x = 0; x < after.width(); ++x) {
            if (std::memcmp(a + x * bytesPerPixel, b + x * bytesPerPixel, size_t(bytesPerPixel)) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

const Frame& FrameCache::frame(const QString& clip, int index)
{
    const int i = index % clips::frameCount(clip);
    const QString key = clip + u'#' + QString::number(i);
    const bool keep = clips::ownClip(clip);
    if (const Frame* kept = keep ? frames_.object(key) : nullptr)
        return *kept;
    if (!keep && key == passingKey_)
        return passing_;
    QImage image = paintFigure(clips::pose(clip, i), ratio_);
    QRegion shape = opaqueShape(image);
    if (!keep) {
        passing_ = Frame{std::move(image), std::move(shape)};
        passingKey_ = key;
        return passing_;
    }
    auto* drawn = new Frame{std::move(image), std::move(shape)};
    frames_.insert(key, drawn);  // the least recently shown frame gives way when all are kept
    return *drawn;
}

}  // namespace suite
