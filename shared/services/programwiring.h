#pragma once
// What the programs' main() share: the application's Korean face, and the real services wired
// into the one set their screens are handed.
#include "shared/core/services.h"
#include "shared/services/character/characterwindow.h"
#include "shared/services/deferredaudio.h"
#include "shared/services/realservices.h"

#include <QSize>

class QApplication;

namespace suite {

// The application as every program of the suite runs it: it ends by its own menus, never
// because its last window closed; Korean buttons and fonts; the benchmark's character hook.
void prepareApplication(QApplication& app);

// The screen the windows place themselves on, in its pixels; a usual size where there is none.
QSize primaryScreenPixels();

// The real services, made in the order they need one another. SDL, FluidSynth and espeak-ng
// load when first heard, after the first window shows.
class RealServiceSet {
public:
    RealServiceSet();
    Services& services() { return services_; }

private:
    DeferredAudio audio_;
    CharacterWindow character_{audio_};
    QtDialogs dialogs_;
    SystemClock clock_;
    StdRandom random_;
    ProcessPrograms programs_;
    Services services_;
};

}  // namespace suite
