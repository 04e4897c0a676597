#pragma once
// The difficulty a game is played at, as its option buttons Option1 to Option3 offer it; each
// game gives the three levels its own meaning (how fast words fall, the line creeps, runners run).
class QAbstractButton;

namespace suite::tavomi {

enum class Difficulty { Expert, Intermediate, Beginner };  // "상급자", "중급자", "초보자" (the race: "초급자")
constexpr int Difficulties = 3;

// The difficulty of option button 1 to 3; any other number is the middle one, selected at load.
constexpr Difficulty difficultyOfOption(int option)
{
    if (option == 1)
        return Difficulty::Expert;
    return option == 3 ? Difficulty::Beginner : Difficulty::Intermediate;
}

// The difficulty chosen on a screen: Option1 selected is the expert's, Option3 the beginner's,
// anything else the middle one.
Difficulty chosenDifficulty(const QAbstractButton& option1, const QAbstractButton& option3);

}  // namespace suite::tavomi
