/*
 * Carries out the Assistant's requests through a Performer and keeps character time in step with
 * the wall clock using one single-shot timer. Every request and every wake-up goes through act():
 * catchUp() advances the performer by the scaled wall time since the last wake, then the change
 * runs, then schedule() re-arms or stops the timer for the performer's next change. Frames are
 * looked up in a FrameCache by the performer's clip and frame index. They reach the CharacterView
 * only after load() and while visible_ is set. With printFrameCosts(), the main thread's CPU time
 * from a wake-up or request to the view's repaint is printed.
 */
#include "shared/services/character/characterwindow.h"

#include "shared/services/character/characterview.h"
#include "shared/services/character/figure.h"

#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace suite {
namespace {

// Process-wide: it is read when a view is connected in load(), so a view loaded before
// printFrameCosts() never reports.
bool frameCosts = false;

// Counts only the calling thread's CPU time, in nanoseconds, so work done on other threads is not
// included.
qint64 threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace

void CharacterWindow::printFrameCosts() { frameCosts = true; }

CharacterWindow::CharacterWindow(Speech& speech, QObject* parent) : Assistant(parent), performer_(speech)
{
    // Drawn at the screen's ratio: sharp at 150 % and 200 %.
    if (const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        frames_.setRatio(app->devicePixelRatio());
    wake_.setSingleShot(true);
    connect(&wake_, &QTimer::timeout, this, [this] {
        // Any frameChanged the performer emits during this wake-up dates its cost from here. The
        // value is reset afterwards, so frames brought by later requests take their own start.
        if (frameCosts)
            wakeStartNs_ = threadCpuNs();
        // The empty change is enough: catchUp() advances the performer and schedule() re-arms the
        // timer.
        act([] {});
        wakeStartNs_ = -1;
    });
    connect(&performer_, &Performer::requestStarted, this, &CharacterWindow::requestStarted);
    connect(&performer_, &Performer::requestFinished, this, &CharacterWindow::requestFinished);
    connect(&performer_, &Performer::frameChanged, this, [this] {
        if (frameCosts)
            noteFrameStart();
        present();
        emit frameChanged();
    });
    connect(&performer_, &Performer::moved, this, [this](QPoint p) {
        if (view_)
            view_->move(p);
    });
}

CharacterWindow::~CharacterWindow() = default;

void CharacterWindow::load()
{
    if (view_)
        return;
    view_ = std::make_unique<CharacterView>();
    view_->move(performer_.position());
    connect(view_.get(), &CharacterView::clicked, this,
            [this](int button, int shift, QPoint at) { emit characterClick(button, shift, at.x(), at.y()); });
    connect(view_.get(), &CharacterView::doubleClicked, this, &Assistant::returnHome);
    connect(view_.get(), &CharacterView::dragged, &performer_, &Performer::setPosition);
    if (frameCosts)
        connect(view_.get(), &CharacterView::repainted, this, &CharacterWindow::reportFrameCost);
    // show() may have come before load(); the view is shown now with the frame it missed.
    if (visible_)
        show();
}

int CharacterWindow::width() const
{
    return view_ ? view_->width() : FigureSize;
}

int CharacterWindow::height() const
{
    return view_ ? view_->height() : FigureSize;
}

void CharacterWindow::setLeft(int x)
{
    performer_.setPosition({x, top()});
}

void CharacterWindow::setTop(int y)
{
    performer_.setPosition({left(), y});
}

void CharacterWindow::show()
{
    act([this] {
        visible_ = true;
        if (view_) {
            present();
            view_->show();
        }
    });
}

void CharacterWindow::hide()
{
    act([this] {
        visible_ = false;
        if (view_)
            view_->hide();
    });
}

void CharacterWindow::takeKeyboard()
{
    if (view_ && view_->isVisible())
        view_->activateWindow();
}

void CharacterWindow::play(const QString& animation)
{
    // Capturing by reference is fine because act() runs the change before returning.
    act([&] { performer_.play(animation); });
}

void CharacterWindow::speak(const QString& text)
{
    act([&] { performer_.speak(text); });
}

void CharacterWindow::moveTo(int x, int y)
{
    act([&] { performer_.moveTo({x, y}); });
}

void CharacterWindow::stop()
{
    act([this] { performer_.stop(); });
}

void CharacterWindow::setTimeScale(double scale)
{
    // Negative scales are clamped to 0, which freezes time; schedule() then stops the timer.
    act([&] { timeScale_ = std::max(0.0, scale); });
}

void CharacterWindow::advance(int ms)
{
    act([&] { performer_.advance(ms); });
}

QImage CharacterWindow::currentFrame() const
{
    return frame().image;
}

QRegion CharacterWindow::currentShape() const
{
    return frame().shape;
}

QWidget* CharacterWindow::window() const
{
    return view_.get();
}

// Brings the character up to the wall clock, makes the change, and sets the next wake-up.
template <typename Change>
void CharacterWindow::act(Change change)
{
    catchUp();
    change();
    schedule();
}

void CharacterWindow::catchUp()
{
    // An invalid sinceWake_ means the timer was stopped, so no time has been counted to catch up.
    if (!sinceWake_.isValid() || timeScale_ <= 0)
        return;
    // Fractions of a millisecond carry over. For example, 41.6 ms of wall time at scale 1 with 0.7
    // carried gives 42.3: the performer advances 42 and 0.3 is kept.
    const double due = sinceWake_.nsecsElapsed() / 1e6 * timeScale_ + carryMs_;
    const double whole = std::floor(due);
    carryMs_ = due - whole;
    sinceWake_.restart();
    performer_.advance(int(whole));
}

// Nothing wakes a character that is at rest and out of sight, or whose time is frozen.
void CharacterWindow::schedule()
{
    // With time frozen, or a performer that is idle and has no shown window, nothing is pending.
    // The carry is dropped so the next start counts from zero.
    if (timeScale_ <= 0 || (!performer_.isBusy() && !(view_ && visible_))) {
        wake_.stop();
        sinceWake_.invalidate();
        carryMs_ = 0;
        return;
    }
    // The carry already counts toward the next change. For example, 83 ms due with 0.4 carried at
    // scale 2 gives 41.3 wall ms, so the timer waits 42. The wait is never less than 1 ms.
    const double wallMs = (performer_.msToNextChange() - carryMs_) / timeScale_;
    wake_.start(std::max(1, int(std::ceil(wallMs))));
    // Restarted after arming, so the next catchUp() measures from this moment.
    sinceWake_.restart();
}

void CharacterWindow::present()
{
    if (view_ && visible_)
        view_->setFrame(frame());
}

// A frame's cost starts with the wake-up that brought it, or now when a request did; frames that
// follow before the repaint share it.
void CharacterWindow::noteFrameStart()
{
    // Only the first frame since the last reported repaint sets the start; later ones share its
    // cost.
    if (frameStartNs_ < 0 && view_ && visible_)
        frameStartNs_ = wakeStartNs_ >= 0 ? wakeStartNs_ : threadCpuNs();
}

void CharacterWindow::reportFrameCost()
{
    // Repaints with no frame waiting, such as exposures, are not reported.
    if (frameStartNs_ < 0)
        return;
    const double ms = double(threadCpuNs() - frameStartNs_) / 1e6;
    frameStartNs_ = -1;
    std::fprintf(stderr, "character frame %s#%d: %.3f ms CPU\n", qPrintable(performer_.clip()), performer_.frame(), ms);
    std::fflush(stderr);
}

const Frame& CharacterWindow::frame() const
{
    return frames_.frame(performer_.clip(), performer_.frame());
}

}  // namespace suite
