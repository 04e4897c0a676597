// Kairel's schedule window: the ten alarm slots listed over a see-through picture.
#pragma once
#include "kairel/clockhands.h"
#include "shared/core/clock.h"
#include "shared/core/formtimer.h"
#include "shared/core/translucent/translucentwindow.h"

#include <QLabel>
#include <array>

namespace suite::kairel {

class AlarmSlots;

// The schedule window "시간알림창": the ten alarm slots listed over the translucent picture
// "\image\aa.bmp", refreshed every second, with the hands of the picture's clock showing the time.
// It does not follow the mouse. Closed from the window manager or with Escape it unloads, and the
// menu builds it anew.
class Form5 : public TranslucentWindow {
    Q_OBJECT
public:
    // Twips from one row to the next, the first at its place (places::Aa::Label2).
    static constexpr int RowStep = 240;

    Form5(const AlarmSlots& alarms, const Clock& clock, ScreenGrab grab = grabScreen);

    void Timer1Tick();

    QLabel* Label1;
    std::array<QLabel*, 10> Label2{};
    ClockHands* Hands;
    FormTimer* Timer1;

signals:
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes it as the window manager's close does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    const AlarmSlots& alarms_;
    const Clock& clock_;
};

}  // namespace suite::kairel
