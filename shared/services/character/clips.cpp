/*
 * Turns a clip name and frame index into a Pose, using a fixed table of clips, each with a frame
 * count, a pose function and two flags. pose() looks the name up, wraps the frame index into range
 * and turns it into progress t. Looping clips spread t over [0, 1) so the wrap is seamless; the
 * others reach exactly 1 on their last frame. Most animations blend the default Pose toward a
 * target by envelope(), so they start and end at rest and join the rest pose without a jump.
 * forAnimation(), frameCount() and ownClip() answer from the same table, treating unknown names as
 * the character's own one-frame clip.
 */
#include "shared/services/character/clips.h"

#include <QtMath>

#include <algorithm>
#include <array>

namespace suite::clips {
namespace {

using Eyes = Pose::Eyes;
using Mouth = Pose::Mouth;

// "GestureLeft" points to the character's own left, which is the viewer's right.
constexpr int ItsLeft = 1;

// Smoothstep: for example, from 0 to 0.18 at t = 0.09 gives x = 0.5 and a result of 0.5. Before
// from the result is 0, after to it is 1, with zero slope at both ends.
double smooth(double from, double to, double t)
{
    const double x = std::clamp((t - from) / (to - from), 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// Rises at the start of a clip, holds, and settles back at the end.
double envelope(double t)
{
    // 0 at t = 0 and t = 1, fully 1 from 0.18 to 0.82; at t = 0.09 it is 0.5.
    return smooth(0, 0.18, t) * (1 - smooth(0.82, 1, t));
}

double mix(double from, double to, double amount)
{
    return from + (to - from) * amount;
}

// Runs times full sine cycles over the clip; phase is in cycles, so 0.25 gives a cosine.
double cycle(double t, double times, double phase = 0)
{
    return std::sin(2 * M_PI * (times * t + phase));
}

Pose rest(double, int)
{
    return {};
}

Pose blink(double, int frame)
{
    Pose p;
    // Three frames: half-closed, closed, half-closed.
    p.eyes = frame == 1 ? Eyes::Closed : Eyes::HalfClosed;
    return p;
}

Pose neutral(double t, int)
{
    Pose p;
    // Neutral is non-looping with 8 frames, so t = i/7: the bow rises to 0.35 mid-clip and returns
    // to 0.
    p.bow = 0.35 * std::sin(M_PI * t);
    p.look = {0, 0.5 * std::sin(M_PI * t)};
    p.mouth = Mouth::Oh;
    return p;
}

Pose greet(double t, int)
{
    const double e = envelope(t);
    Pose p;
    // Blends from the default Pose's arm angle, so the arm is at rest on the first and last
    // frames.
    p.rightArm = mix(p.rightArm, 128, e);
    p.rightElbow = mix(p.rightElbow, 18 + 24 * cycle(t, 3), e);
    // The square of the sine starts and ends with zero slope, so no envelope is needed.
    p.bow = 0.45 * std::pow(std::sin(M_PI * t), 2);
    p.headTilt = -5 * e;
    p.eyes = e > 0.5 ? Eyes::Happy : Eyes::Open;
    p.mouth = e > 0.3 ? Mouth::Grin : Mouth::Smile;
    p.brows = 0.5 * e;
    p.tailSway = 0.4 * cycle(t, 1.5);
    return p;
}

Pose alert(double t, int)
{
    const double e = envelope(t);
    Pose p;
    p.stretch = 1 + 0.06 * e;
    // A quick hop over the first 30 % of the clip: it rises to 4 px and is back by t = 0.3.
    p.shift = {0, -4 * std::sin(M_PI * smooth(0, 0.3, t))};
    p.leftArm = p.rightArm = mix(p.leftArm, 8, e);
    p.leftElbow = p.rightElbow = mix(p.leftElbow, 0, e);
    p.eyes = e > 0.4 ? Eyes::Wide : Eyes::Open;
    p.brows = e;
    p.mouth = Mouth::Oh;
    p.exclaim = smooth(0.05, 0.3, t) * (1 - smooth(0.85, 1, t)) * (1 + 0.12 * cycle(t, 3));
    return p;
}

Pose read(double t, int)
{
    Pose p;
    p.book = true;
    p.bow = 0.2;
    p.look = {0.9 * cycle(t, 2), 0.7};
    p.headTilt = 3 * cycle(t, 1);
    p.brows = 0.3;
    return p;
}

Pose gesture(double t, int towards)
{
    const double e = envelope(t);
    Pose p;
    // The references pick which limb to pose; ItsLeft picks leftArm, which figure.cpp draws on the
    // viewer's right.
    double& arm = towards == ItsLeft ? p.leftArm : p.rightArm;
    double& elbow = towards == ItsLeft ? p.leftElbow : p.rightElbow;
    arm = mix(arm, 98, e);
    elbow = mix(elbow, -3 + 4 * cycle(t, 2), e);
    // ±1 matches the pointing test in paintFigure; 0 means no finger.
    p.pointing = e > 0.5 ? towards : 0;
    p.lean = towards * 7 * e;
    p.headTilt = towards * 6 * e;
    p.look = {towards * e, -0.2 * e};
    p.brows = 0.6 * e;
    p.tailSway = -towards * 0.6 * e;
    return p;
}

Pose gestureLeft(double t, int)
{
    return gesture(t, ItsLeft);
}

Pose gestureRight(double t, int)
{
    return gesture(t, -ItsLeft);
}

Pose getAttention(double t, int)
{
    // A sharper rise and fall than envelope(), over 10 % at each end.
    const double e = smooth(0, 0.1, t) * (1 - smooth(0.9, 1, t));
    Pose p;
    p.rightArm = mix(p.rightArm, 122 + 20 * cycle(t, 3), e);
    p.leftArm = mix(p.leftArm, 122 - 20 * cycle(t, 3), e);
    // The elbows run a quarter cycle ahead of the arms waving in opposition.
    p.rightElbow = mix(p.rightElbow, 10 + 18 * cycle(t, 3, 0.25), e);
    p.leftElbow = mix(p.leftElbow, 10 - 18 * cycle(t, 3, 0.25), e);
    p.shift = {0, -3 * e * std::abs(cycle(t, 3))};
    p.eyes = Eyes::Wide;
    p.brows = e;
    p.mouth = Mouth::Open;
    p.mouthOpen = 0.5 + 0.4 * std::abs(cycle(t, 3));
    p.tailSway = cycle(t, 3);
    return p;
}

Pose sad(double t, int)
{
    const double e = envelope(t);
    Pose p;
    p.stretch = 1 - 0.08 * e;
    p.bow = 0.6 * e;
    p.headTilt = -6 * e;
    p.leftArm = p.rightArm = mix(p.leftArm, 6, e);
    p.leftElbow = p.rightElbow = mix(p.leftElbow, 0, e);
    p.eyes = e > 0.3 ? Eyes::Sad : Eyes::Open;
    p.look = {0, 0.8 * e};
    p.brows = -e;
    p.mouth = Mouth::Frown;
    // tear runs from 0 to 1 between t = 0.25 and 0.95; outside that window it keeps the default.
    if (t > 0.25 && t < 0.95)
        p.tear = (t - 0.25) / 0.7;
    return p;
}

Pose congratulate(double t, int)
{
    const double e = envelope(t);
    // clap is e where the sine crosses zero, twice per cycle, and 0 at its peaks. At t = 0 it is 0
    // because e is 0.
    const double clap = e * (1 - std::abs(cycle(t, 2.5)));  // 1 when the hands meet
    Pose p;
    p.leftArm = p.rightArm = mix(p.leftArm, 30 - 40 * clap, e);
    p.leftElbow = p.rightElbow = mix(p.leftElbow, -60 - 40 * clap, e);
    p.eyes = Eyes::Happy;
    p.mouth = Mouth::Grin;
    p.brows = 0.5;
    p.sparkle = t * 1.7;
    p.shift = {0, -2 * clap};
    return p;
}

Pose congratulate2(double t, int)
{
    // Two bumps: the take-off crouch over the first 12 % and the landing between 0.68 and 0.85.
    // The jump arc air fills the span in between.
    const double crouch = std::sin(M_PI * smooth(0, 0.12, t)) + std::sin(M_PI * smooth(0.68, 0.85, t));
    const double air = std::sin(M_PI * smooth(0.12, 0.68, t));
    Pose p;
    p.stretch = 1 - 0.09 * crouch + 0.03 * air;
    p.shift = {0, -13 * air + 3 * crouch};
    p.leftArm = p.rightArm = mix(p.leftArm, 145, air);
    p.leftElbow = p.rightElbow = mix(p.leftElbow, 5, air);
    p.eyes = air > 0.3 ? Eyes::Happy : Eyes::Open;
    p.mouth = Mouth::Grin;
    p.brows = air;
    p.confetti = t;
    p.tailSway = 0.6 * cycle(t, 2);
    return p;
}

Pose speak(double, int frame)
{
    static constexpr std::array<double, 6> open{0.3, 0.9, 0.5, 1.0, 0.65, 0.15};
    Pose p;
    p.mouth = Mouth::Open;
    // Speak has six frames, so each index gets its own mouth opening; the head tilt repeats every
    // three frames.
    p.mouthOpen = open[frame % open.size()];
    p.headTilt = frame % 3 == 1 ? 1.5 : frame % 3 == 2 ? -1 : 0;
    p.brows = 0.3;
    return p;
}

Pose glide(double t, int towards)
{
    Pose p;
    // The body leans 10 degrees toward the direction of travel while the tail trails the other
    // way, bobbing once per loop.
    p.lean = towards * 10;
    p.shift = {0, -2 * cycle(t, 1)};
    p.tailSway = -towards * (0.8 + 0.2 * cycle(t, 1));
    p.leftArm = p.rightArm = 30;
    p.leftElbow = p.rightElbow = 20;
    p.look = {towards * 0.8, 0};
    return p;
}

Pose moveLeft(double t, int)
{
    return glide(t, -1);
}

Pose moveRight(double t, int)
{
    return glide(t, 1);
}

struct Clip {
    const char* name;
    int frames;
    Pose (*pose)(double t, int frame);
    bool playable;  // the programs may ask for it by name
    bool loops;     // runs round for as long as its request lasts
};

// The array size must match the number of entries. Rest has one frame, so pose() gives it t = 0.
constexpr std::array<Clip, 15> table{{
    {"Rest", 1, rest, false, false},
    {"Blink", 3, blink, false, false},
    {"Neutral", 8, neutral, false, false},
    {"Speak", 6, speak, false, true},
    {"MoveLeft", 6, moveLeft, false, true},
    {"MoveRight", 6, moveRight, false, true},
    {"Greet", 20, greet, true, false},
    {"Alert", 15, alert, true, false},
    {"Read", 22, read, true, false},
    {"GestureLeft", 16, gestureLeft, true, false},
    {"GestureRight", 16, gestureRight, true, false},
    {"GetAttentionContinued", 24, getAttention, true, false},
    {"Sad", 20, sad, true, false},
    {"Congratulate", 20, congratulate, true, false},
    {"Congratulate_2", 20, congratulate2, true, false},
}};

const Clip* find(const QString& name)
{
    // A linear, case-sensitive match on the exact name.
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&name](const Clip& clip) { return name == QLatin1String(clip.name); });
    return it == table.end() ? nullptr : &*it;
}

}  // namespace

QString forAnimation(const QString& name)
{
    const Clip* clip = find(name);
    // Only playable names pass; an internal clip such as "Speak" asked for by name also gets
    // "Neutral".
    return clip && clip->playable ? name : QStringLiteral("Neutral");
}

int frameCount(const QString& clip)
{
    const Clip* c = find(clip);
    return c ? c->frames : 1;
}

bool ownClip(const QString& clip)
{
    const Clip* c = find(clip);
    // Unknown names count as the character's own, like "Rest".
    return !c || !c->playable;
}

Pose pose(const QString& clip, int frame)
{
    const Clip* c = find(clip);
    if (!c)
        return {};
    const int n = c->frames;
    // Wraps negative indices too: frame -1 of a 6-frame clip gives (-1 + 6) % 6 = 5.
    const int i = ((frame % n) + n) % n;
    // Greet (20 frames) at i = 19 gives t = 1, while looping Speak at i = 5 gives 5/6. A one-frame
    // clip gets 0, avoiding a division by zero.
    const double t = c->loops ? double(i) / n : n > 1 ? double(i) / (n - 1) : 0;
    return c->pose(t, i);
}

}  // namespace suite::clips
