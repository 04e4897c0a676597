#pragma once
#include "shared/core/formtimer.h"
#include "shared/core/picture.h"
#include "shared/core/sound.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace suite {

// A splash: its picture and the start sound "\sound\Start.wav" for 2.5 s, then it unloads
// and hands over to the window it stands for.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    SplashWindow(Sound& sound, int widthTwips, int heightTwips, const QString& picture,
                 std::function<void()> whenDone);

    void startSound();  // the load handler's one-shot: file, "open", "play"
    void Timer1Tick();

    Picture* Image1;
    FormTimer* Timer1;
    std::unique_ptr<SoundPlayer> mid1;

protected:
    // Closed from the window manager, the splash ends at once and hands over early.
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> whenDone_;
    bool done_ = false;
};

}  // namespace suite
