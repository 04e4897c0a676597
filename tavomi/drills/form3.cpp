// Short-sentence practice (짧은글 연습): one sentence at a time, marked as it is typed.
#include "tavomi/drills/form3.h"

#include "places/drills_places.h"
#include "shared/core/koreanui.h"
#include "shared/core/text/itemreader.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/twips.h"
#include "tavomi/drills/keymarkdelay.h"
#include "tavomi/drills/typingspeed.h"
#include "tavomi/records/typingtally.h"
#include "tavomi/screen/captions.h"
#include "tavomi/screen/screenhost.h"
#include "tavomi/screen/typingmarks.h"

#include <algorithm>

namespace suite::tavomi {
namespace {

using Places = places::Form3;
// The marks under the sentence stand at this pitch, each the size of the first, in twips.
constexpr int MarkPitch = 240;

const QString SentenceFile = QStringLiteral("\\txt\\타자문장.txt");
const QString Title = QStringLiteral("Tavomi");  // the program's title on its message boxes

ModeScreen::Layout form3Layout()
{
    return {QStringLiteral("짧은글"), Places::Picture.width(), Places::Picture.height(),
            QStringLiteral("\\image\\form3.bmp"),
            Places::Back, ReturnOrder::MenuUnloadStop, true};
}

QFont gulim(double points, bool bold = false) { return screenFont(QStringLiteral("굴림"), points, bold); }

}  // namespace

Form3::Form3(ScreenHost& menu) : ModeScreen(menu, form3Layout())
{
    Label15 = Back;
    Label6 = newLabel(this, Places::Label6, {}, gulim(11.25, true));
    Text1 = new HangulTextBox(this);
    Text1->setGeometry(twipsRect(Places::Text1));
    Text1->setFrame(false);
    Text1->setFont(gulim(12, true));
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    palette.setColor(QPalette::Text, Qt::black);
    Text1->setPalette(palette);
    for (int i = 0; i < Marks; ++i)
        Label1[static_cast<size_t>(i)] = newLabel(this, Places::Label1.translated(MarkPitch * i, 0), {}, gulim(12, true));

    Label5 = newLabel(this, Places::Label5, QStringLiteral("맞춘갯수 :"), gulim(9.75));
    Label13 = newLabel(this, Places::Label13, QStringLiteral("0 "), gulim(9));
    Label14 = newLabel(this, Places::Label14, QStringLiteral("/"), gulim(9));
    Label4 = newLabel(this, Places::Label4, QStringLiteral("0"), gulim(9));
    Label7 = newLabel(this, Places::Label7, QStringLiteral("확인 :"), gulim(12));
    Label8 = newLabel(this, Places::Label8, {}, gulim(11.25));
    Label9 = newLabel(this, Places::Label9, QStringLiteral("타수 :"), gulim(12));
    Label10 = newLabel(this, Places::Label10, QStringLiteral("0"), gulim(12));
    Label11 = newLabel(this, Places::Label11, QStringLiteral("최대타수 :"), gulim(9.75));
    Label12 = newLabel(this, Places::Label12, QStringLiteral("0"), gulim(9.75));
    // Each count tells screen readers what it counts.
    Label13->setAccessibleDescription(QStringLiteral("친 문장 수"));
    Label4->setAccessibleDescription(QStringLiteral("맞춘갯수"));
    Label10->setAccessibleDescription(QStringLiteral("타수"));
    Label12->setAccessibleDescription(QStringLiteral("최대타수"));
    Label3 = newLabel(this, Places::Label3, QStringLiteral("확인 :"), gulim(12));
    Label2 = newLabel(this, Places::Label2, {}, gulim(12));

    Label16 = new HotSpot(this, Places::Label16);
    Label15->raise();
    connect(Label16, &HotSpot::clicked, this, &Form3::Label16Click);
    makeButton(Label16, QStringLiteral("GO"), QStringLiteral("연습을 시작합니다"));
    setKeyboardOrder(Text1, {Label16});
    Text1->onKeyPress = [this](int& keyAscii) { Text1KeyPress(keyAscii); };
    // The marks turn as the key arrives, in the same repaint as the letter, rather than at the
    // refresh's next tick.
    connect(Text1, &QLineEdit::textChanged, this, [this] {
        if (Timer1->isEnabled())
            Timer1Tick();
    });

    Timer1 = new FormTimer(this, 10, true);
    connect(Timer1, &FormTimer::tick, this, &Form3::Timer1Tick);
    Timer3 = new FormTimer(this, 1000, false);
    connect(Timer3, &FormTimer::tick, this, &Form3::Timer3Tick);
    mid = menu_.services().sound.newPlayer(QStringLiteral("mid"));
    watchKeyToMark(this, {Text1}, QList<QLabel*>(Label1.begin(), Label1.end()));

    load();
}

void Form3::load()
{
    sentences = readItems(SentenceFile, SentenceCount);
    // A short list is padded with empty items: draw only among the sentences it has, so every
    // line brings a sentence to type.
    drawable_ = SentenceCount;
    while (drawable_ > 1 && sentences.value(drawable_).isEmpty())
        --drawable_;
    Label6->setText(drawSentence());
    Label6->hide();
    sentenceLength = static_cast<int>(Label6->text().size());
    for (int i = 0; i <= lastMark(); ++i)
        Label1[static_cast<size_t>(i)]->hide();
    Timer3->setEnabled(false);
    Label13->setText(QStringLiteral("0"));
    mid->setFile(dataPath(QStringLiteral("\\THEME ME.wav")));
    mid->open();
}

QString Form3::drawSentence() { return sentences.value(menu_.services().random.position(drawable_)); }

int Form3::lastMark() const { return std::min(sentenceLength, Marks - 1); }

void Form3::speakSentence()
{
    if (menu_.effectsOn())
        menu_.services().assistant.speak(Label6->text());
}

void Form3::Label16Click()
{
    if (sentences.value(drawable_).isEmpty()) {
        // No sentence at all: say why instead of timing an empty bar.
        menu_.services().dialogs.message(
            QStringLiteral("문장 목록(%1)을 읽을 수 없어 연습을 시작할 수 없습니다.").arg(SentenceFile), Title);
        return;
    }
    Text1->setHangulMode(true);
    Label6->show();
    Timer1->setEnabled(true);
    Text1->setFocus();
    for (int i = 0; i <= lastMark(); ++i) {
        QLabel* mark = Label1[static_cast<size_t>(i)];
        mark->setText(QStringLiteral("x"));
        mark->setFont(Text1->font());
        mark->show();
    }
    Timer3->setEnabled(true);
    elapsedSeconds = 0;
    speakSentence();
}

void Form3::Timer1Tick()
{
    sentenceLength = static_cast<int>(Label6->text().size());
    const std::vector<bool> marks = leadingMatches(Text1->text(), Label6->text(), lastMark() + 1);
    for (size_t i = 0; i < marks.size(); ++i)
        setCaption(Label1[i], marks[i] ? QStringLiteral("o") : QStringLiteral("x"));
}

void Form3::Timer3Tick()
{
    // The count holds one byte: it stops at 255 instead of wrapping round to a fast speed.
    elapsedSeconds = std::min(elapsedSeconds + 1, MaxSeconds);
}

void Form3::Text1KeyPress(int& keyAscii)
{
    Label2->setText(Text1->text());
    if (keyAscii != 13)
        return;
    const QString typed = trimBlanks(Text1->text());
    if (!typed.isEmpty()) {
        if (elapsedSeconds != 0)
            judge(typed);
        Text1->clear();
        Text1->setFocus();
        elapsedSeconds = 0;
    }
    speakSentence();
}

void Form3::judge(const QString& typed)
{
    if (const std::optional<double> factor = speedFactorFor(elapsedSeconds))
        speedFactor = factor;
    const int speed = typingSpeed(speedFactor, sentenceLength, elapsedSeconds);
    Label10->setText(QString::number(speed));
    if (speed > captionNumber(Label12)) {
        Label12->setText(QString::number(speed));
        mid->prev();
        mid->play();
    }
    countUp(Label13);
    for (int i = 0; i <= lastMark(); ++i)
        Label1[static_cast<size_t>(i)]->clear();
    recordLine(typed, speed);

    if (typed == Label6->text()) {
        countUp(Label4);
        nextSentence(false);
        Label8->setText(QStringLiteral("맞았다"));
    } else if (!Label6->text().isEmpty()) {
        Label8->setText(QStringLiteral("틀렸다"));
        nextSentence(true);
    }
}

// The judged line goes to the records: its speed as shown, and how right it was against the
// sentence, character by character.
void Form3::recordLine(const QString& typed, int speed)
{
    TypingTally tally(Text1->keyboardLayout());
    tally.add(typed, Label6->text());
    PracticeRecord record;
    record.practice = Practice::Sentence;
    record.speed = speed;
    record.accuracy = tally.accuracy();
    record.characters = tally.characters();
    record.seconds = elapsedSeconds;
    record.passage = Label6->text();
    record.keys = tally.keys();
    menu_.recorder().record(std::move(record));
}

// The next sentence after a judged line; an empty item is drawn again once.
void Form3::nextSentence(bool beep)
{
    QString sentence = drawSentence();
    if (sentence.isEmpty())
        sentence = drawSentence();
    Label6->setText(sentence);
    sentenceLength = static_cast<int>(sentence.size());
    for (int i = 0; i <= lastMark(); ++i) {
        Label1[static_cast<size_t>(i)]->setText(QStringLiteral("x"));
        if (beep)
            menu_.services().dialogs.beep();
    }
}

}  // namespace suite::tavomi
