#pragma once
#include <QAbstractButton>

namespace suite {

// A captioned button inside a bubble: drawn in the bubble's colours, it reports clicks.
class BubbleButton : public QAbstractButton {
    Q_OBJECT
public:
    BubbleButton(QWidget* parent, const QRect& twips, const QString& caption, const QColor& back);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor back_;
    bool hovered_ = false;
};

}  // namespace suite
