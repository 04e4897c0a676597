// Kairel's about bubble: who made the suite, read out by the character the first time.
#pragma once
#include "shared/core/assistant.h"
#include "shared/core/bubble/bubblebutton.h"
#include "shared/core/bubble/bubblewindow.h"
#include "shared/core/formtimer.h"

#include <QLabel>

namespace suite::kairel {

// The about bubble "만든이": six lines about the suite and its team. When it first loads the
// character reads them out (a Korean sentence, then a Latin-letter one); "확 인" only hides it,
// so later showings are silent. Escape presses "확 인".
class Form2 : public BubbleWindow {
    Q_OBJECT
public:
    explicit Form2(Assistant& assistant);

    void Timer1Tick();
    void asAssisPopup1Click();  // "확 인"

    quint8 aboutTick = 0;
    QLabel* Label1;
    FormTimer* Timer1;
    BubbleButton* asAssisPopup1;

signals:
    // "확 인" (or Escape) hid the bubble.
    void dismissed();

protected:
    void closeEvent(QCloseEvent* event) override;  // as "확 인"

private:
    Assistant& assistant_;
};

// What the about bubble says.
QString aboutLines();
QString aboutKoreanSentence();
QString aboutLatinSentence();

}  // namespace suite::kairel
