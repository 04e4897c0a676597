#pragma once
#include "shared/core/keyboardbutton.h"

#include <QLabel>

namespace suite {

// A transparent click area laid over a word of the screen's picture. It reports clicks (left
// button released inside it) and every mouse move over it.
class HotSpot : public QLabel {
    Q_OBJECT
public:
    explicit HotSpot(QWidget* parent, const QRect& twips, Qt::CursorShape cursor = Qt::CrossCursor);

    // Makes the hot-spot a button to the keyboard and to screen readers, named with the word
    // drawn under it. With Mark::Hover its focus is shown by the hover picture a mouse move over
    // it draws; otherwise by an outline.
    KeyboardButton* makeButton(const QString& name, const QString& description,
                               KeyboardButton::Mark mark = KeyboardButton::Mark::Outline);

signals:
    void clicked();
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace suite
