#pragma once
#include "shared/core/assistant.h"
#include "shared/services/character/framecache.h"
#include "shared/services/character/performer.h"

#include <QElapsedTimer>
#include <QImage>
#include <QRegion>
#include <QTimer>

#include <memory>

namespace suite {

class CharacterView;
class Speech;

// The assistant character drawn by the suite itself: a small genie in its own frameless,
// always-on-top window. Requests are queued and carried out in order (see Performer); the
// window only exists after load(), and all requests work without it, silently when Speech is.
//
// Time: a single-shot timer wakes the character only when something changes: about 12 times a
// second while a request runs, once every few seconds for a blink at rest (only while shown).
// Tests can speed time up with setTimeScale(), or freeze it with setTimeScale(0) and step it
// with advance(). Progress shows in requestStarted() / requestFinished() ("Play:Greet",
// "Speak:…", "MoveTo:x,y"), currentAnimation() and currentFrame().
class CharacterWindow : public Assistant {
    Q_OBJECT
public:
    explicit CharacterWindow(Speech& speech, QObject* parent = nullptr);
    ~CharacterWindow() override;

    void load() override;
    void setSoundEffectsOn(bool on) override { soundEffects_ = on; }
    void setLanguageId(int id) override { performer_.setLanguageId(id); }
    int languageId() const override { return performer_.languageId(); }

    int left() const override { return performer_.position().x(); }
    int top() const override { return performer_.position().y(); }
    int width() const override;
    int height() const override;
    bool isVisible() const override { return visible_; }
    void setLeft(int x) override;
    void setTop(int y) override;

    void show() override;
    void hide() override;
    void takeKeyboard() override;
    void setAutoPopupMenu(bool on) override { autoPopupMenu_ = on; }
    void setBalloonStyle(int style) override { balloonStyle_ = style; }

    void play(const QString& animation) override;
    void speak(const QString& text) override;
    void moveTo(int x, int y) override;
    void stop() override;

    bool soundEffectsOn() const { return soundEffects_; }
    bool autoPopupMenu() const { return autoPopupMenu_; }
    int balloonStyle() const { return balloonStyle_; }

    // How fast character time runs against the wall clock: 1 normal, 10 ten times as fast,
    // 0 stands still until advance() is called.
    void setTimeScale(double scale);
    // Lets ms of character time pass at once.
    void advance(int ms);

    // The clip on show: "Rest", "Blink", "Speak", "MoveLeft"/"MoveRight", "Neutral" for an
    // unknown animation name, else the animation's own name.
    QString currentAnimation() const { return performer_.clip(); }
    int currentFrameIndex() const { return performer_.frame(); }
    QImage currentFrame() const;
    QRegion currentShape() const;  // the opaque part of currentFrame(), the window's mask
    QWidget* window() const;       // the character's window; null before load()
    // Wall-clock milliseconds until the character next wakes up; -1 when nothing will.
    int nextWakeMs() const { return wake_.isActive() ? wake_.interval() : -1; }

    // For the benchmark: from now on, every character window prints to stderr what each new
    // frame on screen cost the main thread, from the wake-up (or request) that brought it to
    // the end of its repaint, as "character frame Blink#1: 0.42 ms CPU". Nothing is measured
    // unless this is called.
    static void printFrameCosts();

signals:
    void requestStarted(const QString& request);
    void requestFinished(const QString& request);
    void frameChanged();

private:
    template <typename Change>
    void act(Change change);
    void catchUp();
    void schedule();
    void present();
    const Frame& frame() const;
    void noteFrameStart();
    void reportFrameCost();

    Performer performer_;
    mutable FrameCache frames_;
    std::unique_ptr<CharacterView> view_;
    QTimer wake_;
    QElapsedTimer sinceWake_;
    double timeScale_ = 1;
    double carryMs_ = 0;
    bool visible_ = false;
    bool soundEffects_ = true;
    bool autoPopupMenu_ = true;
    int balloonStyle_ = 0;
    // printFrameCosts(): thread CPU nanoseconds when the wake-up now running began, and when
    // the work on the frame waiting for its repaint began; -1 for none.
    qint64 wakeStartNs_ = -1;
    qint64 frameStartNs_ = -1;
};

}  // namespace suite
