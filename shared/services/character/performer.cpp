/*
 * Runs Performer's requests against time passed in through advance(). play, speak and moveTo queue
 * a Request; startNext starts queued ones until one is running; elapse counts down its frame and
 * remaining time; and finish ends it and emits requestFinished. With nothing running, the
 * character rests and, after a random wait, plays the blink clip once before resting again. Each
 * public call that can change the frame or position holds a Watch, so listeners get frameChanged
 * and moved at most once per call.
 */
#include "shared/services/character/performer.h"

#include "shared/core/speech.h"
#include "shared/services/character/clips.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace suite {
namespace {

const QString RestClip = QStringLiteral("Rest");
const QString BlinkClip = QStringLiteral("Blink");
const QString SpeakClip = QStringLiteral("Speak");

// A calm blink every four to eight seconds. Each one wakes the program from rest, so blinking
// more often shows in its idle load.
int nextBlinkMs()
{
    return QRandomGenerator::global()->bounded(4000, 8000);
}

}  // namespace

// Sends frameChanged() and moved() once at the end of a call, however many steps it took.
class Performer::Watch {
public:
    // Takes a snapshot at construction and compares at scope exit, so a frame that changes and
    // changes back within one call sends nothing.
    explicit Watch(Performer& p) : p_(p), clip_(p.clip_), frame_(p.frame_), position_(p.position()) {}
    ~Watch()
    {
        if (p_.clip_ != clip_ || p_.frame_ != frame_)
            emit p_.frameChanged();
        if (p_.position() != position_)
            emit p_.moved(p_.position());
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

private:
    Performer& p_;
    QString clip_;
    int frame_;
    QPoint position_;
};

QString Performer::Request::label() const
{
    switch (kind) {
    case Kind::Play:
        return QStringLiteral("Play:") + text;
    case Kind::Speak:
        return QStringLiteral("Speak:") + text;
    case Kind::MoveTo:
        return QStringLiteral("MoveTo:%1,%2").arg(target.x()).arg(target.y());
    }
    return {};
}

Performer::Performer(Speech& speech, QObject* parent)
    : QObject(parent), speech_(speech), blinkInMs_(nextBlinkMs()), clip_(RestClip)
{
}

void Performer::setPosition(QPoint p)
{
    Watch watch(*this);
    position_ = p;
}

void Performer::play(const QString& animation)
{
    enqueue({Request::Kind::Play, animation, {}});
}

void Performer::speak(const QString& text)
{
    enqueue({Request::Kind::Speak, text, {}});
}

void Performer::moveTo(QPoint target)
{
    enqueue({Request::Kind::MoveTo, {}, target});
}

void Performer::stop()
{
    Watch watch(*this);
    queue_.clear();
    current_.reset();
    speech_.hush();
    rest();
}

void Performer::advance(int ms)
{
    Watch watch(*this);
    while (ms > 0) {
        // Steps are never longer than the time to the next change, so each frame, request end and
        // blink is handled in turn. If the next frame is 40 ms away, advance(100) elapses 40
        // first. The floor of 1 keeps the loop moving even when that time is zero or negative.
        const int step = std::clamp(msToNextChange(), 1, ms);
        elapse(step);
        ms -= step;
    }
}

int Performer::msToNextChange() const
{
    // While a request runs, the next change is whichever comes first, its next frame or its end.
    // At rest it is the blink countdown; during a blink, the blink's next frame.
    if (current_)
        return std::min(frameLeftMs_, remainingMs_);
    return clip_ == BlinkClip ? frameLeftMs_ : blinkInMs_;
}

void Performer::enqueue(Request r)
{
    Watch watch(*this);
    queue_.push_back(std::move(r));
    startNext();
}

void Performer::startNext()
{
    // starting_ keeps a call made from a requestStarted or requestFinished slot from running a
    // second loop. Requests made that way stay queued for this loop or for when the current
    // request ends.
    if (starting_ || current_)
        return;
    starting_ = true;
    while (!current_ && !queue_.empty()) {
        const Request r = queue_.front();
        queue_.pop_front();
        start(r);
        // A request with no length ends at once and the loop takes the next one. Examples are a
        // moveTo to the spot already stood on, or empty text with no voice.
        if (current_ && remainingMs_ <= 0)
            finish();
    }
    starting_ = false;
    if (!current_)
        rest();
}

void Performer::start(const Request& r)
{
    current_ = r;
    switch (r.kind) {
    case Request::Kind::Play:
        show(clips::forAnimation(r.text));
        remainingMs_ = clips::frameCount(clip_) * clips::FrameMs;
        break;
    case Request::Kind::Speak: {
        show(SpeakClip);
        const int ms = speech_.say(r.text, languageId_);
        // With no voice, say returns 0 or less and the time comes from the text instead: 60 ms a
        // character, up to 5 s. So 20 characters take 1200 ms, and 84 or more take 5000.
        remainingMs_ = ms > 0 ? ms : std::min<int>(ReadingMsMax, ReadingMsPerChar * r.text.size());
        break;
    }
    case Request::Kind::MoveTo: {
        const QPointF way = QPointF(r.target) - position_;
        show(way.x() < 0 ? QStringLiteral("MoveLeft") : QStringLiteral("MoveRight"));
        // The time is the straight-line distance at 600 pixels a second, rounded up: 300 right and
        // 400 down is 500 pixels, which takes 834 ms.
        remainingMs_ = int(std::ceil(std::hypot(way.x(), way.y()) * 1000 / GlideSpeed));
        break;
    }
    }
    emit requestStarted(r.label());
}

void Performer::finish()
{
    const QString label = current_->label();
    // Snaps to the target, dropping any fraction left by the step-by-step glide.
    if (current_->kind == Request::Kind::MoveTo)
        position_ = current_->target;
    current_.reset();
    emit requestFinished(label);
}

void Performer::elapse(int ms)
{
    if (current_) {
        if (current_->kind == Request::Kind::MoveTo)
            position_ += (QPointF(current_->target) - position_) * std::min(1.0, double(ms) / remainingMs_);
        remainingMs_ -= ms;
        frameLeftMs_ -= ms;
        if (frameLeftMs_ <= 0) {
            // Request clips loop, wrapping to frame 0, until the request's own time ends.
            frame_ = (frame_ + 1) % clips::frameCount(clip_);
            frameLeftMs_ += clips::FrameMs;
        }
        if (remainingMs_ <= 0) {
            finish();
            startNext();
        }
    } else if (clip_ == BlinkClip) {
        frameLeftMs_ -= ms;
        if (frameLeftMs_ <= 0) {
            frameLeftMs_ += clips::FrameMs;
            // A blink plays its frames once, then rest() draws the next wait.
            if (++frame_ >= clips::frameCount(BlinkClip))
                rest();
        }
    } else if ((blinkInMs_ -= ms) <= 0) {
        show(BlinkClip);
    }
}

void Performer::show(const QString& clip)
{
    clip_ = clip;
    frame_ = 0;
    frameLeftMs_ = clips::FrameMs;
}

void Performer::rest()
{
    show(RestClip);
    blinkInMs_ = nextBlinkMs();
}

}  // namespace suite
