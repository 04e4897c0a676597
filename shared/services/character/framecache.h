#pragma once
#include <QHash>
#include <QImage>
#include <QRegion>
#include <QString>

namespace suite {

// One drawn frame and the shape of the figure in it (the pixels at least half opaque), used as
// the window mask so the figure looks right without a compositor too.
struct Frame {
    QImage image;
    QRegion shape;
};

// The smallest rectangle holding every pixel that differs between two frames of the same size;
// the whole of `after` when the sizes differ, nothing when they are alike. A blink changes the
// eyes only, so only they need painting again.
QRect changedRect(const QImage& before, const QImage& after);

// Draws each clip frame the first time it is shown and keeps it: playing a clip again costs
// nothing but a look-up.
//
// ratio: the screen's device pixels to a figure pixel; the frames are drawn at it, sharp on a
// scaled screen, while their shapes stay in figure pixels.
class FrameCache {
public:
    explicit FrameCache(qreal ratio = 1) : ratio_(ratio) {}
    const Frame& frame(const QString& clip, int index);
    qreal ratio() const { return ratio_; }

private:
    qreal ratio_;
    QHash<QString, Frame> frames_;
};

}  // namespace suite
