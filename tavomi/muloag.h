#pragma once
#include "formtimer.h"
#include "picture.h"
#include "services.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace suite::tavomi {

// The splash: the title picture and the start sound for 2.5 s, then the main menu.
class muloag : public QWidget {
    Q_OBJECT
public:
    muloag(Services& services, std::function<void()> showMainMenu);

    void startSound();  // the load handler's one-shot: file, "open", "play"
    void Timer1Tick();

    Picture* Image1;
    FormTimer* Timer1;
    std::unique_ptr<SoundPlayer> mid1;

private:
    std::function<void()> showMainMenu_;
};

}  // namespace suite::tavomi
