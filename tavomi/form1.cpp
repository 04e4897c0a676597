#include "form1.h"

#include "captions.h"
#include "koreanui.h"
#include "mumain.h"
#include "programfolder.h"
#include "scoretable.h"
#include "twips.h"
#include "typingmarks.h"

#include <QPainter>
#include <QStaticText>

namespace suite::tavomi {
namespace {

constexpr std::array<int, Form1::Slots> SlotLeft{240, 1680, 3120, 4560, 6000, 7440, 8760};
constexpr int SlotWidth = 1215;
constexpr int SlotHeight = 375;
constexpr int Ground = 3550;  // a word lower than this has landed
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
    return {QStringLiteral("산성비"), 10500, 6000, QStringLiteral("\\image\\acidrain.bmp"),
            QRect(9000, 5280, 855, 735), ReturnOrder::MenuUnloadStop, true};
}

QPushButton* modeButton(QWidget* parent, const QRect& twips, const QString& caption, const QColor& back)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    button->setFont(screenFont(QStringLiteral("굴림"), 11.25, true));
    button->setStyleSheet(QStringLiteral("background-color: %1").arg(back.name()));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

Form1::Form1(mumain& menu)
    : ModeScreen(menu, gameLayout()), tickRate_("TAVOMI_TICK_STATS", QStringLiteral("Acid Rain rain"))
{
    Label6 = Back;

    Line1 = new QFrame(this);
    Line1->setGeometry(0, px(3720), px(10440), 1);
    Line1->setStyleSheet(QStringLiteral("background-color: black"));
    Line1->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QFont word = screenFont(QStringLiteral("돋움"), 12);
    for (size_t i = 0; i < Label1.size(); ++i) {
        auto* slot = new FallingWord(this);
        slot->setGeometry(twipsRect(SlotLeft[i], 0, SlotWidth, SlotHeight));
        slot->setFont(word);
        slot->hide();
        Label1[i] = slot;
    }

    const QFont counterFont = screenFont(QStringLiteral("굴림"), 11.25, true);
    const QFont plain = screenFont(QStringLiteral("굴림"), 12);
    Label2 = newLabel(this, QRect(360, 4320, 1335, 375), QStringLiteral("맞은 갯수 : "), counterFont);
    Label4 = newLabel(this, QRect(1680, 4320, 615, 255), QStringLiteral("0"), counterFont);
    Label3 = newLabel(this, QRect(360, 4680, 1335, 375), QStringLiteral("남은 갯수 : "), counterFont);
    Label5 = newLabel(this, QRect(1680, 4680, 495, 375), QStringLiteral("10"), counterFont);
    Label8 = newLabel(this, QRect(360, 5040, 855, 495), QStringLiteral("입력 :"), plain);
    Label7 = newLabel(this, QRect(1200, 5040, 1335, 495), {}, plain);
    Label10 = newLabel(this, QRect(1320, 5400, 975, 375), {}, screenFont(QStringLiteral("굴림"), 12, true));
    Label10->setAlignment(Qt::AlignCenter);

    Text1 = new HangulTextBox(this);
    Text1->setGeometry(twipsRect(3840, 3960, 2775, 435));
    Text1->setFont(screenFont(QStringLiteral("바탕체"), 12, true));
    Text1->setStyleSheet(QStringLiteral("background-color: #e0e0e0"));
    Text1->onKeyPress = [this](int& keyAscii) { Text1KeyPress(keyAscii); };

    Label11 = new HotSpot(this, QRect(4200, 4920, 615, 615));
    Label12 = new HotSpot(this, QRect(5040, 4920, 735, 735));
    Label13 = new HotSpot(this, QRect(6240, 4920, 735, 615));
    Label9 = new HotSpot(this, QRect(7920, 5640, 975, 375));
    connect(Label11, &HotSpot::clicked, this, &Form1::Label11Click);
    connect(Label12, &HotSpot::clicked, this, &Form1::Label12Click);
    connect(Label13, &HotSpot::clicked, this, &Form1::Label13Click);
    connect(Label9, &HotSpot::clicked, this, &Form1::Label9Click);

    const auto option = [this](int top) {
        auto* button = new QRadioButton(this);
        button->setGeometry(twipsRect(8680, top, 180, 180));
        button->setStyleSheet(QStringLiteral("background-color: #c0c0c0"));
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    Option1 = option(4210);
    Option2 = option(4470);
    Option3 = option(4720);
    Option2->setChecked(true);

    // Below the visible area: their enabled flags remember which list the words come from.
    Command5 = modeButton(this, QRect(840, 6600, 2415, 615), QStringLiteral("한글 타자"), QColor(0xFF, 0xC0, 0xC0));
    Command6 = modeButton(this, QRect(3600, 6600, 2535, 615), QStringLiteral("영문 타자"), QColor(0xC0, 0xFF, 0xFF));

    Timer1 = new FormTimer(this, 10, false);
    Timer2 = new FormTimer(this, 100, true);
    connect(Timer1, &FormTimer::tick, this, &Form1::Timer1Tick);
    connect(Timer2, &FormTimer::tick, this, &Form1::Timer2Tick);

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
    if (korean)
        koreanWords_ = WordList(readItems(KoreanList, KoreanCount));
    else
        englishWords_ = WordList(readItems(EnglishList, EnglishCount));
    setKoreanMode(korean);
    for (int i = 0; i < Slots; ++i) {
        Label1[static_cast<size_t>(i)]->setText(drawWord());
        Label1[static_cast<size_t>(i)]->hide();
        setSlotTop(i, 0);
    }
    resetCounters();
    Timer1->setEnabled(false);
    Label10->setText(firstLevel());
}

void Form1::Label13Click()
{
    if (words().isEmpty()) {
        // Nothing to fall: say why instead of a rain of blanks.
        menu_.services().dialogs.message(
            QStringLiteral("단어 목록(%1)을 읽을 수 없어 게임을 시작할 수 없습니다.")
                .arg(koreanMode() ? KoreanList : EnglishList),
            Title);
        return;
    }
    resetCounters();
    for (int i = 0; i < Slots; ++i) {
        Label1[static_cast<size_t>(i)]->setText(drawWord());
        // Korean words go on from where the last game left them.
        if (!koreanMode())
            setSlotTop(i, 0);
    }
    for (QLabel* slot : Label1)
        slot->show();
    Timer1->setEnabled(true);
    Text1->setFocus();
}

void Form1::Timer1Tick()
{
    tickRate_.tick();
    Random& random = menu_.services().random;

    // Fall: each word takes its own step, below the bound of the level and difficulty.
    const int limit = rainStepLimit(difficulty(), Label10->text());
    for (int i = 0; i < Slots; ++i) {
        if (Label1[static_cast<size_t>(i)]->isHidden())
            Label1[static_cast<size_t>(i)]->show();
        if (limit > 0)
            setSlotTop(i, slotTop(i) + static_cast<int>(random.next() * limit));
    }

    // Landing: a landed word costs a life; the game ends at the first word still in the air
    // once no life is left.
    for (int i = 0; i < Slots; ++i) {
        if (slotTop(i) > Ground) {
            Label5->setText(QString::number(captionNumber(Label5) - 1));
            setSlotTop(i, 0);
            Label1[static_cast<size_t>(i)]->setText(drawWord());
        } else if (captionNumber(Label5) == 0) {
            gameOver(i);
            return;
        } else if (captionNumber(Label5) < 0) {
            Label5->setText(QStringLiteral("0"));
        }
    }

    // Duplicates: two slots showing the same word both get new ones.
    for (int a = 0; a < Slots; ++a) {
        for (int b = 0; b < Slots; ++b) {
            if (b == a || Label1[static_cast<size_t>(a)]->text() != Label1[static_cast<size_t>(b)]->text())
                continue;
            Label1[static_cast<size_t>(a)]->setText(drawWord());
            Label1[static_cast<size_t>(b)]->setText(drawWord());
        }
    }
}

void Form1::gameOver(int slot)
{
    Timer1->setEnabled(false);
    Label1[static_cast<size_t>(slot)]->hide();
    menu_.services().dialogs.message(QStringLiteral("Game over"), Title);
}

void Form1::Text1KeyPress(int& keyAscii)
{
    Label7->setText(Text1->text());
    if (keyAscii != 32 && keyAscii != 13)
        return;
    const QString typed = trimBlanks(Text1->text());
    for (int i = 0; i < Slots; ++i) {
        QLabel* slot = Label1[static_cast<size_t>(i)];
        // A blank box never clears a blank slot.
        if (typed.isEmpty() || typed != slot->text())
            continue;
        countUp(Label4);
        setSlotTop(i, 0);
        slot->setText(drawWord());  // a matched word means the list has words: never a blank
    }
    Text1->clear();
    Text1->setFocus();
    levelCheck();
    // The key goes on into the box: a Space stays there as its first character.
}

void Form1::levelCheck()
{
    const QString level = levelReachedAt(captionNumber(Label4));
    if (level.isEmpty())
        return;
    Timer1->setEnabled(false);
    menu_.services().dialogs.message(level, Title);
    Label10->setText(level);
    for (int i = 0; i < Slots; ++i) {
        setSlotTop(i, 0);
        Label1[static_cast<size_t>(i)]->setText(drawWord());
    }
    Timer1->setEnabled(true);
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
void Form1::Label9Click()
{
    ScoreTable table = readScoreTable(ScoreFile);
    const int hits = captionNumber(Label4);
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
    Timer1->setEnabled(false);
}

void Form1::setKoreanMode(bool korean)
{
    Command5->setEnabled(!korean);
    Command6->setEnabled(korean);
}

Difficulty Form1::difficulty() const
{
    if (Option1->isChecked())
        return Difficulty::Expert;
    if (Option3->isChecked())
        return Difficulty::Beginner;
    return Difficulty::Intermediate;
}

const WordList& Form1::words() const { return koreanMode() ? koreanWords_ : englishWords_; }

QString Form1::drawWord()
{
    Random& random = menu_.services().random;
    return words().at(random.position(koreanMode() ? KoreanCount : EnglishCount));
}

// The word's label moves only when its height changes by a whole pixel: most ticks move it by
// less, and a move costs a repaint.
void Form1::setSlotTop(int slot, int twips)
{
    top_[static_cast<size_t>(slot)] = twips;
    QLabel* word = Label1[static_cast<size_t>(slot)];
    if (word->y() != px(twips))
        word->move(word->x(), px(twips));
}

void Form1::resetCounters()
{
    Label4->setText(QStringLiteral("0"));
    Label5->setText(QStringLiteral("10"));
}

}  // namespace suite::tavomi
