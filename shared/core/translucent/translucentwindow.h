#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

namespace suite {

// A borderless picture window that looks translucent: it shows its picture at half strength
// over the screen captured behind it (magenta pixels of the picture leave the screen as it is);
// where the screen cannot be captured, the picture as it is.
// The capture is taken when the window is sized to its picture, before it is first shown, since
// a capture of the screen would show the window itself; while dragging, the stored copy is
// shifted and only the uncovered strips are captured anew.
//
// Picture3 holds the picture, Picture2 the captured screen, Picture1 (the window's face, on
// which a screen lays its labels) the composed result.
class TranslucentWindow : public QWidget {
    Q_OBJECT
public:
    // Returns what the screen shows in a rectangle of screen pixels, an image of its size (of
    // the screen's own pixels, carrying their ratio), or a null image when the screen cannot be
    // read: the window then shows its picture opaque.
    using ScreenGrab = std::function<QImage(const QRect&)>;
    static QImage grabScreen(const QRect& pixels);

    // The design size in twips holds until a picture is loaded. The window starts near the top
    // left corner of the screen, as the system places a new window.
    TranslucentWindow(int widthTwips, int heightTwips, ScreenGrab grab = grabScreen);

    // The picture of the program folder (e.g. "\image\aa.bmp"), or its built-in copy when the
    // file cannot be read whole: the window takes its size and is composed. A picture the suite
    // lacks keeps the design size and shows the captured screen.
    void loadPicture(const QString& relativePath);
    void setPicture(const QImage& picture);
    void setDraggable(bool on) { draggable_ = on; }

    // The composing: capture behind the window, blend the picture over it.
    void compose();
    // A window of the program shown after the capture, lying partly under this one: its own
    // drawing takes the place of what the capture held there, and the picture is blended anew.
    void liesOver(QWidget* below);
    // Mouse handlers, positions in twips relative to the window.
    void pressAt(Qt::MouseButton button, const QPointF& twips);
    void moveAt(Qt::MouseButtons buttons, const QPointF& twips);

    const QImage& composed() const { return picture1_; }
    const QImage& captured() const { return picture2_; }

    QWidget* Picture1;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void blendOntoFace();
    QRect placeTwips() const;

    ScreenGrab grab_;
    QImage picture1_;
    QImage picture2_;
    QImage picture3_;
    QPointF dragStart_;
    bool draggable_ = false;
};

}  // namespace suite
