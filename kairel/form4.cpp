// Kairel's menu bubble: its buttons, and what each choice does before the bubble unloads.
#include "kairel/form4.h"

#include "places/kairel_places.h"
#include "shared/core/bubble/bubbleform.h"

#include <QCloseEvent>

namespace suite::kairel {
namespace {

const quint32 LightBlue = 16761024;

using Places = places::KairelMenu;

}  // namespace

// The bubble takes its size from the menu's places; the hint label comes first because the
// window's description at the end reuses its text.
Form4::Form4(Owner& owner, Dialogs& dialogs, Programs& programs)
    : BubbleWindow(Places::Window.width(), Places::Window.height(), Places::asBubbleForm1, bgrColor(LightBlue)), owner_(owner), dialogs_(dialogs),
      programs_(programs)
{
    Label1 = addRightClickHint(Qt::blue, bgrColor(0x00FFC0C0));
    asAssisPopup1 = addButton(Places::asAssisPopup1, QStringLiteral("타자"));
    asAssisPopup2 = addButton(Places::asAssisPopup2, QStringLiteral("일정관리"));
    asAssisPopup3 = addButton(Places::asAssisPopup3, QStringLiteral("확인"));
    asAssisPopup4 = addButton(Places::asAssisPopup4, QStringLiteral("끝내기"));
    connect(asAssisPopup1, &BubbleButton::clicked, this, &Form4::asAssisPopup1Click);
    connect(asAssisPopup2, &BubbleButton::clicked, this, &Form4::asAssisPopup2Click);
    connect(asAssisPopup3, &BubbleButton::clicked, this, &Form4::asAssisPopup3Click);
    connect(asAssisPopup4, &BubbleButton::clicked, this, &Form4::asAssisPopup4Click);
    // Tab and the arrows go down the left column, then the right: 타자, 일정관리, 확인, 끝내기.
    asAssisPopup1->setAccessibleDescription(QStringLiteral("타자 연습 프로그램 Tavomi를 엽니다"));
    asAssisPopup2->setAccessibleDescription(QStringLiteral("시계와 알람 창을 엽니다"));
    asAssisPopup3->setAccessibleDescription(QStringLiteral("말풍선을 닫습니다 (Esc)"));
    asAssisPopup4->setAccessibleDescription(QStringLiteral("시계 프로그램을 끝냅니다"));
    // Runs after every description is set, since each tooltip joins a button's text and its
    // description, as in "확인: 말풍선을 닫습니다 (Esc)".
    for (BubbleButton* button : {asAssisPopup1, asAssisPopup2, asAssisPopup3, asAssisPopup4})
        button->setToolTip(button->text() + QStringLiteral(": ") + button->accessibleDescription());
    setEscapeButton(asAssisPopup3);
    setAccessibleName(QStringLiteral("메뉴"));
    setAccessibleDescription(Label1->text() + QStringLiteral(" 키보드에서는 메뉴 키나 Shift+F10을 누르면 됩니다."));
}

// Hides at once but deletes only when control returns to Qt's event loop, so the handler that
// called it may still use the bubble's members afterwards.
void Form4::unload()
{
    hide();
    deleteLater();
}

void Form4::asAssisPopup1Click()
{
    owner_.startTyping();
    unload();
}

void Form4::asAssisPopup2Click()
{
    owner_.openSchedule();
    unload();
}

void Form4::asAssisPopup3Click()
{
    unload();
    // Called after unload: the bubble is already hidden when the owner hears of it, and owner_
    // still holds since deletion waits.
    owner_.menuClosed();
}

void Form4::closeEvent(QCloseEvent* event)
{
    // Accepting lets the close go ahead; unload then schedules the deletion.
    event->accept();
    unload();
}

// Ends at once: no exit sound, no delay.
void Form4::asAssisPopup4Click()
{
    // Nothing is hidden or unloaded here; when confirmExit returns false the bubble stays as it
    // was.
    if (confirmExit(dialogs_))
        programs_.quit();
}

}  // namespace suite::kairel
