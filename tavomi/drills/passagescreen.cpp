// What the long-text practice and the typing test share: three lines typed under their targets.
#include "tavomi/drills/passagescreen.h"

#include "shared/core/koreanui.h"
#include "shared/core/twips.h"
#include "tavomi/drills/keymarkdelay.h"
#include "tavomi/screen/captions.h"
#include "tavomi/screen/screenhost.h"
#include "tavomi/screen/typingmarks.h"

namespace suite::tavomi {

// Each line gets its label, its input box and a row of MarksPerRow marks, all placed from `places`
// in twips. Each box's key press reaches Text1KeyPress with that box's line index.
PassageScreen::PassageScreen(ScreenHost& menu, const Layout& layout, const PassagePlaces& places)
    : ModeScreen(menu, layout)
{
    const QFont lineFont = screenFont(QStringLiteral("굴림"), 12);
    const QFont markFont = screenFont(QStringLiteral("굴림"), 11.25);
    const std::array<MarkRow*, Lines> rows = markRows();
    for (int line = 0; line < Lines; ++line) {
        const auto l = static_cast<size_t>(line);
        lb[l] = newLabel(this, places.lines[l], {}, lineFont);
        lb[l]->setWordWrap(false);
        // Our gothic sets its letters a little lower than 굴림 does: lift them clear of the box
        // that starts 16 pixels under the first line.
        lb[l]->move(lb[l]->x(), lb[l]->y() - 2);
        Text1[l] = new HangulTextBox(this);
        Text1[l]->setGeometry(twipsRect(places.boxes[l]));
        Text1[l]->setFont(lineFont);
        Text1[l]->onKeyPress = [this, line](int& keyAscii) { Text1KeyPress(line, keyAscii); };
        const QRect& first = places.firstMarks[l];
        const QRect& second = places.secondMarks[l];
        // The first mark sits exactly at its own rectangle, and mark i (for i ≥ 1) sits at the
        // second's rectangle moved by pitch·(i−1). For example, with the first at x=100 and the
        // second at x=250, the pitch is 150, so mark 3 lands at x=550.
        const int pitch = second.x() - first.x();
        for (int i = 0; i < MarksPerRow; ++i)
            (*rows[l])[static_cast<size_t>(i)] =
                newLabel(this, i == 0 ? first : second.translated(pitch * (i - 1), 0), {}, markFont);
    }
    Label1 = new HotSpot(this, places.start);
    makeButton(Label1, QStringLiteral("GO"), QStringLiteral("글을 보이고 시작합니다"));
    Back->raise();
    Timer1 = new FormTimer(this, 10, false);
    connect(Timer1, &FormTimer::tick, this, &PassageScreen::Timer1Tick);
    // The marks turn as the key arrives, in the same repaint as the letter, rather than at the
    // refresh's next tick.
    for (HangulTextBox* box : Text1)
        connect(box, &QLineEdit::textChanged, this, [this] {
            // The marks refresh on an edit only while Timer1 runs, so text changed while the
            // refresh is stopped leaves the marks as they are.
            if (Timer1->isEnabled())
                Timer1Tick();
        });

    QList<QLabel*> marks;
    for (MarkRow* row : rows)
        marks.append(QList<QLabel*>(row->begin(), row->end()));
    // This does nothing unless printKeyToMarkDelays() was called first. The watch sees all the
    // boxes and every mark of the rows.
    watchKeyToMark(this, QList<QWidget*>(Text1.begin(), Text1.end()), marks);
}

PassageState& PassageScreen::passages() { return menu_.passageState(); }

void PassageScreen::fillPage()
{
    // takePage advances the program's shared passage state, so each call shows the next page
    // rather than repeating the current one.
    const std::array<QString, Lines> page = passages().takePage();
    for (size_t l = 0; l < page.size(); ++l)
        lb[l]->setText(page[l]);
}

void PassageScreen::setLinesShown(bool shown)
{
    for (int line = 0; line < Lines; ++line) {
        for (QWidget* w : {static_cast<QWidget*>(lb[static_cast<size_t>(line)]),
                           static_cast<QWidget*>(Text1[static_cast<size_t>(line)])}) {
            w->setVisible(shown);
            w->setEnabled(shown);
        }
    }
}

void PassageScreen::setMarksShown(bool shown)
{
    for (MarkRow* row : markRows())
        for (QLabel* mark : *row) {
            mark->setVisible(shown);
            mark->setEnabled(shown);
        }
}

void PassageScreen::markEveryPosition()
{
    for (MarkRow* row : markRows())
        for (QLabel* mark : *row) {
            mark->setText(QStringLiteral("x"));
            mark->show();
        }
}

void PassageScreen::speakLine(int line)
{
    if (menu_.effectsOn())
        menu_.services().assistant.speak(lb[static_cast<size_t>(line)]->text());
}

void PassageScreen::Timer1Tick()
{
    const std::array<MarkRow*, Lines> rows = markRows();
    for (size_t l = 0; l < rows.size(); ++l) {
        // Each mark shows "o" where the typed text matches the line's target at that position, and
        // "x" otherwise.
        const std::vector<bool> marks = leadingMatches(Text1[l]->text(), lb[l]->text(), MarksPerRow);
        for (size_t i = 0; i < marks.size(); ++i)
            setCaption((*rows[l])[i], marks[i] ? QStringLiteral("o") : QStringLiteral("x"));
    }
}

TypingTally PassageScreen::tallyOfPage(bool wholePage) const
{
    // The whole page is tallied with the first box's keyboard layout.
    TypingTally tally(Text1[0]->keyboardLayout());
    for (size_t l = 0; l < lb.size(); ++l)
        tally.add(trimBlanks(Text1[l]->text()), lb[l]->text(), wholePage);
    return tally;
}

void PassageScreen::recordTyping(Practice practice, const TypingTally& typed, double seconds)
{
    constexpr int NameLength = 20;
    // simplified() collapses the passage's whitespace before it names the record. A text longer
    // than 20 characters, such as a 591-character passage, becomes its first 20 characters
    // followed by "…".
    const QString text = passages().passageText.simplified();
    PracticeRecord record;
    record.practice = practice;
    record.speed = typed.speed(seconds);
    record.accuracy = typed.accuracy();
    record.characters = typed.characters();
    record.seconds = seconds;
    record.passage = text.size() > NameLength ? text.left(NameLength) + QStringLiteral("…") : text;
    record.keys = typed.keys();
    menu_.recorder().record(std::move(record));
}

// Every box shares this handler; the cursor moves on from the shared line index, whichever box
// the key came from.
void PassageScreen::Text1KeyPress(int /*index*/, int& keyAscii)
{
    // Enter on the last line ends the page. pageTyped gets the tally while the boxes still hold
    // their text, and only afterwards are the boxes emptied and the next page filled. This happens
    // before enterLine below moves the shared line index.
    if (passages().lineIndex == PassageState::LastLine && keyAscii == 13) {
        pageTyped(tallyOfPage(true));
        for (HangulTextBox* box : Text1)
            box->clear();
        fillPage();
    }
    // Any key other than Enter is left for the box to handle as it is.
    if (keyAscii != 13)
        return;
    // enterLine gives the line to type next. Focus moves to its box, and the line is read aloud
    // when effects are on.
    const int line = passages().enterLine();
    Text1[static_cast<size_t>(line)]->setFocus();
    speakLine(line);
}

}  // namespace suite::tavomi
