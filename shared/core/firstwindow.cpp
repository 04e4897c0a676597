/*
 * Hides the window's visible direct child widgets, shows the window, then shows those children
 * again. Children that are windows or already hidden are left alone.
 */
#include "shared/core/firstwindow.h"

#include <QList>

namespace suite {

void showFirstWindow(QWidget& window)
{
    QList<QWidget*> deferred;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || child->isHidden())
            continue;
        deferred.append(child);
        child->hide();
    }
    window.show();
    for (QWidget* child : deferred)
        child->show();
}

}  // namespace suite
