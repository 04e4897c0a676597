#include "translucentwindow.h"

#include "blend.h"
#include "dragstep.h"
#include "pictureload.h"
#include "twips.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <cmath>

namespace suite {
namespace {

constexpr int Level = 128;

// The window's face: shows the composed image it is given.
class Face : public QWidget {
public:
    Face(QWidget* parent, const QImage& image) : QWidget(parent), image_(image) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

private:
    const QImage& image_;
};

}  // namespace

QImage TranslucentWindow::grabScreen(const QRect& pixels)
{
    // Parts off the screen, or a screen that cannot be read, stay black.
    QImage image(pixels.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return image;
    const QRect visible = pixels.intersected(screen->geometry());
    if (visible.isEmpty())
        return image;
    const QImage shot = screen->grabWindow(0, visible.x(), visible.y(), visible.width(), visible.height()).toImage();
    QPainter(&image).drawImage(visible.topLeft() - pixels.topLeft(), shot);
    return image;
}

TranslucentWindow::TranslucentWindow(int widthTwips, int heightTwips, ScreenGrab grab) : grab_(std::move(grab))
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(px(widthTwips), px(heightTwips));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft() + QPoint(24, 24));
    Picture1 = new Face(this, picture1_);
    Picture1->setGeometry(rect());
}

void TranslucentWindow::loadPicture(const QString& relativePath)
{
    setPicture(suite::loadPicture(relativePath));  // the member hides the free function
}

void TranslucentWindow::setPicture(const QImage& picture)
{
    picture3_ = picture.convertToFormat(QImage::Format_RGB32);
    if (!picture3_.isNull())
        setFixedSize(picture3_.size());
    compose();
}

QRect TranslucentWindow::placeTwips() const
{
    return {x() * TwipsPerPixel, y() * TwipsPerPixel, width() * TwipsPerPixel, height() * TwipsPerPixel};
}

void TranslucentWindow::compose()
{
    Picture1->setGeometry(rect());
    picture2_ = grab_(geometry());
    blendOntoFace();
}

void TranslucentWindow::blendOntoFace()
{
    picture1_ = picture2_;
    blendPicture(picture1_, picture3_, Level);
    Picture1->update();
}

void TranslucentWindow::pressAt(Qt::MouseButton button, const QPointF& twips)
{
    if (button == Qt::LeftButton)
        dragStart_ = twips;
}

void TranslucentWindow::moveAt(Qt::MouseButtons buttons, const QPointF& twips)
{
    if (!draggable_ || buttons != Qt::LeftButton)
        return;
    const QPoint d(int(std::nearbyint(twips.x() - dragStart_.x())), int(std::nearbyint(twips.y() - dragStart_.y())));
    const DragStep step = dragStep(d, placeTwips());

    const QImage before = picture2_;
    QPainter painter(&picture2_);
    painter.drawImage(-step.shift, before);
    for (const DragStep::Strip& strip : step.strips)
        painter.drawImage(strip.into.topLeft(), grab_(QRect(strip.from, strip.into.size())));
    painter.end();
    blendOntoFace();
    move(px(step.moveTo.x()), px(step.moveTo.y()));
    // A short rest after each step keeps a fast drag from flooding the screen with copies.
    QThread::msleep(10);
}

void TranslucentWindow::mousePressEvent(QMouseEvent* event)
{
    pressAt(event->button(), event->position() * TwipsPerPixel);
}

void TranslucentWindow::mouseMoveEvent(QMouseEvent* event)
{
    moveAt(event->buttons(), event->position() * TwipsPerPixel);
}

}  // namespace suite
