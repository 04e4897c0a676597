// Acid Rain (산성비): seven words fall, the player types them away before they land.
#include "tavomi/acidrain/form1.h"

#include "places/acidrain_places.h"
#include "shared/core/koreanui.h"
#include "shared/core/text/itemreader.h"
#include "shared/core/twips.h"
#include "tavomi/acidrain/scoretable.h"
#include "tavomi/screen/captions.h"
#include "tavomi/screen/screenhost.h"

#include <QPainter>
#include <QStaticText>

namespace suite::tavomi {
namespace {

using Places = places::Acidrain;
// Where each word falls from: its slot at the top of the form.
constexpr std::array<QRect, Form1::Slots> Slot{Places::Label1_0, Places::Label1_1, Places::Label1_2, Places::Label1_3,
                                               Places::Label1_4, Places::Label1_5, Places::Label1_6};
constexpr int KoreanCount = 200;
constexpr int EnglishCount = 100;

const QString KoreanList = QStringLiteral("\\txt\\타자글.txt");
const QString EnglishList = QStringLiteral("\\txt\\타자영문.txt");
const QString ScoreFile = QStringLiteral("\\xkwk.txt");
const QString Title = QStringLiteral("Tavomi");  // the program's title on its message boxes

// A falling word: a transparent label that lays its word out once, not at every repaint, since
// the rain repaints it many times a second.
class FallingWord : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (layout_.text() != text()) {
            layout_.setText(text());
            layout_.setTextFormat(Qt::PlainText);
            layout_.prepare(QTransform(), font());
        }
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        painter.drawStaticText(QPointF(0, (height() - layout_.size().height()) / 2), layout_);
    }

private:
    QStaticText layout_;
};

ModeScreen::Layout gameLayout()
{
    return {QStringLiteral("산성비"), Places::Picture.width(), Places::Picture.height(),
            QStringLiteral("\\image\\acidrain.bmp"), Places::Back, ReturnOrder::MenuUnloadStop, true};
}

QPushButton* modeButton(QWidget* parent, const QRect& twips, const QString& caption, const QColor& back)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(twipsRect(twips));
    button->setFont(screenFont(QStringLiteral("굴림"), 11.25, true));
    button->setStyleSheet(QStringLiteral("background-color: %1").arg(back.name()));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

