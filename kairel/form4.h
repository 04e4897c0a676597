// Kairel's menu bubble: the four choices offered beside the character when the clock starts.
#pragma once
#include "shared/core/bubble/bubblebutton.h"
#include "shared/core/bubble/bubblewindow.h"
#include "shared/core/dialogs.h"
#include "shared/core/programs.h"

#include <QLabel>

namespace suite::kairel {

// The menu bubble beside the character, shown once at start: "타자", "일정관리", "확인" and
// "끝내기". Any choice but "끝내기" unloads it, and it does not come back in this run. Escape
// presses "확인".
class Form4 : public BubbleWindow {
    Q_OBJECT
public:
    // What the bubble's choices ask of the window that showed it.
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual void startTyping() = 0;   // hand over to the typing program
        virtual void openSchedule() = 0;  // open the main window
        virtual void menuClosed() = 0;    // the bubble was closed by "확인": nothing opened
    };

    Form4(Owner& owner, Dialogs& dialogs, Programs& programs);

    void asAssisPopup1Click();  // "타자"
    void asAssisPopup2Click();  // "일정관리"
    void asAssisPopup3Click();  // "확인"
    void asAssisPopup4Click();  // "끝내기"

    QLabel* Label1;
    BubbleButton* asAssisPopup1;
    BubbleButton* asAssisPopup2;
    BubbleButton* asAssisPopup3;
    BubbleButton* asAssisPopup4;

protected:
    void closeEvent(QCloseEvent* event) override;  // as "확인"

private:
    void unload();

    Owner& owner_;
    Dialogs& dialogs_;
    Programs& programs_;
};

}  // namespace suite::kairel
