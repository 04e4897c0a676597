// Kairel's schedule window: its rows, filled from the slots every second.
#include "kairel/form5.h"

#include "kairel/alarmslots.h"
#include "places/kairel_places.h"
#include "shared/core/captionlabel.h"
#include "shared/core/koreanui.h"
#include "shared/core/twips.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace suite::kairel {

using Places = places::Aa;

Form5::Form5(const AlarmSlots& alarms, const Clock& clock, ScreenGrab grab)
    : TranslucentWindow(Places::Window.width(), Places::Window.height(), std::move(grab)),
      alarms_(alarms),
      clock_(clock)
{
    setWindowTitle(QStringLiteral("시간알림창"));
    setAccessibleName(QStringLiteral("시간알림창"));
    setAccessibleDescription(QStringLiteral("알람 열 개의 목록입니다. Esc를 누르면 닫힙니다."));
    const QFont font = screenFont(QStringLiteral("굴림"), 9);
    Label1 = new QLabel(QStringLiteral("일정 관리 창"), Picture1);
    Label1->setGeometry(twipsRect(Places::Label1));
    Label1->setFont(font);
    Label1->setTextFormat(Qt::PlainText);
    for (int i = 0; i < AlarmSlots::Count; ++i) {
        auto* row = new CaptionLabel(Picture1);
        // Each row sits RowStep twips below the one before: row 3 is at Label2's place moved down
        // 3 × 240 = 720 twips.
        row->setGeometry(twipsRect(Places::Label2.translated(0, RowStep * i)));
        row->setFont(font);
        Label2[size_t(i)] = row;
    }
    Hands = new ClockHands(Picture1);
    Hands->setGeometry(twipsRect(Places::Face));
    Timer1 = new FormTimer(this, 1000, true);
    // Each tick rewrites all ten rows, the title and the hands.
    connect(Timer1, &FormTimer::tick, this, &Form5::Timer1Tick);
    loadPicture(QStringLiteral("\\image\\aa.bmp"));
    // The rows are filled at once rather than blank until the first second has passed.
    Timer1Tick();
}

void Form5::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The timer stops first so no tick runs on a window waiting for deletion; unloaded is emitted
    // last, when the window is already hidden but still a valid object.
    Timer1->setEnabled(false);
    hide();
    deleteLater();
    emit unloaded();
}

void Form5::keyPressEvent(QKeyEvent* event)
{
    // Escape with a modifier held, and every other key, go to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    TranslucentWindow::keyPressEvent(event);
}

void Form5::Timer1Tick()
{
    for (int i = 0; i < AlarmSlots::Count; ++i) {
        const QString& line = alarms_.at(i).line;
        // An empty slot shows the no-reservation text rather than a blank row.
        Label2[size_t(i)]->setText(line.isEmpty() ? QStringLiteral("예약된 정보가 없습니다") : line);
    }
    // The title is set again on every tick, so any other text put in it lasts at most until the
    // next one.
    Label1->setText(QStringLiteral("일정 관리 창"));
    Hands->setTime(clock_.now());
}

}  // namespace suite::kairel
