#pragma once
#include <QLabel>

namespace suite {

// A transparent click area laid over a word of the screen's picture. It reports clicks (left
// button released inside it) and every mouse move over it.
class HotSpot : public QLabel {
    Q_OBJECT
public:
    explicit HotSpot(QWidget* parent, const QRect& twips, Qt::CursorShape cursor = Qt::CrossCursor);

signals:
    void clicked();
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace suite
