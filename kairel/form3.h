#pragma once
#include "hotspot.h"
#include "picture.h"

#include <QLabel>
#include <QWidget>
#include <array>

namespace suite::kairel {

class Form1;

// The alarm list "알람설정": ten rows, one a slot. Clicking a row stores the main window's entry
// in that slot as it stands; the list also goes back and clears every alarm.
class Form3 : public QWidget {
    Q_OBJECT
public:
    explicit Form3(Form1& form1);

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

private:
    void showLines();

    Form1& form1_;
};

}  // namespace suite::kairel
