// Where a passage stands: the text, the next position and the line being typed.
#include "tavomi/drills/passagestate.h"

namespace suite::tavomi {

std::array<QString, PassageState::Lines> PassageState::takePage()
{
    std::array<QString, Lines> page;
    for (QString& line : page) {
        const qsizetype start = passagePosition - 1;
        if (start >= 0 && start < passageText.size())
            line = passageText.mid(start, LineLength);
        passagePosition += LineLength;
    }
    return page;
}

int PassageState::enterLine()
{
    ++lineIndex;
    const int line = lineIndex;
    if (lineIndex == 3)
        lineIndex = LastLine;
    return line;
}

}  // namespace suite::tavomi
