#pragma once
// Where a passage stands: the text, the next position and the line being typed.
#include <QString>
#include <array>

namespace suite::tavomi {

// The passage shared by the long-text drill and the typing test for the whole run: the text
// chosen last, where the next page starts and the line the cursor is on. The program owns it;
// the screens come and go.
struct PassageState {
    static constexpr int LineLength = 27;
    static constexpr int Lines = 4;
    static constexpr int LastLine = -1;  // lineIndex of the fourth line

    QString passageText;
    int passagePosition = 1;  // 1-based index of the next character to put on screen
    int lineIndex = 0;        // 0, 1, 2 or LastLine

    // The four lines of the next page (fewer characters at the end, none beyond it); the position
    // moves on by a page.
    std::array<QString, Lines> takePage();

    // Enter: the cursor moves on from lineIndex, whichever box the key came from. Returns the
    // line it is now on (0 to 3).
    int enterLine();
};

}  // namespace suite::tavomi
