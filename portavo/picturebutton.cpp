/*
 * A picture that emits clicked on a left-button release inside it. Accepting the press makes this
 * widget, not its parent, receive the release.
 */
#include "portavo/picturebutton.h"

#include <QMouseEvent>

namespace suite::portavo {

PictureButton::PictureButton(QWidget* parent, const QRect& twips) : Picture(parent, twips)
{
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::mousePressEvent(QMouseEvent* event) { event->accept(); }

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A press dragged outside before release is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

}  // namespace suite::portavo
