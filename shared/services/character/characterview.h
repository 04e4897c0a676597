#pragma once
#include "shared/services/character/framecache.h"

#include <QHash>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <utility>

namespace suite {

// The character's own window: shows one frame, shaped to the figure, and turns mouse use into
// clicks, drags and the double-click that sends the character home. Clicks outside the figure
// are not the character's.
class CharacterView : public QWidget {
    Q_OBJECT
public:
    CharacterView();

    void setFrame(const Frame& frame);  // repaints what changed, and reshapes when the silhouette did
    // The differences between frames shown one after the other, each pair worked out once.
    static constexpr qsizetype MaxChanges = 1024;
    qsizetype rememberedChanges() const { return changes_.size(); }

signals:
    void clicked(int button, int shift, QPoint global);  // button: 1 left, 2 right
    void doubleClicked();
    void dragged(QPoint topLeft);  // where the user pulled the window to
    void repainted();              // a repaint has been drawn and sent to the display


protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The character is hidden and shown by its own menu: a window manager's close would leave
    // it hidden with nothing to bring it back.
    void closeEvent(QCloseEvent* event) override;

private:
    Frame frame_;
    QHash<std::pair<qint64, qint64>, QRect> changes_;  // by the two frames' cache keys
    bool leftDown_ = false;
    bool dragging_ = false;
    bool afterDoubleClick_ = false;  // the release that ends a double-click is no click
    QPoint pressGlobal_;
    QPoint pressTopLeft_;
};

}  // namespace suite
