/*
 * Lays a two-colour ring over a fixed rectangle of the parent while a watched widget has focus.
 * The constructor makes the ring that widget's event filter, which shows the ring on FocusIn and
 * hides it on FocusOut or Hide.
 */
#include "portavo/focusring.h"

#include <QEvent>
#include <QPainter>

namespace suite::portavo {

FocusRing::FocusRing(QWidget* watched, QWidget* parent, const QRect& ring) : QWidget(parent), ring_(ring)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(ring);
    hide();
    watched->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        setGeometry(ring_);
        show();
        raise();
    } else if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide) {
        hide();
    }
    // Returning false lets the watched widget still get its own focus and hide events.
    return false;
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(QColor(255, 255, 255), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(QPen(QColor(0, 70, 200), 2));
    p.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
}

}  // namespace suite::portavo
