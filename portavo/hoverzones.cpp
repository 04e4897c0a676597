/*
 * Loads each hover picture once per entry into a zone: moveOver marks one zone Entered and every
 * other zone Idle, and load turns Entered zones into Shown and returns their pictures.
 */
#include "portavo/hoverzones.h"

#include <algorithm>

namespace suite::portavo {

bool HoverZones::moveOver(int zone)
{
    // A zone already Entered or Shown means the mouse is still inside it, so nothing is reloaded.
    if (states_.at(size_t(zone)) != Idle)
        return false;
    states_.fill(Idle);
    states_[size_t(zone)] = Entered;
    return true;
}

QStringList HoverZones::load()
{
    QStringList due;
    for (int row = 0; row < Installers::Count; ++row)
        if (states_[size_t(row)] == Entered) {
            due << Installers::rows()[size_t(row)].hoverPicture;
            states_[size_t(row)] = Shown;
        }
    const bool noRow = std::all_of(states_.begin(), states_.begin() + Installers::Count,
                                   [](State s) { return s == Idle; });
    if (noRow && states_[Background] == Entered) {
        due << QStringLiteral("\\image\\2.bmp");
        states_[Background] = Shown;
    }
    return due;
}

}  // namespace suite::portavo
