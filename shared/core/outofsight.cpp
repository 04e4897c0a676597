#include "shared/core/outofsight.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

namespace suite {
namespace {

constexpr const char* OutOfSight = "suiteOutOfSight";

// The control as a screen reader would see it, but never showing and never taking the focus.
class OutOfSightControl : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.offscreen = true;
        state.focusable = false;
        return state;
    }
};

QAccessibleInterface* outOfSightFactory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType() || !object->property(OutOfSight).toBool())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const QAccessible::Role role = qobject_cast<QLineEdit*>(widget) ? QAccessible::EditableText
                                   : qobject_cast<QLabel*>(widget)  ? QAccessible::StaticText
                                                                    : QAccessible::Client;
    return new OutOfSightControl(widget, role);
}

}  // namespace

void keepOutOfSight(QWidget& control)
{
    static const bool installed = [] {
        QAccessible::installFactory(outOfSightFactory);
        return true;
    }();
    Q_UNUSED(installed);
    control.setProperty(OutOfSight, true);
    // Qt keeps the first description it made of a control, and one may have been asked for
    // already: it goes, and the next question gets the one above.
    QAccessibleInterface* known = QAccessible::queryAccessibleInterface(&control);
    if (known && !dynamic_cast<OutOfSightControl*>(known))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

}  // namespace suite
