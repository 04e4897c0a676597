// The typing program's help bubble: one line of help beside the character, and its two ways out.
#include "tavomi/menu/form12.h"

#include "places/bubbles_places.h"
#include "shared/core/bubble/bubbleform.h"
#include "shared/core/raiseonpress.h"

#include <QCloseEvent>

namespace suite::tavomi {
namespace {

using Places = places::Form12;
const quint32 LightYellow = 12648447;

}  // namespace

Form12::Form12(WaysOut& waysOut)
    : BubbleWindow(Places::Window.width(), Places::Window.height(), Places::asBubbleForm1, bgrColor(LightYellow)),
      waysOut_(waysOut)
{
    setWindowTitle(QStringLiteral("Form12"));
    // Beside the character, but not above the program's own windows: on a small screen it would
    // cover the menu's "option" and "end" and the option panel's way back. A click on the menu
    // brings the menu in front; one on the bubble, or on the character, brings the bubble back.
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    raiseOnPress(*this);
    Label1 = addRightClickHint(bgrColor(0x00FF00FF), bgrColor(0x00C0FFFF));
    asAssisPopup1 = addButton(Places::asAssisPopup1, QStringLiteral("메인"));
    asAssisPopup2 = addButton(Places::asAssisPopup2, QStringLiteral("확인"));
    asAssisPopup3 = addButton(Places::asAssisPopup3, QStringLiteral("종료"));
    connect(asAssisPopup1, &BubbleButton::clicked, this, &Form12::asAssisPopup1Click);
    connect(asAssisPopup2, &BubbleButton::clicked, this, &Form12::asAssisPopup2Click);
    connect(asAssisPopup3, &BubbleButton::clicked, this, &Form12::asAssisPopup3Click);
}

void Form12::asAssisPopup1Click() { waysOut_.handOver(); }

// Unloaded for good: it does not come back in this run.
void Form12::asAssisPopup2Click()
{
    hide();
    deleteLater();
}

void Form12::asAssisPopup3Click() { waysOut_.confirmedExit(); }

void Form12::closeEvent(QCloseEvent* event)
{
    event->accept();
    asAssisPopup2Click();
}

}  // namespace suite::tavomi
