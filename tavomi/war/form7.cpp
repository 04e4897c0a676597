// War (전쟁): typed words march as soldiers and push the front line.
#include "tavomi/war/form7.h"

#include "places/war_places.h"
#include "shared/core/koreanui.h"
#include "shared/core/smallbox.h"
#include "shared/core/text/itemreader.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/twips.h"
#include "tavomi/screen/captions.h"
#include "tavomi/screen/screenhost.h"

namespace suite::tavomi {
namespace {

using Places = places::Form7;
// Top edges in twips of the twelve friendly soldiers; entry i places Label1[i], which shows
// round_.unit(i).
constexpr std::array<int, Form7::Units> UnitTop{120, 600, 960, 1440, 1800, 2400, 2760, 3120, 240, 1080, 2160, 3240};
constexpr std::array<int, Form7::Enemies> EnemyTop{960, 2640};
// The front line's frame runs from the top of the form down 3735 twips.
constexpr int LineHeight = 3735;

// Read at load and also named in the message shown when no word could be read.
const QString WordFile = QStringLiteral("\\txt\\타자글.txt");
const QString Title = QStringLiteral("Tavomi");  // the program's title on its message boxes

// With MenuUnloadStop and stopOnUnload both set, going back shows the menu, unloads (which stops
// the character) and then stops it again.
ModeScreen::Layout warLayout()
{
    return {QStringLiteral("전쟁"), Places::Picture.width(), Places::Picture.height(),
            QStringLiteral("\\image\\form7.bmp"), Places::Back, ReturnOrder::MenuUnloadStop, true};
}

QFont gulim(double points, bool bold = false) { return screenFont(QStringLiteral("굴림"), points, bold); }

// A soldier: its word in its side's colour, moved by its left edge.
QLabel* soldier(QWidget* parent, int left, int top, int width, int height, const QColor& colour)
{
    QLabel* label = newLabel(parent, QRect(left, top, width, height), {}, gulim(11, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // Soldiers pass mouse clicks through to the hot-spots and picture beneath them.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void moveLeft(QWidget* widget, int twips)
{
    // Compared in pixels, so a move smaller than one pixel leaves the widget where it is; only the
    // x coordinate changes.
    if (widget->x() != px(twips))
        widget->move(px(twips), widget->y());
}

}  // namespace

Form7::Form7(ScreenHost& menu) : ModeScreen(menu, warLayout()), round_(menu.services().random)
{
    // The back hot-spot is also reachable under the name Label16.
    Label16 = Back;

    Shape1 = new QFrame(this);
    Shape1->setGeometry(twipsRect(WarRound::LineAtLoad, 0, WarRound::LineWidth, LineHeight));
    Shape1->setStyleSheet(QStringLiteral("background-color: #0000ff; border: 2px solid #000000"));
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Every friendly soldier starts at WarRound::UnitStart and every enemy at
    // WarRound::EnemyFirst; only their rows differ.
    for (int i = 0; i < Units; ++i)
        Label1[static_cast<size_t>(i)] =
            soldier(this, WarRound::UnitStart, UnitTop[static_cast<size_t>(i)], 1935, 375, QColor(0x10, 0x2a, 0x8c));
    for (int j = 0; j < Enemies; ++j)
        Label13[static_cast<size_t>(j)] =
            soldier(this, WarRound::EnemyFirst, EnemyTop[static_cast<size_t>(j)], 1020, 420, QColor(0xb0, 0x12, 0x12));

    Label3 = newLabel(this, Places::Label3, QStringLiteral("단 어 :"), gulim(12, true));
    Label2 = newLabel(this, Places::Label2, {}, gulim(12, true));

    Text1 = new HangulTextBox(this);
    Text1->setGeometry(twipsRect(Places::Text1));
    Text1->setFrame(false);
    Text1->setFont(gulim(11.25, true));
    QPalette box = Text1->palette();
    box.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    box.setColor(QPalette::Text, Qt::black);
    Text1->setPalette(box);
    // Every key typed into the box passes through Text1KeyPress first.
    Text1->onKeyPress = [this](int& keyAscii) { Text1KeyPress(keyAscii); };

    Label4 = newLabel(this, Places::Label4, QStringLiteral("점수 :"), gulim(12, true));
    Label5 = newLabel(this, Places::Label5, QStringLiteral("0"), gulim(12, true));
    Label5->setAccessibleDescription(QStringLiteral("점수"));
    Label9 = newLabel(this, Places::Label9, QStringLiteral("확 인 :"), gulim(9));
    Label8 = newLabel(this, Places::Label8, {}, gulim(9));
    Label7 = newLabel(this, Places::Label7, QStringLiteral("확 인 :"), gulim(9.75));
    Label6 = newLabel(this, Places::Label6, {}, gulim(9.75));
    Label10 = newLabel(this, Places::Label10, QStringLiteral("적군의 병력"), gulim(9));
    Label12 = newLabel(this, Places::Label12, {}, gulim(9));
    Label11 = newLabel(this, Places::Label11, {}, gulim(9));

    Label14 = new HotSpot(this, Places::Label14);
    Label15 = new HotSpot(this, Places::Label15);
    connect(Label14, &HotSpot::clicked, this, &Form7::Label14Click);
    connect(Label15, &HotSpot::clicked, this, &Form7::Label15Click);

    Check1 = smallBox<QCheckBox>(this, Places::Check1);
    Check2 = smallBox<QCheckBox>(this, Places::Check2);
    // Word speech is on when the screen opens.
    Check1->setChecked(true);
    // The two speech boxes exclude each other, yet both may be left unchecked.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            Check2->setChecked(false);
    });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            Check1->setChecked(false);
    });
    Option1 = smallBox<QRadioButton>(this, Places::Option1);
    Option2 = smallBox<QRadioButton>(this, Places::Option2);
    Option3 = smallBox<QRadioButton>(this, Places::Option3);
    // Option2 is the middle difficulty, so a fresh screen plays at Intermediate.
    Option2->setChecked(true);

