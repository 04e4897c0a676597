#include "shared/core/raiseonpress.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace suite {
namespace {

// Watches the presses that reach any widget of the program; it goes with its window.
class RaiseOnPress : public QObject {
public:
    explicit RaiseOnPress(QWidget& window) : QObject(&window), window_(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == &window_)
            window_.raise();
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void raiseOnPress(QWidget& window) { new RaiseOnPress(window); }

}  // namespace suite
