// The timed typing test (타자검정): a passage typed against a countdown.
#include "tavomi/drills/form5.h"

#include "places/drills_places.h"
#include "shared/core/koreanui.h"
#include "shared/core/twips.h"
#include "tavomi/screen/captions.h"
#include "tavomi/screen/screenhost.h"
#include "tavomi/screen/timelimit.h"

#include <QPointer>

namespace suite::tavomi {
namespace {

using Places = places::Form5;

ModeScreen::Layout form5Layout()
{
    return {QStringLiteral("타자검정"), Places::Picture.width(), Places::Picture.height(),
            QStringLiteral("\\image\\form5.bmp"), Places::Back,
            ReturnOrder::StopMenuUnload, false};
}

PassageScreen::PassagePlaces form5Places()
{
    return {{Places::lb_0, Places::lb_1, Places::lb_2, Places::lb_3},
            {Places::Text1_0, Places::Text1_1, Places::Text1_2, Places::Text1_3},
            {Places::Label2, Places::Label3, Places::Label4, Places::Label5},
            {Places::Label2_1, Places::Label3_1, Places::Label4_1, Places::Label5_1},
            Places::Label1};
}

const QString TimeUp = QStringLiteral("시간이 다 되었습니다.");

}  // namespace

Form5::Form5(ScreenHost& menu) : PassageScreen(menu, form5Layout(), form5Places())
{
    Label10 = Back;
    const QFont small = screenFont(QStringLiteral("굴림"), 9.75);
    const QFont field = screenFont(QStringLiteral("굴림"), 11.25);
    Label9 = newLabel(this, Places::Label9, QStringLiteral("시간 :"), field);
    Text2 = new QLineEdit(QStringLiteral("100"), this);
    Text2->setGeometry(twipsRect(Places::Text2));
    Text2->setFrame(false);
    Text2->setFont(field);
    QPalette palette = Text2->palette();
    palette.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    palette.setColor(QPalette::Text, Qt::black);
    Text2->setPalette(palette);
    Label7 = newLabel(this, Places::Label7, QStringLiteral("남은 시간 :"), small);
    Label6 = newLabel(this, Places::Label6, {}, small);
    Label6->setAccessibleDescription(QStringLiteral("남은 시간 (초)"));
    Label8 = newLabel(this, Places::Label8, QStringLiteral("초"), small);
    Timer2 = new FormTimer(this, 1000, false);
    connect(Timer2, &FormTimer::tick, this, &Form5::Timer2Tick);
    connect(Label1, &HotSpot::clicked, this, &Form5::Label1Click);
    Text2->setAccessibleName(QStringLiteral("시간"));
    Text2->setToolTip(QStringLiteral("시간: 검정 시간(초)"));
    load();
    // The boxes wait hidden for "GO", which has the keyboard first.
    setKeyboardOrder(Text1[0], {Text1[1], Text1[2], Text1[3], Text2, Label1});
}

void Form5::load()
{
    Timer2->setEnabled(false);
    Timer1->setEnabled(false);
    setLinesShown(false);
    setMarksShown(false);
    setCountdownShown(false);  // shown by start
    passages().passagePosition = 1;
}

void Form5::setCountdownShown(bool shown)
{
    Label6->setVisible(shown);
    Label7->setVisible(shown);
    Label8->setVisible(shown);
}

// A new start runs the countdown again from the field and keeps the page and the cursor line.
void Form5::Label1Click()
{
    Timer2->setEnabled(true);
    Timer1->setEnabled(true);
    setLinesShown(true);
    Text1[0]->setFocus();
    setMarksShown(true);  // enabled too, so they read as clearly as the drill's
    markEveryPosition();
    timeLeft = timeLimit(Text2->text());
    runSeconds_ = timeLeft;
    run_ = {};
    Label6->setText(secondsText(timeLeft));
    setCountdownShown(true);
    speakLine(0);
}

void Form5::Timer2Tick()
{
    timeLeft -= 1;
    Label6->setText(secondsText(timeLeft));
    if (timeLeft != 0)
        return;
    timeUp();
}

void Form5::pageTyped(const TypingTally& page)
{
    if (Timer2->isEnabled())
        run_.add(page);
}

void Form5::timeUp()
{
    // The run goes to the records before any box: its pages, and the page the time ran out on as
    // far as it was typed.
    run_.add(tallyOfPage(false));
    if (run_.typed() > 0)
        recordTyping(Practice::Test, run_, runSeconds_);
    run_ = {};
    // The countdown stops at 0, not only once the box is closed.
    Timer2->setEnabled(false);
    // Spoken whatever the effects switch says.
    menu_.services().assistant.speak(TimeUp);
    const QPointer<Form5> alive(this);
    menu_.services().dialogs.message(TimeUp, QStringLiteral("Tavomi"));
    if (!alive)
        return;
    Text1[0]->setFocus();
    Timer1->setEnabled(false);
    for (size_t l = 0; l < lb.size(); ++l) {
        lb[l]->hide();
        lb[l]->setEnabled(false);
        Text1[l]->clear();
    }
    setMarksShown(false);
    setCountdownShown(false);
}

}  // namespace suite::tavomi
