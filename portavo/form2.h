// The launcher's notice: a see-through picture beside the launcher, dragged with the mouse.
#pragma once
#include "shared/core/hotspot.h"
#include "shared/core/translucent/translucentwindow.h"

namespace suite::portavo {

// The notice window: "\image\공지1.bmp" at half strength over the screen behind it. It follows
// the left button when dragged; its close area, or closing it from the window manager, unloads
// it.
class Form2 : public TranslucentWindow {
    Q_OBJECT
public:
    explicit Form2(ScreenGrab grab = grabScreen);

    void Image1Click();  // the close area

    HotSpot* Image1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void unload();
};

}  // namespace suite::portavo
