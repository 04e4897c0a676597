#pragma once
#include <QString>

namespace suite::tavomi {

// The three difficulties of Acid Rain, as its option buttons Option1 to Option3 offer them.
enum class Difficulty { Expert, Intermediate, Beginner };  // "상급자", "중급자", "초보자"

// The level every choice of word list starts at.
QString firstLevel();

// How far a word may fall in one rain tick: the exclusive upper bound of its step in twips for
// the level named by the level caption. 0 when no level has that name (the words then stay).
int rainStepLimit(Difficulty difficulty, const QString& level);

// The level a hit count reaches when it equals one of the thresholds exactly (30 gives "2단계");
// empty for every other count.
QString levelReachedAt(int hits);

}  // namespace suite::tavomi
