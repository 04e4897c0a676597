#include "kairel/clockhands.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace suite::kairel {

double hourHandAngle(const QTime& time)
{
    return 30.0 * (time.hour() % 12) + time.minute() / 2.0;
}

double minuteHandAngle(const QTime& time)
{
    return 6.0 * time.minute() + time.second() / 10.0;
}

ClockHands::ClockHands(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ClockHands::setTime(const QTime& time)
{
    // A new picture only when a hand moves: the minute hand turns by a tenth of a degree a second,
    // and nothing finer than the second moves it.
    const QTime second(time.hour(), time.minute(), time.second());
    if (second == time_)
        return;
    time_ = second;
    update();
}

void ClockHands::paintEvent(QPaintEvent*)
{
    if (!time_.isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    const QColor ink(0x1f, 0x2d, 0x3a);  // the pictures' ink and accent
    const auto hand = [&](double angle, double length, double thickness) {
        painter.save();
        painter.rotate(angle);
        painter.setPen(QPen(ink, thickness, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, 0), QPointF(0, -length));
        painter.restore();
    };
    hand(hourHandAngle(time_), side * 0.25, std::max(2.0, side * 0.035));
    hand(minuteHandAngle(time_), side * 0.37, std::max(1.5, side * 0.025));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xee, 0x8a, 0x3c));
    const double pin = std::max(3.0, side * 0.04);
    painter.drawEllipse(QPointF(0, 0), pin, pin);
}

}  // namespace suite::kairel
