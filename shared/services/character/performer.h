#pragma once
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <deque>
#include <optional>

namespace suite {

class Speech;

// Carries out the character's requests one after another on its own clock: which clip and
// frame shows, where the character stands, when speech starts. Time only passes through
// advance(), so whoever drives it (a timer, a test) decides how fast.
class Performer : public QObject {
    Q_OBJECT
public:
    static constexpr int GlideSpeed = 600;       // pixels a second
    static constexpr int ReadingMsPerChar = 60;  // when speech is silent
    static constexpr int ReadingMsMax = 5000;

    explicit Performer(Speech& speech, QObject* parent = nullptr);

    void setLanguageId(int id) { languageId_ = id; }
    int languageId() const { return languageId_; }

    QPoint position() const { return position_.toPoint(); }
    void setPosition(QPoint p);

    void play(const QString& animation);
    void speak(const QString& text);
    void moveTo(QPoint target);
    void stop();  // drops the current and every queued request; hushes the voice

    // Lets ms of character time pass.
    void advance(int ms);
    // Character time until something changes by itself: the next frame, the end of a request,
    // or (at rest) the next blink, which is seconds away.
    int msToNextChange() const;

    bool isBusy() const { return current_.has_value(); }
    QString clip() const { return clip_; }
    int frame() const { return frame_; }

signals:
    void requestStarted(const QString& request);   // "Play:Greet", "Speak:…", "MoveTo:x,y"
    void requestFinished(const QString& request);  // not sent for requests dropped by stop()
    void frameChanged();
    void moved(QPoint topLeft);

private:
    struct Request {
        enum class Kind { Play, Speak, MoveTo } kind;
        QString text;  // animation name or words
        QPoint target;
        QString label() const;
    };
    class Watch;

    void enqueue(Request r);
    void startNext();
    void start(const Request& r);
    void finish();
    void elapse(int ms);
    void show(const QString& clip);
    void rest();

    Speech& speech_;
    int languageId_ = 1042;
    QPointF position_;
    std::deque<Request> queue_;
    std::optional<Request> current_;
    int remainingMs_ = 0;   // of the current request
    int frameLeftMs_ = 0;   // until the next frame of a running clip
    int blinkInMs_ = 0;     // at rest: until the next blink
    QString clip_;
    int frame_ = 0;
    bool starting_ = false;  // guards startNext() against requests made from our own signals
};

}  // namespace suite
