// A mode's window over the main menu: its picture, its back hot-spot and its way home.
#include "tavomi/screen/modescreen.h"

#include "shared/core/screenwindow.h"
#include "tavomi/screen/screenhost.h"

#include <QCloseEvent>

namespace suite::tavomi {

ModeScreen::ModeScreen(ScreenHost& menu, const Layout& layout)
    : menu_(menu), stopOnUnload_(layout.stopOnUnload), order_(layout.order)
{
    setWindowTitle(layout.caption);
    setupScreenWindow(*this, layout.widthTwips, layout.heightTwips);
    Image1 = new Picture(this, QRect(0, 0, layout.widthTwips, layout.heightTwips));
    Image1->load(layout.picture);
    if (!layout.backTwips.isNull()) {
        Back = new HotSpot(this, layout.backTwips);
        connect(Back, &HotSpot::clicked, this, &ModeScreen::BackClick);
    }
}

void ModeScreen::BackClick()
{
    if (order_ == ReturnOrder::StopMenuUnload) {
        menu_.services().assistant.stop();
        menu_.showMenu();
        unload();
    } else {
        menu_.showMenu();
        unload();
        menu_.services().assistant.stop();
    }
}

void ModeScreen::closeEvent(QCloseEvent* event)
{
    if (!unloaded_) {
        if (Back) {
            BackClick();
        } else {
            // A passage menu has no way back of its own: closed, it leaves the user at the main
            // menu, with its help bubble, as a way back would.
            menu_.showMenu();
            unload();
        }
    }
    event->accept();
}

void ModeScreen::unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    if (stopOnUnload_)
        menu_.services().assistant.stop();
    hide();
    emit unloaded();
    deleteLater();
}

}  // namespace suite::tavomi
