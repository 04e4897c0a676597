#pragma once
#include <QPointF>

namespace suite {

// One still of the character: everything the painter needs to draw a frame. Angles are in
// degrees; arm angles are measured from hanging straight down, positive swinging outward and up
// (so 180 points the arm straight up on either side). An elbow angle adds to its arm's: a
// negative one bends the forearm in towards the body.
struct Pose {
    enum class Eyes { Open, Closed, HalfClosed, Wide, Happy, Sad };
    enum class Mouth { Smile, Open, Grin, Frown, Oh };

    QPointF shift;         // whole figure, pixels
    double lean = 0;       // whole figure, tilted about the tail tip
    double bow = 0;        // 0..1: head and shoulders bend forward
    double headTilt = 0;   // head alone
    double stretch = 1;    // vertical scale of the body (droop < 1 < stand tall)

    double leftArm = 24;   // the figure's own left arm (viewer's right)
    double leftElbow = -22;
    double rightArm = 24;  // the figure's own right arm (viewer's left)
    double rightElbow = -22;
    int pointing = 0;      // 1 the left hand points a finger, -1 the right hand, 0 neither

    Eyes eyes = Eyes::Open;
    QPointF look;          // pupil offset, -1..1 each way
    double brows = 0;      // -1 sad slant .. 0 calm .. 1 raised high
    Mouth mouth = Mouth::Smile;
    double mouthOpen = 0;  // 0..1, for Open

    bool book = false;     // an open book held in front
    double exclaim = 0;    // 0..1 size of the "!" beside the head
    double tear = -1;      // 0..1 a tear running down the cheek; < 0 none
    double sparkle = -1;   // phase of twinkling stars around the figure; < 0 none
    double confetti = -1;  // 0..1 falling confetti; < 0 none
    double tailSway = 0;   // -1..1 the wisp swings sideways
};

}  // namespace suite
