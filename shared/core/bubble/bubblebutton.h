#pragma once
#include <QAbstractButton>

namespace suite {

// A captioned button inside a bubble: drawn in the bubble's colours, it reports clicks. Tab and
// the arrows reach it (the mouse gives it no focus), Enter and Space press it; with the focus it
// is drawn as under the mouse, with a dotted ring inside.
class BubbleButton : public QAbstractButton {
    Q_OBJECT
public:
    BubbleButton(QWidget* parent, const QRect& twips, const QString& caption, const QColor& back);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor back_;
    bool hovered_ = false;
};

}  // namespace suite
