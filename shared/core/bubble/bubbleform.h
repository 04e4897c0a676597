#pragma once
#include <QColor>
#include <QPainterPath>
#include <QWidget>

namespace suite {

// A colour as the forms give it: a number with blue in the high byte (16761024 is light blue).
QColor bgrColor(quint32 bgr);

// The speech-bubble outline of a bubble window: a rounded body in the back colour and a tail
// that points at the character. The tail's corner follows the placement code (0 lower right,
// 1 lower left, 4 upper left, 5 upper right); present() shapes the window to the outline, so
// it looks right on a desktop without a compositor.
class BubbleForm : public QWidget {
    Q_OBJECT
public:
    BubbleForm(QWidget* parent, const QRect& twips, const QColor& back, const QColor& border = Qt::black);

    void setQuadrant(int quadrant);
    int quadrant() const { return quadrant_; }
    void present();

    QColor backColor() const { return back_; }
    QPainterPath outline() const;  // in this control's pixels

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor back_;
    QColor border_;
    int quadrant_ = 0;
};

}  // namespace suite
