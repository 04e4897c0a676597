// Kairel's menu bubble: its buttons, and what each choice does before the bubble unloads.
#include "kairel/form4.h"

#include "shared/core/bubble/bubbleform.h"

#include <QCloseEvent>

namespace suite::kairel {
namespace {

const quint32 LightBlue = 16761024;

}  // namespace

Form4::Form4(Owner& owner, Dialogs& dialogs, Programs& programs)
    : BubbleWindow(2655, 2310, QRect(0, 0, 2655, 2295), bgrColor(LightBlue)), owner_(owner), dialogs_(dialogs),
      programs_(programs)
{
    Label1 = addRightClickHint(Qt::blue, bgrColor(0x00FFC0C0));
    asAssisPopup1 = addButton(QRect(120, 720, 1215, 375), QStringLiteral("타자"));
    asAssisPopup2 = addButton(QRect(120, 1320, 1215, 375), QStringLiteral("일정관리"));
    asAssisPopup3 = addButton(QRect(1440, 720, 1095, 375), QStringLiteral("확인"));
    asAssisPopup4 = addButton(QRect(1440, 1320, 1095, 375), QStringLiteral("끝내기"));
    connect(asAssisPopup1, &BubbleButton::clicked, this, &Form4::asAssisPopup1Click);
    connect(asAssisPopup2, &BubbleButton::clicked, this, &Form4::asAssisPopup2Click);
    connect(asAssisPopup3, &BubbleButton::clicked, this, &Form4::asAssisPopup3Click);
    connect(asAssisPopup4, &BubbleButton::clicked, this, &Form4::asAssisPopup4Click);
}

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

void Form4::asAssisPopup3Click() { unload(); }

void Form4::closeEvent(QCloseEvent* event)
{
    event->accept();
    unload();
}

// Ends at once: no exit sound, no delay.
void Form4::asAssisPopup4Click()
{
    if (confirmExit(dialogs_))
        programs_.quit();
}

}  // namespace suite::kairel
