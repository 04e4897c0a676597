/*
 * Brings the character up at its home: loaded, positioned from characterHome, set to Korean and
 * shown. The optional greeting runs next, then the character's own menu is switched off.
 */
#include "shared/core/characterstart.h"

#include "shared/core/bubble/bubbleplacement.h"

namespace suite {

QPoint startCharacter(Assistant& agent, const QSize& screenPixels, const std::function<void(Assistant&)>& greet)
{
    agent.load();
    agent.setSoundEffectsOn(true);
    const QPoint home = characterHome(screenPixels, {agent.width(), agent.height()});
    agent.setTop(home.y());
    agent.setLeft(home.x());
    agent.setLanguageId(Assistant::Korean);
    agent.show();
    if (greet)
        greet(agent);
    agent.setAutoPopupMenu(false);
    return home;
}

}  // namespace suite
