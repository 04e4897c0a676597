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

// Draws each frame the first time it is shown and keeps the most recently shown frames of the
// clips the character plays by itself, over and over (resting, blinking, speaking, walking: 30
// frames, all kept): playing them again costs nothing but a look-up. A frame of an animation
// the programs ask for now and then (a greeting, an alert, a game's end) is drawn when shown
// and not kept past the next frame, so a character at rest holds the few frames it shows, not
// the last gesture's (20 frames: 1.3 MB at 100 %). Kept whole, every clip would hold 13 MB of
// frames at 100 % and 52 MB at 200 %.
//
// ratio: the screen's device pixels to a figure pixel; the frames are drawn at it, sharp on a
// scaled screen, while their shapes stay in figure pixels.
class FrameCache {
public:
    static constexpr int KeptFrames = 32;

    explicit FrameCache(qreal ratio = 1) : ratio_(ratio), frames_(KeptFrames) {}
    void setRatio(qreal ratio)  // frames drawn at another ratio are dropped
    {
        if (ratio != ratio_) {
            frames_.clear();
            passingKey_.clear();
        }
        ratio_ = ratio;
    }
    // Stays valid until the next call.
    const Frame& frame(const QString& clip, int index);
    qreal ratio() const { return ratio_; }
    int kept() const { return int(frames_.size()); }  // the frames of the character's own clips

private:
    qreal ratio_;
    QCache<QString, Frame> frames_;
    QString passingKey_;  // the animation frame shown last, drawn but not kept
    Frame passing_;
};

}  // namespace suite