Form1::Form1(ScreenHost& menu) : ModeScreen(menu, gameLayout()), round_(menu.services().random)
{
    Label6 = Back;

    Line1 = new QFrame(this);
    Line1->setGeometry(twipsRect(Places::Line1));
    Line1->setStyleSheet(QStringLiteral("background-color: black"));
    Line1->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QFont word = screenFont(QStringLiteral("돋움"), 12);
    for (size_t i = 0; i < Label1.size(); ++i) {
        auto* slot = new FallingWord(this);
        slot->setGeometry(twipsRect(Slot[i]));
        slot->setFont(word);
        slot->hide();
        Label1[i] = slot;
    }

    const QFont counterFont = screenFont(QStringLiteral("굴림"), 11.25, true);
    const QFont plain = screenFont(QStringLiteral("굴림"), 12);
    Label2 = newLabel(this, Places::Label2, QStringLiteral("맞은 갯수 : "), counterFont);
    Label4 = newLabel(this, Places::Label4, QStringLiteral("0"), counterFont);
    Label3 = newLabel(this, Places::Label3, QStringLiteral("남은 갯수 : "), counterFont);
    Label5 = newLabel(this, Places::Label5, QStringLiteral("10"), counterFont);
    // Each count tells screen readers what it counts.
    Label4->setAccessibleDescription(QStringLiteral("맞은 갯수"));
    Label5->setAccessibleDescription(QStringLiteral("남은 갯수"));
    Label8 = newLabel(this, Places::Label8, QStringLiteral("입력 :"), plain);
    Label7 = newLabel(this, Places::Label7, {}, plain);
    Label10 = newLabel(this, Places::Label10, {}, screenFont(QStringLiteral("굴림"), 12, true));
    Label10->setAlignment(Qt::AlignCenter);

    Text1 = new HangulTextBox(this);
    Text1->setGeometry(twipsRect(Places::Text1));
    Text1->setFont(screenFont(QStringLiteral("바탕체"), 12, true));
    Text1->setStyleSheet(QStringLiteral("background-color: #e0e0e0"));
    Text1->onKeyPress = [this](int& keyAscii) { Text1KeyPress(keyAscii); };

    Label11 = new HotSpot(this, Places::Label11);
    Label12 = new HotSpot(this, Places::Label12);
    Label13 = new HotSpot(this, Places::Label13);
    Label9 = new HotSpot(this, Places::Label9);
    connect(Label11, &HotSpot::clicked, this, &Form1::Label11Click);
    connect(Label12, &HotSpot::clicked, this, &Form1::Label12Click);
    connect(Label13, &HotSpot::clicked, this, &Form1::Label13Click);
    connect(Label9, &HotSpot::clicked, this, &Form1::Label9Click);

    const auto option = [this](const QRect& place) {
        auto* button = new QRadioButton(this);
        button->setGeometry(twipsRect(place));
        button->setStyleSheet(QStringLiteral("background-color: #c0c0c0"));
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    Option1 = option(Places::Option1);
    Option2 = option(Places::Option2);
    Option3 = option(Places::Option3);
    Option2->setChecked(true);

    makeButton(Label11, QStringLiteral("한글"), QStringLiteral("한글 낱말이 내립니다"));
    makeButton(Label12, QStringLiteral("영어"), QStringLiteral("영어 낱말이 내립니다"));
    makeButton(Label13, QStringLiteral("GO"), QStringLiteral("게임을 시작합니다"));
    makeChoice(Option1, QStringLiteral("상급자"), QStringLiteral("난이도"));
    makeChoice(Option2, QStringLiteral("중급자"), QStringLiteral("난이도"));
    makeChoice(Option3, QStringLiteral("초보자"), QStringLiteral("난이도"));
    makeButton(Label9, QStringLiteral("점수보기"), QStringLiteral("점수표를 봅니다"));
    setKeyboardOrder(Text1, {Label11, Label12, Label13, Option1, Option2, Option3, Label9});

    // Below the visible area: their enabled flags remember which list the words come from.
    Command5 = modeButton(this, Places::Command5, QStringLiteral("한글 타자"), QColor(0xFF, 0xC0, 0xC0));
    Command6 = modeButton(this, Places::Command6, QStringLiteral("영문 타자"), QColor(0xC0, 0xFF, 0xFF));

    // The choice lock runs for the window's life; the rain from the start of a game.
    const auto timer = [this](AcidRainRound::Step step, void (Form1::*tick)()) {
        const AcidRainRound::Timer* entry = timerFor(AcidRainRound::Timers, step);
        auto* t = new FormTimer(this, entry->intervalMs, step == AcidRainRound::Step::ChoiceLock);
        connect(t, &FormTimer::tick, this, tick);
        return t;
    };
    Timer1 = timer(AcidRainRound::Step::Rain, &Form1::Timer1Tick);
    Timer2 = timer(AcidRainRound::Step::ChoiceLock, &Form1::Timer2Tick);

    load();
}

void Form1::load()
{
    menu_.services().random.seedFromClock();
    chooseList(true);
}

void Form1::Label11Click() { chooseList(true); }

void Form1::Label12Click() { chooseList(false); }

// Choosing a list reads it afresh and puts the game back to the start, at the first level.
void Form1::chooseList(bool korean)
{
    Text1->setHangulMode(korean);
    round_.chooseList(WordList(readItems(korean ? KoreanList : EnglishList, korean ? KoreanCount : EnglishCount)),
                      korean ? KoreanCount : EnglishCount);
    setKoreanMode(korean);
    Timer1->setEnabled(false);
    showRound();
}

void Form1::Label13Click()
{
    if (!round_.hasWords()) {
        // Nothing to fall: say why instead of a rain of blanks.
        menu_.services().dialogs.message(
            QStringLiteral("단어 목록(%1)을 읽을 수 없어 게임을 시작할 수 없습니다.")
                .arg(koreanMode() ? KoreanList : EnglishList),
            Title);
        return;
    }
    // Korean words go on from where the last game left them.
    round_.start(koreanMode());
    gameRecorded_ = false;
    showRound();
    Timer1->setEnabled(true);
    Text1->setFocus();
}

void Form1::Timer1Tick()
{
    const AcidRainRound::TickReport report = round_.tick(difficulty());
    showRound();
    if (report.overAt >= 0) {
        Timer1->setEnabled(false);
        recordGame();
        menu_.services().dialogs.message(QStringLiteral("Game over"), Title);
    }
}

void Form1::Text1KeyPress(int& keyAscii)
{
    Label7->setText(Text1->text());
    if (keyAscii != 32 && keyAscii != 13)
        return;
    const AcidRainRound::SubmitReport report = round_.submit(Text1->text());
    Text1->clear();
    Text1->setFocus();
    showRound();
    if (!report.levelReached.isEmpty()) {
        // The rain waits while the new level is announced, then starts again from the top.
        Timer1->setEnabled(false);
        menu_.services().dialogs.message(report.levelReached, Title);
        round_.levelMessageClosed();
        showRound();
        Timer1->setEnabled(true);
    }
    // The key goes on into the box: a Space stays there as its first character.
}

void Form1::Timer2Tick()
{
    const bool running = Timer1->isEnabled();
    for (QRadioButton* option : {Option1, Option2, Option3})
        option->setEnabled(!running);
    Label13->setVisible(!running);
}

// The high scores: the count is recorded when it beats a listed score, the table written back
// and listed. The rain stops only at the end, so a game goes on falling behind the boxes.
void Form1::Label9Click() { showScores(round_.hits()); }

// A game ends at "Game over" or when the scores stop it: its language, level and hits go to the
// records once.
void Form1::recordGame()
{
    if (gameRecorded_)
        return;
    gameRecorded_ = true;
    PracticeRecord record;
    record.practice = Practice::AcidRain;
    record.language = koreanMode() ? QStringLiteral("한글") : QStringLiteral("영어");
    record.level = round_.level();
    record.score = round_.hits();
    menu_.recorder().record(std::move(record));
}

void Form1::showScores(int hits)
{
    if (Timer1->isEnabled())
        recordGame();
    ScoreTable table = readScoreTable(ScoreFile);
    ScoreRecord newcomer;
    const bool qualified = qualifies(table, hits);
    if (qualified) {
        const QString answer = menu_.services().dialogs.input(QStringLiteral("이름을 입력하세요"), Title);
        newcomer = {answer.isEmpty() ? noName() : recordName(answer), recordScore(hits)};
    }
    ScoreTable updated = table;
    const int place = placeNewcomer(updated, newcomer);
    const bool saved = writeScoreTable(ScoreFile, updated);
    if (!saved && qualified)
        menu_.services().dialogs.message(QStringLiteral("점수를 저장하지 못했습니다."), Title, Dialogs::Buttons::Ok,
                                         Dialogs::Icon::Error);
    // Unsaved, the old table stays whole on disk, and the listing shows what it keeps.
    menu_.services().dialogs.message(saved ? scoreListing(updated, qualified ? place : 0) : scoreListing(table, 0),
                                     Title);
    round_.stop();
    Timer1->setEnabled(false);
}

void Form1::setKoreanMode(bool korean)
{
    Command5->setEnabled(!korean);
    Command6->setEnabled(korean);
}

Difficulty Form1::difficulty() const { return chosenDifficulty(*Option1, *Option3); }

// The round's state in the controls. A word's label moves only when its height changes by a
// whole pixel, and a caption is rewritten only when it changes: most ticks move a word by less,
// and every change costs a repaint.
void Form1::showRound()
{
    for (int i = 0; i < Slots; ++i) {
        const AcidRainRound::Slot& slot = round_.slot(i);
        QLabel* word = Label1[static_cast<size_t>(i)];
        setCaption(word, slot.word);
        if (word->y() != px(slot.top))
            word->move(word->x(), px(slot.top));
        if (word->isHidden() == slot.visible)
            word->setVisible(slot.visible);
    }
    setCaption(Label4, QString::number(round_.hits()));
    setCaption(Label5, QString::number(round_.lives()));
    setCaption(Label10, round_.level());
}

}  // namespace suite::tavomi
