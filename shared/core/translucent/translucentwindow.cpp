#include "shared/core/translucent/translucentwindow.h"

#include "shared/core/pictureload.h"
#include "shared/core/translucent/blend.h"
#include "shared/core/translucent/dragstep.h"
#include "shared/core/translucent/rootgrab.h"
#include "shared/core/translucent/seethrough.h"
#include "shared/core/twips.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <cmath>

namespace suite {
namespace {

constexpr int Level = 128;

QSize deviceSize(const QSize& size, qreal ratio)
{
    return {int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio))};
}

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
    // At the screen's own pixels: on a screen scaled to 200 % the capture holds four pixels for
    // each of the window's, and carries that ratio. Parts off the screen stay black. A desktop
    // that lets no program read the screen (a Wayland session without XWayland) gives a null
    // image: the picture is then shown opaque.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || desktopComposesWindows())
        return {};
    const qreal ratio = screen->devicePixelRatio();
    const QRect visible = pixels.intersected(screen->geometry());
    // The screen keeps its corner where it is and its size scales by the ratio: a point of
    // the window lies that many X pixels from the corner.
    const QPoint corner = screen->geometry().topLeft();
    QImage part;
    if (!visible.isEmpty())
        part = grabRootPixels(QRect(corner + (visible.topLeft() - corner) * ratio, deviceSize(visible.size(), ratio)));
    part.setDevicePixelRatio(ratio);
    if (!part.isNull() && visible == pixels)
        return part;  // all of it on the screen: as the server gave it

    QImage image(deviceSize(pixels.size(), ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    if (visible.isEmpty())
        return image;
    const QPointF into = visible.topLeft() - pixels.topLeft();
    if (!part.isNull()) {
        QPainter(&image).drawImage(into, part);
        return image;
    }
    const QPixmap shot = screen->grabWindow(0, visible.x(), visible.y(), visible.width(), visible.height());
    if (shot.isNull())
        return {};
    QPainter(&image).drawPixmap(QRectF(into, visible.size()), shot, shot.rect());
    return image;
}

TranslucentWindow::TranslucentWindow(int widthTwips, int heightTwips, ScreenGrab grab) : grab_(std::move(grab))
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // Where the desktop composes windows, it shows what lies behind the picture's key colour.
    if (desktopComposesWindows())
        setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(px(widthTwips), px(heightTwips));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft() + QPoint(24, 24));
    Picture1 = new Face(this, picture1_);
    Picture1->setGeometry(rect());
}

void TranslucentWindow::loadPicture(const QString& relativePath)
{
    // On a scaled screen the sharp copy, brought to the screen's pixels without smoothing: a
    // blended edge would turn the magenta that lets the screen through into a pink seam.
    const qreal ratio = devicePixelRatioF();
    QImage picture = suite::loadPicture(relativePath, ratio > 1 ? 2 : 1);  // the member hides the free function
    if (!picture.isNull() && picture.devicePixelRatio() != ratio) {
        const QSize size = picture.deviceIndependentSize().toSize();
        picture = picture.scaled(deviceSize(size, ratio), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        picture.setDevicePixelRatio(qreal(picture.width()) / size.width());
    }
    setPicture(picture);
}

void TranslucentWindow::setPicture(const QImage& picture)
{
    picture3_ = picture.convertToFormat(QImage::Format_RGB32);
    if (!picture3_.isNull())
        setFixedSize(picture3_.deviceIndependentSize().toSize());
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

void TranslucentWindow::liesOver(QWidget* below)
{
    if (picture2_.isNull() || !below)
        return;
    const QRect overlap = below->geometry().intersected(geometry());
    if (overlap.isEmpty())
        return;
    // The window draws itself at the capture's pixel ratio, so a 200 % screen stays sharp.
    const QPixmap drawn = below->grab(QRect(overlap.topLeft() - below->geometry().topLeft(), overlap.size()));
    QPainter(&picture2_).drawPixmap(QRectF(overlap.topLeft() - geometry().topLeft(), overlap.size()), drawn,
                                    drawn.rect());
    blendOntoFace();
}

void TranslucentWindow::blendOntoFace()
{
    if (picture2_.isNull()) {
        // Nothing to blend with: the picture as it is, and clear where it shows the key, for a
        // desktop that composes windows to fill.
        picture1_ = withKeyClear(picture3_);
    } else {
        picture1_ = picture2_;
        blendPicture(picture1_, picture3_, Level);
    }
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
    if (picture2_.isNull()) {
        move(px(step.moveTo.x()), px(step.moveTo.y()));
        return;
    }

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
