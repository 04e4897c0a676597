#pragma once
// A mode's window over the main menu: its picture, its back hot-spot and its way home.
#include "shared/core/hotspot.h"
#include "shared/core/picture.h"

#include <QWidget>
#include <initializer_list>

class QAbstractButton;

namespace suite::tavomi {

class ScreenHost;

// How a mode's back hot-spot takes the user home: the three steps in one of two orders.
enum class ReturnOrder {
    MenuUnloadStop,  // show the menu, unload, then Stop the character
    StopMenuUnload,  // Stop the character, show the menu, then unload
};

// A mode window shown over the main menu: its picture, its back hot-spot and the way home.
// Unloading hides it and destroys it once the current event is done; showing the mode again
// builds it anew.
class ModeScreen : public QWidget {
    Q_OBJECT
public:
    struct Layout {
        QString caption;
        int widthTwips;
        int heightTwips;
        QString picture;   // e.g. "\image\form3.bmp"
        QRect backTwips;   // the back hot-spot over "Back ->"; none when null
        ReturnOrder order;
        bool stopOnUnload;  // the character is told to Stop when the form unloads
    };

    ModeScreen(ScreenHost& menu, const Layout& layout);

    void BackClick();
    void unload();

    // The keyboard: the typing box keeps every key that types; Escape goes home as "Back ->"
    // does (a passage menu, with no way back, closes); Tab walks from the box through the
    // screen's other controls, in reading order, to "Back ->" and round to the box again.
    // The box (or, while it is disabled, the first control) has the focus when the screen opens.
    void setKeyboardOrder(QWidget* box, std::initializer_list<QWidget*> controls);
    // A hot-spot as a button, named with the word drawn under it, its focus outlined.
    static void makeButton(HotSpot* hotSpot, const QString& name, const QString& description);
    // A check box or option button the mouse alone used to reach: Tab and Space now, outlined.
    static void makeChoice(QAbstractButton* box, const QString& name, const QString& description = {});

    Picture* Image1;
    HotSpot* Back = nullptr;

signals:
    void unloaded();

protected:
    // The window manager's close (Alt+F4, the title bar's box) takes the user home as "Back ->"
    // does, so no closed screen is left with its timers running.
    void closeEvent(QCloseEvent* event) override;

    ScreenHost& menu_;

private:
    bool stopOnUnload_;
    ReturnOrder order_;
    bool unloaded_ = false;
};

}  // namespace suite::tavomi
