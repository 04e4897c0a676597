/*
 * Makes any widget a button for the keyboard and for screen readers. attach puts a KeyboardButton
 * child on the widget, tags the widget with a property and filters its events: Enter, Return and
 * Space press it, the arrows walk the Tab order, and focus changes show or hide an outline. An
 * accessibility factory, installed once, presents tagged widgets as push buttons whose press
 * action calls the same handler. The outline is a FocusMark sibling in the parent, placed over the
 * widget's geometry again after each move or resize. markFocus gives a plain widget the outline
 * alone, and setFocusOrder chains the Tab order.
 */
#include "shared/core/keyboardbutton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace suite {

namespace {

// The factory is asked about every object; this property, set in attach, is how it picks the
// widgets to present as buttons.
const char* const buttonProperty = "suiteKeyboardButton";

// To assistive technology the widget is a push button with the press action.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QStringList actionNames() const override
    {
        return {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::setFocusAction()};
    }

    void doAction(const QString& action) override
    {
        if (action == QAccessibleActionInterface::pressAction()) {
            // of() is null when attach was never called on the widget, and then the press does
            // nothing.
            if (KeyboardButton* button = KeyboardButton::of(widget()))
                button->press();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        return s;
    }
};

QAccessibleInterface* buttonFactory(const QString&, QObject* object)
{
    // Returning nullptr lets Qt build its usual interface for the object.
    if (object && object->isWidgetType() && object->property(buttonProperty).toBool())
        return new ButtonAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

void installFactoryOnce()
{
    // A function-local static is initialized once, so later attach calls skip installing the
    // factory.
    static const bool installed = [] {
        QAccessible::installFactory(buttonFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// Pixels the outline reaches past each side of the widget: a widget at (10,10) sized 100x20 gets a
// mark at (8,8) sized 104x24.
constexpr int outlineWidth = 2;

}  // namespace

// The outline: a sibling laid just around the widget, above it, letting the mouse through. Two
// rings, dark inside light, so it stands out on dark and light pictures alike.
class FocusMark : public QWidget {
public:
    explicit FocusMark(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // With no background filled, only the two rings are drawn and the picture shows through
        // inside them.
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect();
        p.setPen(QPen(QColor(255, 255, 255), 1));
        // A 1-pixel rectangle covers width+1 pixels, so trimming one keeps it inside: on 104x24
        // the outer ring spans 0 to 103, the inner ring 1 to 102.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(QPen(QColor(0, 70, 200), 1));
        p.drawRect(r.adjusted(1, 1, -2, -2));
    }
};

// As a child of the widget, the button is deleted with it, and of() finds it as a direct child.
KeyboardButton::KeyboardButton(QWidget* widget, std::function<void()> press, std::function<void()> focusIn, Mark mark)
    : QObject(widget), widget_(widget), press_(std::move(press)), focusIn_(std::move(focusIn)), mark_(mark)
{
}

KeyboardButton* KeyboardButton::attach(QWidget* widget, const QString& name, const QString& description,
                                       std::function<void()> press, std::function<void()> focusIn, Mark mark)
{
    installFactoryOnce();
    // A second attach replaces the first; deleting the old object also removes its event filter,
    // so each key is handled once.
    if (KeyboardButton* existing = of(widget))
        delete existing;
    auto* button = new KeyboardButton(widget, std::move(press), std::move(focusIn), mark);
    widget->setProperty(buttonProperty, true);
    // Tab reaches the widget, while a click does not give it the focus.
    widget->setFocusPolicy(Qt::TabFocus);
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
    // A tooltip the widget already has is kept.
    if (widget->toolTip().isEmpty())
        widget->setToolTip(description.isEmpty() ? name : name + QStringLiteral(": ") + description);
    widget->installEventFilter(button);
    return button;
}

KeyboardButton* KeyboardButton::of(const QObject* widget)
{
    return widget ? widget->findChild<KeyboardButton*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void KeyboardButton::press()
{
    if (press_)
        press_();
}

void KeyboardButton::setMark(Mark mark)
{
    mark_ = mark;
    showMark(widget_->hasFocus());
}

bool KeyboardButton::outlineShown() const { return outline_ && outline_->isVisible(); }

void KeyboardButton::showMark(bool shown)
{
    // Only Mark::Outline draws, and only when there is a parent to hold the sibling; otherwise any
    // outline is hidden.
    shown = shown && mark_ == Mark::Outline && widget_->parentWidget();
    if (!shown) {
        if (outline_)
            outline_->hide();
        return;
    }
    if (!outline_)
        outline_ = new FocusMark(widget_->parentWidget());
    // The geometry is set on each showing, since the widget may have moved while it lacked the
    // focus.
    outline_->setGeometry(widget_->geometry().adjusted(-outlineWidth, -outlineWidth, outlineWidth, outlineWidth));
    outline_->show();
    // raise puts the mark above siblings that would otherwise be drawn over it.
    outline_->raise();
}

bool KeyboardButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Combinations with Ctrl, Alt or Meta pass on to their shortcuts; Shift is not tested, so
        // Shift+Space still presses.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // The press may close or delete the window: nothing of this object is touched after it.
            if (!key->isAutoRepeat())
                press();
            return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down: {
            // The arrows walk the Tab order.
            const bool forward = key->key() == Qt::Key_Right || key->key() == Qt::Key_Down;
            // The filter sees this Tab as well, but Tab is not handled there and goes on to the
            // widget.
            QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                          forward ? Qt::NoModifier : Qt::ShiftModifier);
            QCoreApplication::sendEvent(widget_, &tab);
            return true;
        }
        default:
            return false;
        }
    }
    case QEvent::FocusIn:
        if (focusIn_)
            focusIn_();
        showMark(true);
        // Returning false lets the widget handle the focus change too.
        return false;
    case QEvent::FocusOut:
    case QEvent::Hide:
        showMark(false);
        return false;
    case QEvent::Move:
    case QEvent::Resize:
        // A focused widget that moves or resizes takes its outline with it.
        if (widget_->hasFocus())
            showMark(true);
        return false;
    default:
        return false;
    }
}

namespace {

// Shows a FocusMark around its widget while the widget has the focus.
class FocusOutline : public QObject {
public:
    // The mark_ pointer is a QPointer because the FocusMark belongs to the parent and can be
    // deleted apart from this object.
    explicit FocusOutline(QWidget* widget) : QObject(widget), widget_(widget) { widget->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != widget_)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::Move:
        case QEvent::Resize:
            // The visibility test keeps the mark hidden for a widget that has the focus while
            // hidden.
            show(widget_->hasFocus() && widget_->isVisible());
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            show(false);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void show(bool shown)
    {
        if (!shown || !widget_->parentWidget()) {
            if (mark_)
                mark_->hide();
            return;
        }
        if (!mark_)
            mark_ = new FocusMark(widget_->parentWidget());
        mark_->setGeometry(widget_->geometry().adjusted(-outlineWidth, -outlineWidth, outlineWidth, outlineWidth));
        mark_->show();
        mark_->raise();
    }

    QWidget* widget_;
    QPointer<FocusMark> mark_;
};

}  // namespace

void markFocus(QWidget* widget)
{
    // A widget gets at most one FocusOutline, so calling again adds no second mark.
    if (widget && !widget->findChild<FocusOutline*>(QString(), Qt::FindDirectChildrenOnly))
        new FocusOutline(widget);
}

void setFocusOrder(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        // Null entries are skipped and the chain goes on from the last non-null widget: {a,
        // nullptr, b} orders a before b.
        if (!w)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

}  // namespace suite
