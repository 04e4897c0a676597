// The launcher's own focus mark, where the shared outline around a control would not fit what
// is drawn: a check box smaller than the outline's gap, the notice's "닫기" drawn away from the
// edges of its click area.
#pragma once
#include <QRect>
#include <QWidget>

namespace suite::portavo {

// A ring of two colours, dark inside light, laid over `ring` (in the coordinates of `parent`)
// while `watched` has the focus. It lets the mouse through.
class FocusRing : public QWidget {
public:
    FocusRing(QWidget* watched, QWidget* parent, const QRect& ring);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect ring_;
};

}  // namespace suite::portavo
