// Kairel's alarm list: its rows over the picture, storing, going back and clearing.
#include "kairel/form3.h"

#include "shared/core/captionlabel.h"
#include "shared/core/koreanui.h"
#include "shared/core/screenwindow.h"
#include "shared/core/twips.h"

#include <QCloseEvent>

namespace suite::kairel {
namespace {

struct Row {
    QRect hotSpot;  // twips
    int lineTop;    // of the list line and the kind label, twips
};

constexpr std::array<Row, 10> Rows{{
    {QRect(120, 420, 855, 300), 480},
    {QRect(120, 820, 900, 270), 840},
    {QRect(120, 1160, 855, 280), 1200},
    {QRect(120, 1520, 855, 280), 1560},
    {QRect(120, 1900, 855, 255), 1920},
    {QRect(120, 2260, 855, 255), 2280},
    {QRect(120, 2620, 855, 255), 2640},
    {QRect(120, 2970, 855, 255), 3000},
    {QRect(120, 3330, 855, 255), 3360},
    {QRect(120, 3680, 855, 255), 3720},
}};

}  // namespace

Form3::Form3(AlarmSlots& alarms, Assistant& assistant, Owner& owner)
    : alarms_(alarms), assistant_(assistant), owner_(owner)
{
    setWindowTitle(QStringLiteral("알람설정"));
    setupScreenWindow(*this, 3000, 5235);
    Image1 = new Picture(this, QRect(0, 0, 3000, 5250));
    Image1->load(QStringLiteral("\\image\\kairel-list.bmp"));
    for (int i = 0; i < 10; ++i) {
        const Row& row = Rows.at(size_t(i));
        rowLabel[size_t(i)] = new HotSpot(this, row.hotSpot, Qt::PointingHandCursor);
        connect(rowLabel[size_t(i)], &HotSpot::clicked, this, [this, i] { rowClick(i); });
        // Up to the window's edge and down to the next row: a long voice line takes a second
        // line, smaller if it must, rather than being cut off.
        auto* line = new CaptionLabel(this);
        line->setGeometry(twipsRect(1080, row.lineTop, 1860, 345));
        line->setFont(screenFont(QStringLiteral("굴림"), 8.25));
        line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        line->setWordWrap(true);
        Label1[size_t(i)] = line;
        auto* kind = new QLabel(this);
        kind->setGeometry(twipsRect(1680, row.lineTop, 735, 255));
        kind->setFont(screenFont(QStringLiteral("굴림"), 9.75));
        kind->setTextFormat(Qt::PlainText);
        kind->hide();
        Label2[size_t(i)] = kind;
    }
    Label13 = new HotSpot(this, QRect(120, 4440, 1335, 375), Qt::PointingHandCursor);
    Label14 = new HotSpot(this, QRect(1560, 4440, 1215, 375), Qt::PointingHandCursor);
    connect(Label13, &HotSpot::clicked, this, &Form3::Label13Click);
    connect(Label14, &HotSpot::clicked, this, &Form3::Label14Click);
    connect(&alarms_, &AlarmSlots::changed, this, &Form3::showLines);
    showLines();
}

void Form3::showLines()
{
    for (int i = 0; i < AlarmSlots::Count; ++i) {
        const AlarmSlot& slot = alarms_.at(i);
        Label1[size_t(i)]->setText(slot.line);
        Label2[size_t(i)]->setText(slot.kind);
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

}  // namespace suite::kairel