    makeButton(Label14, QStringLiteral("GO"), QStringLiteral("전쟁을 시작합니다"));
    makeButton(Label15, QStringLiteral("Re set"), QStringLiteral("처음으로 되돌립니다"));
    makeChoice(Check1, QStringLiteral("단어"), QStringLiteral("음성: 낱말을 읽어 줍니다"));
    makeChoice(Check2, QStringLiteral("설명"), QStringLiteral("음성: 알림을 읽어 줍니다"));
    makeChoice(Option1, QStringLiteral("상급자"), QStringLiteral("난이도"));
    makeChoice(Option2, QStringLiteral("중급자"), QStringLiteral("난이도"));
    makeChoice(Option3, QStringLiteral("초보자"), QStringLiteral("난이도"));
    setKeyboardOrder(Text1, {Label14, Label15, Check1, Check2, Option1, Option2, Option3});

    mid11 = menu_.services().sound.newPlayer(QStringLiteral("mid11"));
    mid12 = menu_.services().sound.newPlayer(QStringLiteral("mid12"));

    // The settings lock runs for the window's life; the game's timers from "GO".
    for (const WarRound::Timer& timer : WarRound::Timers) {
        // Timer is indexed by each table entry's number, so it needs a slot for the highest number
        // in WarRound::Timers.
        FormTimer* t = new FormTimer(this, timer.intervalMs, timer.step == WarRound::Step::SettingsLock);
        // The table entry is captured by value, so runStep receives its step and slot on every
        // tick.
        connect(t, &FormTimer::tick, this, [this, timer] { runStep(timer); });
        Timer[static_cast<size_t>(timer.number)] = t;
    }

    // A closed war is over at once: nothing ticks on in a window on its way out.
    connect(this, &ModeScreen::unloaded, this, [this] {
        // lose and win check this after each dialog returns, so a war closed while a box was up
        // goes no further.
        closed_ = true;
        for (const WarRound::Timer& timer : WarRound::Timers)
            Timer[static_cast<size_t>(timer.number)]->setEnabled(false);
    });

    // Runs last because it enables timers and redraws soldiers and the line, all of which must
    // exist by now.
    load();
}

// 0 when no timer in the table drives that slot.
int Form7::unitTimer(int slot) { return timerNumber(WarRound::Timers, WarRound::Step::Unit, slot); }

int Form7::enemyTimer(int slot) { return timerNumber(WarRound::Timers, WarRound::Step::Enemy, slot); }

void Form7::runStep(const WarRound::Timer& timer)
{
    switch (timer.step) {
    case WarRound::Step::Line: Timer1Tick(); break;
    case WarRound::Step::Unit: unitTick(timer.index); break;
    case WarRound::Step::Enemy: enemyTick(timer.index); break;
    case WarRound::Step::Strength: Timer14Tick(); break;
    case WarRound::Step::SettingsLock: Timer17Tick(); break;
    }
}

void Form7::load()
{
    round_.load(WordList(readItems(WordFile, WarRound::WordCount)));
    Label2->setText(round_.word());
    Label5->setText(QStringLiteral("0"));
    Label2->hide();
    // Only the game timers stop here; the settings lock keeps running.
    setGameTimers(false);
    Label12->hide();
    mid11->setFile(dataPath(QStringLiteral("\\sound\\THEME MI.wav")));
    mid11->open();
    mid12->setFile(dataPath(QStringLiteral("\\sound\\THEME AS.wav")));
    mid12->open();
    for (int j = 0; j < Enemies; ++j)
        showEnemy(j);
    for (int i = 0; i < Units; ++i)
        showUnit(i);
    showLine();
}

