// Long-text practice (긴글연습): a passage typed page by page.
#include "tavomi/drills/form4.h"

#include "places/drills_places.h"
#include "tavomi/screen/screenhost.h"

namespace suite::tavomi {
namespace {

using Places = places::Form4;

ModeScreen::Layout form4Layout()
{
    return {QStringLiteral("긴글"), Places::Picture.width(), Places::Picture.height(),
            QStringLiteral("\\image\\form4.bmp"), Places::Back,
            ReturnOrder::MenuUnloadStop, false};
}

PassageScreen::PassagePlaces form4Places()
{
    return {{Places::lb_0, Places::lb_1, Places::lb_2, Places::lb_3},
            {Places::Text1_0, Places::Text1_1, Places::Text1_2, Places::Text1_3},
            {Places::Label2, Places::Label3, Places::Label4, Places::Label5},
            {Places::Label2_1, Places::Label3_1, Places::Label4_1, Places::Label5_1},
            Places::Label1};
}

}  // namespace

Form4::Form4(ScreenHost& menu) : PassageScreen(menu, form4Layout(), form4Places())
{
    Label6 = Back;
    connect(Label1, &HotSpot::clicked, this, &Form4::Label1Click);
    load();
    // The boxes wait hidden for "GO", which has the keyboard first.
    setKeyboardOrder(Text1[0], {Text1[1], Text1[2], Text1[3], Label1});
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
    if (!pageClock_.isValid())
        pageClock_.start();
}

// A page left: its speed over the time since it could be typed, how right it was, and the next
// page's time starts.
void Form4::pageTyped(const TypingTally& page)
{
    const double seconds = pageClock_.isValid() ? pageClock_.elapsed() / 1000.0 : 0;
    pageClock_.start();
    if (page.characters() == 0 || page.typed() == 0)
        return;  // past the passage's end, or skipped without a key
    recordTyping(Practice::Page, page, seconds);
}

}  // namespace suite::tavomi
