#pragma once
// What the long-text practice and the typing test share: three lines typed under their targets.
#include "shared/core/formtimer.h"
#include "shared/core/hangul/hangultextbox.h"
#include "tavomi/drills/passagestate.h"
#include "tavomi/records/typingtally.h"
#include "tavomi/screen/modescreen.h"

#include <QLabel>
#include <array>

namespace suite::tavomi {

// The page-and-line engine of the long-text drill and the typing test: four lines of the passage,
// an input box under each and a row of marks under each box. The passage state is the program's.
class PassageScreen : public ModeScreen {
    Q_OBJECT
public:
    static constexpr int Lines = PassageState::Lines;
    static constexpr int MarksPerRow = PassageState::LineLength;
    using MarkRow = std::array<QLabel*, MarksPerRow>;

    // Places of the controls, in twips. The marks of a row follow its second at the pitch from
    // the first to the second (the first may stand a little apart).
    struct PassagePlaces {
        std::array<QRect, Lines> lines;
        std::array<QRect, Lines> boxes;
        std::array<QRect, Lines> firstMarks;
        std::array<QRect, Lines> secondMarks;
        QRect start;
    };

    PassageScreen(ScreenHost& menu, const Layout& layout, const PassagePlaces& places);

    // The next four lines of the passage onto the page.
    void fillPage();

    void Timer1Tick();  // mark refresh
    void Text1KeyPress(int index, int& keyAscii);

    std::array<QLabel*, Lines> lb{};
    std::array<HangulTextBox*, Lines> Text1{};
    MarkRow Label2{};  // marks of line 0
    MarkRow Label3{};  // line 1
    MarkRow Label4{};  // line 2
    MarkRow Label5{};  // line 3
    HotSpot* Label1;   // start, over "GO click"
    FormTimer* Timer1;

protected:
    PassageState& passages();
    std::array<MarkRow*, Lines> markRows() { return {&Label2, &Label3, &Label4, &Label5}; }
    void setLinesShown(bool shown);  // the line labels and their boxes
    void setMarksShown(bool shown);
    void markEveryPosition();        // every mark "x" and visible
    void speakLine(int line);        // when effects are on
    // The four lines as typed so far against the page's text: every character of the text
    // (wholePage), or only as far as each box reached.
    TypingTally tallyOfPage(bool wholePage) const;
    // A page was left by Enter on its last line, its boxes not yet emptied: the drill records it.
    virtual void pageTyped(const TypingTally& page) = 0;
    // A page or a test run to the records: its speed (characters typed right a minute), how right
    // it was, the passage's beginning naming it, and the keys missed.
    void recordTyping(Practice practice, const TypingTally& typed, double seconds);
};

}  // namespace suite::tavomi
