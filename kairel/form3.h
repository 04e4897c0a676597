// Kairel's alarm list: the ten slots, where the main window's entry is stored in a chosen row.
#pragma once
#include "kairel/alarmslots.h"
#include "shared/core/assistant.h"
#include "shared/core/hotspot.h"
#include "shared/core/picture.h"

#include <QLabel>
#include <QWidget>
#include <array>

namespace suite::kairel {

// An alarm as typed in the main window's entry when a row is clicked.
struct TypedAlarm {
    QString amPm;
    QString hour;
    QString minute;
    bool voice = false;
    QString message;  // read only for a voice alarm
};

// The alarm list "알람설정": ten rows, one a slot. Clicking a row stores the main window's entry
// in that slot as it stands; the list also goes back and clears every alarm. By keyboard: Tab
// and the arrows from "알람 1" down to "돌아가기" and "모두 지우기", Enter or Space for a click,
// Escape goes back.
class Form3 : public QWidget {
    Q_OBJECT
public:
    // What the list needs from the window that opened it.
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual TypedAlarm typedAlarm() const = 0;  // the entry as it stands now
        virtual void showMainWindow() = 0;          // the list goes back
    };

    // Twips from a row's list line and kind label to the next row's, the first row's at their
    // places (places::KairelList).
    static constexpr int RowStep = 360;

    Form3(AlarmSlots& alarms, Assistant& assistant, Owner& owner);

    void rowClick(int slot);  // Label3Click (slot 0) to Label12Click (slot 9)
    void Label13Click();      // back
    void Label14Click();      // clear all

    Picture* Image1;
    std::array<HotSpot*, 10> rowLabel{};  // Label3 to Label12, by slot
    std::array<QLabel*, 10> Label1{};     // the list lines
    std::array<QLabel*, 10> Label2{};     // the kind labels, never shown
    HotSpot* Label13;
    HotSpot* Label14;

protected:
    void closeEvent(QCloseEvent* event) override;  // as back
    void keyPressEvent(QKeyEvent* event) override;  // Escape: back

private:
    void showLines();

    AlarmSlots& alarms_;
    Assistant& assistant_;
    Owner& owner_;
};

}  // namespace suite::kairel
