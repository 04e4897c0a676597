#pragma once
// Clicks as a user makes them: at a window place in pixels or at the centre of a place given in
// twips, and on a button wherever its window stands.
#include <QPoint>
#include <QRect>

class QWidget;

namespace suite::test {

// The centre of a place given in twips, in pixels.
QPoint centreOf(int left, int top, int width, int height);
QPoint centreOf(const QRect& twips);

// The pointer moves there first, as a hand on the mouse does, so hover effects run before the
// click; the events the click sets off are delivered before this returns.
void clickAt(QWidget* window, QPoint pos);
void clickAt(QWidget* window, const QRect& twips);

// A left click on the middle of a button, once its window is on screen.
void click(QWidget* button);

}  // namespace suite::test
