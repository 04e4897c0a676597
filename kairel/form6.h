#pragma once
#include "formtimer.h"
#include "picture.h"
#include "services.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace suite::kairel {

// The splash shown each time the main window opens: its picture and the start sound for 2.5 s,
// then it unloads and the main window shows.
class Form6 : public QWidget {
    Q_OBJECT
public:
    Form6(Services& services, std::function<void()> showMainWindow);

    void startSound();  // the load handler's one-shot: file, "open", "play"
    void Timer1Tick();

    Picture* Image1;
    FormTimer* Timer1;
    std::unique_ptr<SoundPlayer> mid1;

private:
    std::function<void()> showMainWindow_;
};

}  // namespace suite::kairel
