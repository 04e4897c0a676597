/*
 * Converts places given in twips to window pixels through twipsRect and sends synthetic mouse
 * events to a widget's window handle. After each click the event loop is run, so the click's
 * effects are in place before the caller checks them.
 */
#include "tests/support/clicks.h"

#include "shared/core/twips.h"

#include <QtTest>

namespace suite::test {

QPoint centreOf(int left, int top, int width, int height) { return twipsRect(left, top, width, height).center(); }

QPoint centreOf(const QRect& twips) { return centreOf(twips.x(), twips.y(), twips.width(), twips.height()); }

void clickAt(QWidget* window, QPoint pos)
{
    QTest::mouseMove(window->windowHandle(), pos);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pos);
    QCoreApplication::processEvents();
}

void clickAt(QWidget* window, const QRect& twips) { clickAt(window, centreOf(twips)); }

void click(QWidget* button)
{
    QWidget* window = button->window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The click goes to the window handle, so the button's centre is first mapped into its
    // top-level window's coordinates.
    const QPoint at = button->mapTo(window, button->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

}  // namespace suite::test
