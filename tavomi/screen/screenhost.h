#pragma once
// What a mode screen may ask of the main menu that shows it, and nothing more.
#include "shared/core/services.h"
#include "tavomi/records/practicerecord.h"

namespace suite::tavomi {

// Every mode the main menu can show, named as its window.
enum class Screen { Form1, Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10, Form11 };

class ModeScreen;
struct PassageState;

// The main menu as its screens see it: the services, the option panel's effects switch, the way
// home, the passage the long-text drill and the typing test share, the other modes (a passage
// menu opens its drill) and the typing records. Tests build any screen alone on a small host of their own.
class ScreenHost {
public:
    virtual Services& services() = 0;
    // Option12 of the option panel: the drills play their key sounds only while it is on.
    virtual bool effectsOn() const = 0;
    // Home: the main menu, visible and in front.
    virtual void showMenu() = 0;
    // The passage of the long-text drill and the typing test: it outlives their screens.
    virtual PassageState& passageState() = 0;
    // Shows a mode, building it first unless it is loaded; the screen shown, if any.
    virtual ModeScreen* openScreen(Screen screen) = 0;
    // Where a finished sentence, page, test run, key target or game is kept.
    virtual Recorder& recorder() = 0;

protected:
    ~ScreenHost() = default;
};

}  // namespace suite::tavomi
