// Long-text practice (긴글연습): a passage typed page by page.
#include "form4.h"

#include "screenhost.h"

namespace suite::tavomi {
namespace {

ModeScreen::Layout form4Layout()
{
    return {QStringLiteral("긴글"), 10500, 6000, QStringLiteral("\\image\\form4.bmp"), QRect(9000, 5280, 855, 735),
            ReturnOrder::MenuUnloadStop, false};
}

PassageScreen::Places form4Places()
{
    PassageScreen::Places p;
    const std::array<int, 4> lineTops{1560, 2450, 3400, 4310};
    const std::array<int, 4> boxTops{1800, 2750, 3690, 4620};
    for (size_t l = 0; l < 4; ++l) {
        p.lines[l] = QRect(3720, lineTops[l], 5535, 375);
        p.boxes[l] = QRect(3690, boxTops[l], 5565, 360);
    }
    p.markTops = {2150, 3090, 4030, 4930};
    p.row2FirstMarkTop = 4030;
    p.start = QRect(2880, 1680, 735, 615);
    return p;
}

}  // namespace

Form4::Form4(ScreenHost& menu) : PassageScreen(menu, form4Layout(), form4Places())
{
    Label6 = Back;
    connect(Label1, &HotSpot::clicked, this, &Form4::Label1Click);
    load();
}

void Form4::load()
{
    Timer1->setEnabled(false);
    setLinesShown(false);
    setMarksShown(false);
    passages().passagePosition = 1;
}

// May be pressed again at any time: the page and the cursor line stay.
void Form4::Label1Click()
{
    setMarksShown(true);
    Timer1->setEnabled(true);
    setLinesShown(true);
    Text1[0]->setFocus();
    markEveryPosition();
    speakLine(0);
}

}  // namespace suite::tavomi
