// The launcher's notice: a see-through picture beside the launcher, dragged with the mouse.
#pragma once
#include "shared/core/hotspot.h"
#include "shared/core/translucent/translucentwindow.h"

namespace suite::portavo {

// The notice window: "\image\공지1.bmp" at half strength over the screen behind it. It follows
// the left button when dragged; its close area ("닫기", also Enter or Space while it has the
// focus), Escape, or closing it from the window manager unloads it. To a screen reader it is
// the notice "알림" and reads out the words of its picture.
class Form2 : public TranslucentWindow {
    Q_OBJECT
public:
    explicit Form2(ScreenGrab grab = grabScreen);

    void Image1Click();  // the close area

    HotSpot* Image1;

    // What the picture says, for those who cannot see it.
    static QString noticeText();

signals:
    // The window is gone: whoever stood behind it takes the keyboard back.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void unload();
};

}  // namespace suite::portavo