void Form7::Label14Click()
{
    // An unreadable or empty word file leaves no words to type.
    if (!round_.hasWords()) {
        // No word to type: say why instead of a war nobody can fight.
        menu_.services().dialogs.message(
            QStringLiteral("단어 목록(%1)을 읽을 수 없어 게임을 시작할 수 없습니다.").arg(WordFile), Title);
        return;
    }
    Text1->setHangulMode(true);
    // Timer17Tick reads whether Timer[2] is enabled to decide whether a war is running; on its
    // next tick it disables the settings and hides GO.
    Timer[1]->setEnabled(true);
    Label2->show();
    Text1->setFocus();
    // The round starts before its timers, so their first ticks see a started round.
    round_.start();
    setGameTimers(true);
    Label8->show();
    Label6->show();
    Label12->show();
    Label5->show();
    setMessage(QStringLiteral("동과 서의 전쟁이 시작되었습니다. 적을 전멸시키는게 목적입니다. 행운을 빌겠습니다."));
    speakWord();
}

void Form7::Text1KeyPress(int& keyAscii)
{
    // Only Space (32) and Enter (13) submit the typed word; every other key goes into the box
    // unchanged.
    if (keyAscii != 32 && keyAscii != 13)
        return;
    const QString typed = Text1->text();
    Label8->setText(typed);
    const WarRound::Answer answer = round_.submit(typed);
    // A verdict that is neither Right nor Wrong moves no soldier and leaves Label6 as it was,
    // though the next word is still shown.
    if (answer.verdict == WarRound::Verdict::Right) {
        showUnit(answer.slot);
        Label6->setText(QStringLiteral("맞았다"));
    } else if (answer.verdict == WarRound::Verdict::Wrong) {
        showEnemy(answer.slot);
        Label6->setText(QStringLiteral("틀렸다"));
    }
    Label2->setText(round_.word());
    Text1->clear();
    Text1->setFocus();
    speakWord();
    // The key goes on into the box: a Space stays there as the next answer's first character.
}

void Form7::Timer1Tick()
{
    // The creep bound is read on every tick from the current option buttons; they are disabled
    // while the war runs, so it stays fixed during a war.
    const WarRound::LineReport report = round_.lineTick(creep());
    showLine();
    if (report.outcome == WarRound::Outcome::Lost)
        lose(report.score);
    else if (report.outcome == WarRound::Outcome::Won)
        win(report.score);
}

void Form7::unitTick(int slot)
{
    const bool hit = round_.unitTick(slot);
    showUnit(slot);
    // The message reports the loss the round just inflicted, read from round_.damage().
    if (hit)
        showMeeting(*mid11, QStringLiteral("적군의 병사를 %1 명 만큼 손실시켰습니다").arg(round_.damage()));
}

void Form7::enemyTick(int slot)
{
    const bool arrived = round_.enemyTick(slot);
    showEnemy(slot);
    if (arrived)
        showMeeting(*mid12, QStringLiteral("적군에서 %1명의 원군이 도착했습니다").arg(round_.reinforcement()));
}

// A soldier reached the line: the line and the score as they now stand, its side's sound and
// the message.
void Form7::showMeeting(SoundPlayer& sound, const QString& message)
{
    showLine();
    setCaption(Label5, QString::number(round_.score()));
    sound.prev();
    sound.play();
    setMessage(message);
}

// Shows the line's position as a number; setCaption skips the repaint while the line has not
// moved.
void Form7::Timer14Tick() { setCaption(Label12, QString::number(round_.line())); }

void Form7::Timer17Tick()
{
    const bool running = Timer[2]->isEnabled();
    for (QWidget* setting : std::initializer_list<QWidget*>{Check1, Check2, Option1, Option2, Option3})
        setting->setEnabled(!running);
    // GO stays hidden while the war runs, so it cannot be started twice.
    Label14->setVisible(!running);
}

void Form7::Label15Click()
{
    menu_.services().assistant.stop();
    setMessage(QStringLiteral("전쟁이 다시 발발하려고 합니다"));
    round_.reset();
    showLine();
    // Timer[1] is switched off here and again by setGameTimers; the timer Timer17Tick reads is
    // among the game timers that setGameTimers stops.
    Timer[1]->setEnabled(false);
    Label8->hide();
    Label6->hide();
    Label5->hide();
    setGameTimers(false);
    Label12->hide();
    Label2->hide();
}

void Form7::recordWar(const QString& outcome, int score)
{
    PracticeRecord record;
    record.practice = Practice::War;
    record.outcome = outcome;
    record.score = score;
    menu_.recorder().record(std::move(record));
}

