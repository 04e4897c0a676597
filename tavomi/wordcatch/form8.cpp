// Word Catch (단어 잡기): sixteen words bob up and down, the player catches them against the clock.
#include "tavomi/wordcatch/form8.h"

#include "places/wordcatch_places.h"
#include "shared/core/koreanui.h"
#include "shared/core/text/itemreader.h"
#include "shared/core/twips.h"
#include "tavomi/screen/captions.h"
#include "tavomi/screen/screenhost.h"
#include "tavomi/screen/timelimit.h"

namespace suite::tavomi {
namespace {

using Places = places::Form8;
// The words' lanes, by column; each word stands at its height in the round.
constexpr std::array<int, 4> SlotLeft{1440, 3720, 5880, 8040};
constexpr int SlotWidth = 1215;
constexpr int SlotHeight = 375;
constexpr int WordCount = 200;

const QString WordFile = QStringLiteral("\\txt\\타자글.txt");
const QString Title = QStringLiteral("Tavomi");  // the program's title on its message boxes

ModeScreen::Layout gameLayout()
{
    return {QStringLiteral("단어 잡기"), Places::Picture.width(), Places::Picture.height(),
            QStringLiteral("\\image\\form8.bmp"), Places::Back, ReturnOrder::StopMenuUnload, false};
}

}  // namespace

Form8::Form8(ScreenHost& menu) : ModeScreen(menu, gameLayout()), round_(menu.services().random)
{
    Label7 = Back;

    // The words stand out light on the dark board of the picture.
    const QFont word = screenFont(QStringLiteral("굴림"), 14.25, true);
    for (size_t i = 0; i < Label1.size(); ++i) {
        const int slot = static_cast<int>(i);
        QLabel* label = newLabel(this,
                                 QRect(SlotLeft[i % 4], WordCatchRound::restHeight(slot), SlotWidth, SlotHeight),
                                 {}, word);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(false);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(0xFF, 0xF4, 0xC2));
        label->setPalette(palette);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        Label1[i] = label;
    }

    const QFont counter = screenFont(QStringLiteral("굴림"), 11.25);
    Label2 = newLabel(this, Places::Label2, QStringLiteral("맞은 갯수 :"), counter);
    Label3 = newLabel(this, Places::Label3, QStringLiteral("0"), counter);
    Label9 = newLabel(this, Places::Label9, QStringLiteral("남은 시간 :"), counter);
    Label5 = newLabel(this, Places::Label5, {}, counter);
    // Each count tells screen readers what it counts.
    Label3->setAccessibleDescription(QStringLiteral("맞은 갯수"));
    Label5->setAccessibleDescription(QStringLiteral("남은 시간"));

    Text1 = new HangulTextBox(this);
    Text1->setGeometry(twipsRect(Places::Text1));
    Text1->setFont(screenFont(QStringLiteral("굴림"), 12));
    Text1->onKeyPress = [this](int& keyAscii) { Text1KeyPress(keyAscii); };

    Label4 = newLabel(this, Places::Label4, QStringLiteral(":"), counter);
    Text2 = new QLineEdit(QStringLiteral("100"), this);
    Text2->setGeometry(twipsRect(Places::Text2));
    Text2->setFrame(false);
    Text2->setFont(counter);
    QPalette field = Text2->palette();
    field.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    field.setColor(QPalette::Text, Qt::black);
    Text2->setPalette(field);

    Label8 = new HotSpot(this, Places::Label8);
    Label6 = new HotSpot(this, Places::Label6);
    connect(Label8, &HotSpot::clicked, this, &Form8::Label8Click);
    connect(Label6, &HotSpot::clicked, this, &Form8::Label6Click);
    makeButton(Label8, QStringLiteral("GO"), QStringLiteral("게임을 시작합니다"));
    makeButton(Label6, QStringLiteral("Re set"), QStringLiteral("처음으로 되돌립니다"));
    Text2->setAccessibleName(QStringLiteral("제한시간"));
    Text2->setToolTip(QStringLiteral("제한시간(초)"));
    setKeyboardOrder(Text1, {Label8, Label6, Text2});
    Label8->raise();
    Label6->raise();
    Label7->raise();

    for (const WordCatchRound::Timer& timer : WordCatchRound::Timers) {
        auto* t = new FormTimer(this, timer.intervalMs, false);
        connect(t, &FormTimer::tick, this, [this, number = timer.number] { TimerTick(number); });
        Timers_[static_cast<size_t>(timer.number - 1)] = t;
    }
    // A form that is left, by "Back ->" or by the window manager, ends all its timers at once.
    connect(this, &ModeScreen::unloaded, this, &Form8::stopTimers);

