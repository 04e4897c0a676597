// The hands of the schedule window's little clock, drawn over the clock face of its picture.
#pragma once
#include <QTime>
#include <QWidget>

namespace suite::kairel {

// Degrees clockwise from twelve o'clock: the hour hand moves on with the minutes, the minute
// hand with the seconds.
double hourHandAngle(const QTime& time);
double minuteHandAngle(const QTime& time);

// The hour and minute hands and the pin, on a transparent square as large as the face; the mouse
// goes through it to the window.
class ClockHands : public QWidget {
    Q_OBJECT
public:
    explicit ClockHands(QWidget* parent);
    void setTime(const QTime& time);
    QTime time() const { return time_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTime time_;
};

}  // namespace suite::kairel
