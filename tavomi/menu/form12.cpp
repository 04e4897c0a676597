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
    // Shown beside the menu, it leaves the keyboard where it is: F1 brings the keyboard here.
    setAttribute(Qt::WA_ShowWithoutActivating);
    Label1 = addRightClickHint(bgrColor(0x00FF00FF), bgrColor(0x00C0FFFF));
    asAssisPopup1 = addButton(Places::asAssisPopup1, QStringLiteral("메인"));
    asAssisPopup2 = addButton(Places::asAssisPopup2, QStringLiteral("확인"));
    asAssisPopup3 = addButton(Places::asAssisPopup3, QStringLiteral("종료"));
    connect(asAssisPopup1, &BubbleButton::clicked, this, &Form12::asAssisPopup1Click);
    connect(asAssisPopup2, &BubbleButton::clicked, this, &Form12::asAssisPopup2Click);
    connect(asAssisPopup3, &BubbleButton::clicked, this, &Form12::asAssisPopup3Click);
    setEscapeButton(asAssisPopup2);
    asAssisPopup1->setAccessibleDescription(QStringLiteral("시계 프로그램으로 갑니다"));
    asAssisPopup2->setAccessibleDescription(QStringLiteral("도움말 풍선을 닫습니다 (Esc)"));
    asAssisPopup3->setAccessibleDescription(QStringLiteral("묻고 나서 프로그램을 끝냅니다"));
    for (BubbleButton* button : {asAssisPopup1, asAssisPopup2, asAssisPopup3})
        button->setToolTip(button->text() + QStringLiteral(": ") + button->accessibleDescription()
                           + QStringLiteral(" (F1: 메뉴로 돌아가기)"));
}

void Form12::asAssisPopup1Click() { waysOut_.handOver(); }

// Unloaded for good: it does not come back in this run.
void Form12::asAssisPopup2Click()
{
    emit closing();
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