    load();
}

void Form8::load()
{
    menu_.services().random.seedFromClock();
    round_.load(WordList(readItems(WordFile, WordCount)), WordCount);
    followTimers();
    showSlots();
    setCaption(Label3, QStringLiteral("0"));
    showIdle();
}

// No game: the clock hidden, the time field open for a new limit.
void Form8::showIdle()
{
    Label5->setVisible(false);
    Label5->setEnabled(false);
    Text2->setVisible(true);
    Text2->setEnabled(true);
}

void Form8::Label8Click()
{
    if (!round_.hasWords()) {
        // Nothing to catch: say why instead of a game of empty slots.
        menu_.services().dialogs.message(
            QStringLiteral("단어 목록(%1)을 읽을 수 없어 게임을 시작할 수 없습니다.").arg(WordFile), Title);
        return;
    }
    Text1->setHangulMode(true);
    round_.start(Text2->text());
    timeLimit_ = WordCatchRound::limitFrom(Text2->text());
    // A new interval restarts a running timer's count, as it does on the form.
    for (int timer = 1; timer <= WordCatchRound::SlotTimers; ++timer)
        Timer(timer)->setInterval(round_.timerInterval(timer));
    followTimers();
    showSlots();
    // The clock keeps its last caption until its first tick.
    Label5->setVisible(true);
    Label5->setEnabled(true);
    Text2->setVisible(false);
    Text2->setEnabled(false);
    Text1->setFocus();
    Text1->clear();
}

void Form8::TimerTick(int timer)
{
    if (timer == WordCatchRound::Clock) {
        Timer33Tick();
        return;
    }
    round_.slotTimerTick(timer);
    const int slot = WordCatchRound::slotOf(timer);
    showSlot(slot);
    followSlotTimers(slot);
}

void Form8::Timer33Tick()
{
    const WordCatchRound::ClockReport report = round_.clockTick();
    setCaption(Label5, secondsText(round_.secondsLeft()));
    Timer(WordCatchRound::Clock)->setEnabled(round_.timerRunning(WordCatchRound::Clock));
    if (report != WordCatchRound::ClockReport::TimeUp)
        return;
    PracticeRecord record;
    record.practice = Practice::WordCatch;
    record.score = round_.hits();
    record.timeLimit = timeLimit_;
    menu_.recorder().record(std::move(record));
    // The messages come before anything stops: behind them the words go on moving and the
    // clock on counting below zero.
    Dialogs& dialogs = menu_.services().dialogs;
    dialogs.message(QStringLiteral("시간이 다 되었습니다."), Title);
    dialogs.message(QStringLiteral("당신의 맞은 갯수는 %1개 입니다.").arg(round_.hits()), Title);
    round_.endGame();
    followTimers();
    showSlots();
    showIdle();
    Text1->clear();
    setCaption(Label3, QString::number(round_.hits()));
}

void Form8::Text1KeyPress(int& keyAscii)
{
    if (keyAscii != 32 && keyAscii != 13)
        return;
    for (int slot : round_.submit(Text1->text()))
        showSlot(slot);
    setCaption(Label3, QString::number(round_.hits()));
    Text1->clear();
    // The key goes on into the box: a Space stays there as its first character.
}

void Form8::Label6Click()
{
    menu_.services().assistant.stop();
    round_.reset();
    setCaption(Label3, QString::number(round_.hits()));
    followTimers();
    showSlots();
    showIdle();
}

// A slot in its label. The label moves only when its height changes by a whole pixel, and its
// caption is rewritten only when it changes: every change costs a repaint.
void Form8::showSlot(int slot)
{
    const WordCatchRound::Slot& s = round_.slot(slot);
    QLabel* label = Label1[static_cast<size_t>(slot)];
    setCaption(label, s.word);
    if (label->y() != px(s.top))
        label->move(label->x(), px(s.top));
    if (label->isHidden() == s.visible)
        label->setVisible(s.visible);
}

void Form8::showSlots()
{
    for (int slot = 0; slot < Slots; ++slot)
        showSlot(slot);
}

void Form8::followSlotTimers(int slot)
{
    for (int timer : {WordCatchRound::risingTimer(slot), WordCatchRound::fallingTimer(slot)})
        Timer(timer)->setEnabled(round_.timerRunning(timer));
}

void Form8::followTimers()
{
    for (int timer = 1; timer <= Timers; ++timer)
        Timer(timer)->setEnabled(round_.timerRunning(timer));
}

void Form8::stopTimers()
{
    for (FormTimer* timer : Timers_)
        timer->setEnabled(false);
}

}  // namespace suite::tavomi
