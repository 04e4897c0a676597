#include "shared/services/character/characterview.h"

#include "shared/services/character/figure.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

namespace suite {
namespace {

// Shift, Ctrl and Alt as the programs expect them: 1, 2, 4.
int shiftState(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace

CharacterView::CharacterView()
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(FigureSize, FigureSize);
}

void CharacterView::setFrame(const Frame& frame)
{
    if (frame.shape != frame_.shape) {
        setMask(frame.shape);
        frame_ = frame;
        update();
        return;
    }
    // Frames come from the cache, so each pair's difference is worked out only once.
    const auto pair = std::pair(frame_.image.cacheKey(), frame.image.cacheKey());
    auto it = changes_.find(pair);
    if (it == changes_.end()) {
        // A gesture's frames are drawn anew each time it plays, under new keys: the pairs seen
        // are forgotten now and then, so a clock running for weeks does not gather them.
        if (changes_.size() >= MaxChanges)
            changes_.clear();
        // In the window's own pixels: the frames may be drawn at a scaled screen's ratio.
        const QRect changed = changedRect(frame_.image, frame.image);
        const qreal r = frame.image.devicePixelRatio();
        it = changes_.insert(pair, changed.isEmpty() ? QRect()
                                                     : QRectF(changed.x() / r, changed.y() / r, changed.width() / r,
                                                              changed.height() / r)
                                                           .toAlignedRect());
    }
    frame_ = frame;
    if (!it->isEmpty())
        update(*it);
}

// Qt paints a window and sends the result to the display while it handles UpdateRequest.
bool CharacterView::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::UpdateRequest)
        emit repainted();
    return handled;
}

void CharacterView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect dirty = event->rect();
    const qreal r = frame_.image.devicePixelRatio();  // the source is counted in the image's own pixels
    p.drawImage(QRectF(dirty), frame_.image, QRectF(dirty.x() * r, dirty.y() * r, dirty.width() * r, dirty.height() * r));
}

void CharacterView::mousePressEvent(QMouseEvent* event)
{
    if (!frame_.shape.contains(event->position().toPoint())) {
        event->ignore();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        leftDown_ = true;
        dragging_ = false;
        pressGlobal_ = event->globalPosition().toPoint();
        pressTopLeft_ = pos();
    }
}

void CharacterView::mouseMoveEvent(QMouseEvent* event)
{
    if (!leftDown_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint pulled = event->globalPosition().toPoint() - pressGlobal_;
    if (!dragging_ && pulled.manhattanLength() < QApplication::startDragDistance())
        return;
    dragging_ = true;
    emit dragged(pressTopLeft_ + pulled);
}

void CharacterView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    if (event->button() == Qt::RightButton) {
        if (frame_.shape.contains(event->position().toPoint()))
            emit clicked(2, shiftState(event->modifiers()), global);
        return;
    }
    if (event->button() != Qt::LeftButton || !leftDown_)
        return;
    const bool click = !dragging_ && !afterDoubleClick_;
    leftDown_ = dragging_ = afterDoubleClick_ = false;
    if (click)
        emit clicked(1, shiftState(event->modifiers()), global);
}

void CharacterView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !frame_.shape.contains(event->position().toPoint())) {
        event->ignore();
        return;
    }
    leftDown_ = true;
    afterDoubleClick_ = true;
    emit doubleClicked();
}

void CharacterView::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace suite
