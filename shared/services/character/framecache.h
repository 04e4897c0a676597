#pragma once
#include <QCache>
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

// Draws each clip frame the first time it is shown and keeps the most recently shown ones:
// playing a clip again costs nothing but a look-up. The frames of the clips a character plays
// over and over (resting, blinking, speaking, walking) all fit; a long gesture played once in a
// while gives way to them and is drawn again when it comes back. Kept whole, every clip would
// hold 13 MB of frames at 100 % and 52 MB at 200 %.
//
// ratio: the screen's device pixels to a figure pixel; the frames are drawn at it, sharp on a
// scaled screen, while their shapes stay in figure pixels.
class FrameCache {
public:
    static constexpr int KeptFrames = 32;

    explicit FrameCache(qreal ratio = 1) : ratio_(ratio), frames_(KeptFrames) {}
    void setRatio(qreal ratio)  // frames drawn at another ratio are dropped
    {
        if (ratio != ratio_)
            frames_.clear();
        ratio_ = ratio;
    }
    // Stays valid until the next call.
    const Frame& frame(const QString& clip, int index);
    qreal ratio() const { return ratio_; }
    int kept() const { return int(frames_.size()); }

private:
    qreal ratio_;
    QCache<QString, Frame> frames_;
};

}  // namespace suite
