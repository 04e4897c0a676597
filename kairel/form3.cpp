// Kairel's alarm list: its rows over the picture, storing, going back and clearing.
#include "kairel/form3.h"

#include "places/kairel_places.h"
#include "shared/core/captionlabel.h"
#include "shared/core/koreanui.h"
#include "shared/core/screenwindow.h"
#include "shared/core/twips.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace suite::kairel {
namespace {

using Places = places::KairelList;

// The rows' hot-spots, on the list's "알람 n" chips.
constexpr std::array<QRect, AlarmSlots::Count> RowHotSpots{
    Places::rowLabel_0, Places::rowLabel_1, Places::rowLabel_2, Places::rowLabel_3, Places::rowLabel_4,
    Places::rowLabel_5, Places::rowLabel_6, Places::rowLabel_7, Places::rowLabel_8, Places::rowLabel_9,
};

}  // namespace

Form3::Form3(AlarmSlots& alarms, Assistant& assistant, Owner& owner)
    : alarms_(alarms), assistant_(assistant), owner_(owner)
{
    setWindowTitle(QStringLiteral("알람설정"));
    setupScreenWindow(*this, Places::Window.width(), Places::Window.height());
    Image1 = new Picture(this, Places::Image1);
    Image1->loadWhenShown(QStringLiteral("\\image\\kairel-list.bmp"));  // shown when the list opens
    for (int i = 0; i < AlarmSlots::Count; ++i) {
        rowLabel[size_t(i)] = new HotSpot(this, RowHotSpots.at(size_t(i)), Qt::PointingHandCursor);
        connect(rowLabel[size_t(i)], &HotSpot::clicked, this, [this, i] { rowClick(i); });
        // Up to the window's edge and down to the next row: a long voice line takes a second
        // line, smaller if it must, rather than being cut off.
        auto* line = new CaptionLabel(this);
        line->setGeometry(twipsRect(Places::Label1.translated(0, Form3::RowStep * i)));
        line->setFont(screenFont(QStringLiteral("굴림"), 8.25));
        line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        line->setWordWrap(true);
        Label1[size_t(i)] = line;
        auto* kind = new QLabel(this);
        kind->setGeometry(twipsRect(Places::Label2.translated(0, Form3::RowStep * i)));
        kind->setFont(screenFont(QStringLiteral("굴림"), 9.75));
        kind->setTextFormat(Qt::PlainText);
        kind->hide();
        Label2[size_t(i)] = kind;
    }
    Label13 = new HotSpot(this, Places::Label13, Qt::PointingHandCursor);
    Label14 = new HotSpot(this, Places::Label14, Qt::PointingHandCursor);
    connect(Label13, &HotSpot::clicked, this, &Form3::Label13Click);
    connect(Label14, &HotSpot::clicked, this, &Form3::Label14Click);
    for (int i = 0; i < AlarmSlots::Count; ++i) {
        HotSpot* row = rowLabel[size_t(i)];
        row->setToolTip(QStringLiteral("알람 %1: 입력한 알람을 이 줄에 저장합니다").arg(i + 1));
        row->makeButton(QStringLiteral("알람 %1").arg(i + 1), {});
    }
    Label13->makeButton(QStringLiteral("돌아가기"), QStringLiteral("알람을 저장하지 않고 시계 창으로 돌아갑니다 (Esc)"));
    Label14->makeButton(QStringLiteral("모두 지우기"), QStringLiteral("설정한 알람을 모두 지웁니다"));
    // Made in reading order, they are in it for Tab: the rows down, then back and clear.
    rowLabel.front()->setFocus();
    connect(&alarms_, &AlarmSlots::changed, this, &Form3::showLines);
    showLines();
}

void Form3::showLines()
{
    for (int i = 0; i < AlarmSlots::Count; ++i) {
        const AlarmSlot& slot = alarms_.at(i);
        Label1[size_t(i)]->setText(slot.line);
        Label2[size_t(i)]->setText(slot.kind);
        // A row tells what it holds, as the line beside it shows.
        rowLabel[size_t(i)]->setAccessibleDescription(
            QStringLiteral("입력한 알람을 이 줄에 저장합니다. 지금: %1")
                .arg(slot.line.isEmpty() ? QStringLiteral("비어 있음") : slot.line));
    }
}

void Form3::rowClick(int slot)
{
    const TypedAlarm typed = owner_.typedAlarm();
    const QString confirmation = typed.voice
                                     ? alarms_.storeVoice(slot, typed.amPm, typed.hour, typed.minute, typed.message)
                                     : alarms_.storeSound(slot, typed.amPm, typed.hour, typed.minute);
    assistant_.speak(confirmation);
    Label13Click();  // back to the main window
}

void Form3::Label13Click()
{
    owner_.showMainWindow();
    hide();
}

void Form3::closeEvent(QCloseEvent* event)
{
    event->accept();
    Label13Click();
}

void Form3::Label14Click() { alarms_.clearAll(); }

void Form3::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Label13Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace suite::kairel
