// Keyboard and screen-reader access for the click areas of the pictures: a hot-spot, a picture
// that works as a button or a bubble's button becomes a button to the keyboard (Tab, the arrow
// keys, Enter and Space) and to assistive technology (role, name, description, press).
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>

class QWidget;

namespace suite {

class FocusMark;

// Lives as a child of its widget. Clicks are not changed: the mouse never gives the focus to
// the widget (Tab does), so a typing box keeps the focus when a hot-spot is clicked.
class KeyboardButton : public QObject {
    Q_OBJECT
public:
    // How the focus is shown: by the screen's own hover picture (the focus-in callback draws
    // it) or by an outline drawn around the widget.
    enum class Mark { Outline, Hover };

    // `press` runs for Enter, Space and the screen reader's press action; `focusIn` (may be
    // empty) when the focus arrives, as a mouse move over the widget would.
    static KeyboardButton* attach(QWidget* widget, const QString& name, const QString& description,
                                  std::function<void()> press, std::function<void()> focusIn = {},
                                  Mark mark = Mark::Outline);
    // The button attached to `widget`, or null.
    static KeyboardButton* of(const QObject* widget);

    void press();
    void setMark(Mark mark);
    Mark mark() const { return mark_; }
    // True while the outline is shown (the widget has the focus and is marked by an outline).
    bool outlineShown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardButton(QWidget* widget, std::function<void()> press, std::function<void()> focusIn, Mark mark);
    void showMark(bool shown);

    QWidget* widget_;
    std::function<void()> press_;
    std::function<void()> focusIn_;
    Mark mark_;
    QPointer<FocusMark> outline_;
};

// Draws the same outline around one of the toolkit's own controls (a check box, an option
// button) while it has the focus, where its style's own focus mark is too small to be seen; the
// control keeps its own role and keys.
void markFocus(QWidget* widget);

// Puts the widgets in this order for Tab and the arrow keys (reading order); hidden or disabled
// ones are skipped as Tab skips them.
void setFocusOrder(std::initializer_list<QWidget*> widgets);

}  // namespace suite
