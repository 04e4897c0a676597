// The difficulty chosen with a game's three option buttons.
#include "tavomi/screen/difficulty.h"

#include <QAbstractButton>

namespace suite::tavomi {

Difficulty chosenDifficulty(const QAbstractButton& option1, const QAbstractButton& option3)
{
    return difficultyOfOption(option1.isChecked() ? 1 : option3.isChecked() ? 3 : 2);
}

}  // namespace suite::tavomi
