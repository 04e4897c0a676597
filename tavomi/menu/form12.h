#pragma once
// The typing program's help bubble: one line of help beside the character, and its two ways out.
#include "shared/core/bubble/bubblebutton.h"
#include "shared/core/bubble/bubblewindow.h"
#include "tavomi/menu/form2.h"

#include <QLabel>

namespace suite::tavomi {

// Shown beside the character when the main menu loads: "메인" hands over to the clock program,
// "종료" asks before the program ends, "확인" unloads the bubble for the rest of the run.
class Form12 : public BubbleWindow {
    Q_OBJECT
public:
    explicit Form12(WaysOut& waysOut);

    void asAssisPopup1Click();  // "메인"
    void asAssisPopup2Click();  // "확인"
    void asAssisPopup3Click();  // "종료"

    QLabel* Label1;
    BubbleButton* asAssisPopup1;
    BubbleButton* asAssisPopup2;
    BubbleButton* asAssisPopup3;

signals:
    // "확인" (or Escape, or a close) is unloading the bubble; it is still on screen.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;  // as "확인"

private:
    WaysOut& waysOut_;
};

}  // namespace suite::tavomi
