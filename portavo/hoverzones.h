// Which picture the launcher's hover picture shows: loaded once each time the mouse enters a
// zone, not at every move.
#pragma once
#include "portavo/installers.h"

#include <QStringList>
#include <array>

namespace suite::portavo {

// The hot zones: the five installer rows and the background. A move into a zone marks it as
// entered and the others as left; the next load() gives the picture of the zone just entered,
// once.
class HoverZones {
public:
    enum State { Idle = 0, Entered = 1, Shown = 3 };
    static constexpr int Background = Installers::Count;  // the zone after the five rows

    // A mouse move over a row (0 to 4) or the background. True when the hover picture must be
    // loaded: the zone was not entered yet.
    bool moveOver(int zone);
    // The pictures due, in the order they are loaded (the last one stays), each zone marked as
    // shown; nothing when no zone was newly entered.
    QStringList load();

private:
    std::array<State, Installers::Count + 1> states_{};
};

}  // namespace suite::portavo