// Lost: the war stands still behind the two boxes, then the field is cleared.
void Form7::lose(int score)
{
    // The timers stop before the first box, so nothing ticks while it waits to be dismissed.
    setGameTimers(false);
    recordWar(QStringLiteral("패배"), score);
    Dialogs& dialogs = menu_.services().dialogs;
    dialogs.message(QStringLiteral("전쟁이 끝났습니다"), Title);
    // The screen may have unloaded while the box was up; then the field is left as it is.
    if (closed_)
        return;
    if (menu_.effectsOn())
        menu_.services().assistant.play(QStringLiteral("Sad"));
    dialogs.message(QStringLiteral("당신은 잘 싸워 주었지만 전쟁에서는 패하고 말았습니다.\r\r당신은 적군에게 %1 만큼의 피해를 입혔습니다")
                        .arg(score),
                    Title);
    if (closed_)
        return;
    // The field is cleared before the round finishes, as win also does.
    clearField();
    round_.finish();
    Label5->setText(QStringLiteral("0"));
    Label2->hide();
    setMessage(QStringLiteral("당신은 전쟁에서 패배하였습니다"));
}

// Won: the field is cleared first, then the congratulations.
void Form7::win(int score)
{
    // The record is kept before any box, so it is stored even when the screen closes during the
    // congratulations.
    recordWar(QStringLiteral("승리"), score);
    clearField();
    menu_.services().assistant.stop();
    if (menu_.effectsOn())
        menu_.services().assistant.play(QStringLiteral("Congratulate"));
    menu_.services().dialogs.message(
        QStringLiteral("축하합니다. 당신은 전쟁에서 승리하였습니다\r\r당신은 %1명의 군사로 승리하셨습니다").arg(score), Title);
    if (closed_)
        return;
    round_.finish();
    Label5->setText(QStringLiteral("0"));
    Label2->hide();
    setMessage(QStringLiteral("축하합니다. 당신은 전쟁에서 승리하였습니다"));
}

void Form7::clearField()
{
    // Stops the game timers first, so no tick can move a soldier while the field is being emptied.
    setGameTimers(false);
    round_.clearField();
    for (int i = 0; i < Units; ++i)
        showUnit(i);
    for (int j = 0; j < Enemies; ++j)
        showEnemy(j);
    Label12->clear();
    Text1->clear();
    showLine();
}

void Form7::setGameTimers(bool on)
{
    for (const WarRound::Timer& timer : WarRound::Timers)
        if (timer.step != WarRound::Step::SettingsLock)
            Timer[static_cast<size_t>(timer.number)]->setEnabled(on);
}

// The creep bound follows the chosen difficulty: Option1 checked gives creepBound(Expert), Option3
// checked gives creepBound(Beginner), anything else creepBound(Intermediate).
int Form7::creep() const { return creepBound(chosenDifficulty(*Option1, *Option3)); }

// Both speech kinds also need the option panel's effects switch, so turning effects off silences
// them whatever the boxes say.
bool Form7::wordSpeech() const { return Check1->isChecked() && menu_.effectsOn(); }

bool Form7::messageSpeech() const { return Check2->isChecked() && menu_.effectsOn(); }

void Form7::speakWord()
{
    // An empty word is never spoken, even with word speech on.
    if (wordSpeech() && !round_.word().isEmpty())
        menu_.services().assistant.speak(round_.word());
}

// A new message is spoken when message speech is on; the same message again is not.
void Form7::setMessage(const QString& text)
{
    // A message equal to the one shown is neither set again nor spoken again.
    if (Label11->text() == text)
        return;
    Label11->setText(text);
    if (messageSpeech())
        menu_.services().assistant.speak(text);
}

// The shape moves only when the line crosses a whole pixel; most creeping steps are smaller.
void Form7::showLine() { moveLeft(Shape1, round_.line()); }

void Form7::showUnit(int slot)
{
    // The slot is used unchecked as an index, so it must lie between 0 and Units - 1; showEnemy
    // likewise needs 0 to Enemies - 1.
    showSoldier(Label1[static_cast<size_t>(slot)], round_.unit(slot));
}

void Form7::showEnemy(int slot)
{
    showSoldier(Label13[static_cast<size_t>(slot)], round_.enemy(slot));
}

void Form7::showSoldier(QLabel* label, const WarRound::Soldier& soldier)
{
    setCaption(label, soldier.text);
    moveLeft(label, soldier.left);
    // isHidden() equals soldier.visible only when the two disagree: a hidden label whose soldier
    // is visible is shown, and one already in the right state is left untouched.
    if (label->isHidden() == soldier.visible)
        label->setVisible(soldier.visible);
}

}  // namespace suite::tavomi
