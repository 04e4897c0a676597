#pragma once
#include "shared/core/assistant.h"

#include <QPoint>
#include <QSize>
#include <functional>

namespace suite {

// How a main form starts the character: load it, effects on, home computed and applied, Korean
// speech, shown; `greet` runs just before its own menu is switched off. Returns the home.
QPoint startCharacter(Assistant& agent, const QSize& screenPixels,
                      const std::function<void(Assistant&)>& greet = {});

}  // namespace suite
