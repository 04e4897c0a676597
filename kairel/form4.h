#pragma once
#include "bubblebutton.h"
#include "bubblewindow.h"

#include <QLabel>

namespace suite::kairel {

class Form1;

// The menu bubble beside the character, shown once at start: "타자", "일정관리", "확인" and
// "끝내기". Any choice but "끝내기" unloads it, and it does not come back in this run.
class Form4 : public BubbleWindow {
    Q_OBJECT
public:
    explicit Form4(Form1& form1);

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

    Form1& form1_;
};

}  // namespace suite::kairel
