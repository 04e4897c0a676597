#pragma once
// What the drills' tests share: a main menu on test doubles, clicks at window places given in
// twips, and typing as a user does (Latin keys on the two-set keyboard, uppercase with Shift).
#include "shared/core/captionlabel.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/twips.h"
#include "tavomi/drills/passagescreen.h"
#include "tavomi/menu/mumain.h"
#include "tavomi/menu/screens.h"
#include "tests/support/clicks.h"
#include "tests/support/fakes.h"
#include "tests/support/shownmenu.h"

#include <QtTest>
#include <array>
#include <memory>

namespace suite::test {

// "배움에는" gives "qodnadpsms": each syllable is split into its jamo and each jamo into its keys.
inline QString twoSetKeys(const QString& text)
{
    static const std::array<const char*, 19> initials{"r", "R", "s", "e", "E", "f", "a", "q", "Q", "t",
                                                      "T", "d", "w", "W", "c", "z", "x", "v", "g"};
    static const std::array<const char*, 21> vowels{"k", "o", "i", "O", "j", "p", "u", "P", "h", "hk", "ho",
                                                    "hl", "y", "n", "nj", "np", "nl", "b", "m", "ml", "l"};
    static const std::array<const char*, 28> finals{"",   "r",  "R",  "rt", "s",  "sw", "sg", "e",  "f",  "fr",
                                                    "fa", "fq", "ft", "fx", "fv", "fg", "a",  "q",  "qt", "t",
                                                    "T",  "d",  "w",  "c",  "z",  "x",  "v",  "g"};
    QString keys;
    for (const QChar c : text) {
        const int code = c.unicode() - 0xAC00;
        if (code < 0 || code >= 11172) {
            keys += c;
            continue;
        }
        keys += QLatin1String(initials[static_cast<size_t>(code / 588)]);
        keys += QLatin1String(vowels[static_cast<size_t>(code % 588 / 28)]);
        keys += QLatin1String(finals[static_cast<size_t>(code % 28)]);
    }
    return keys;
}

inline void pressKeys(QWidget* widget, const QString& keys)
{
    for (const QChar c : keys)
        QTest::keyClick(widget, c.toLatin1(), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
}

// Types a Korean text into a box in Hangul mode.
inline void typeKorean(QWidget* box, const QString& text) { pressKeys(box, twoSetKeys(text)); }

// The four lines of a page of a text, as the passage screens cut it.
inline QStringList pageOf(const QString& text, int page)
{
    QStringList out;
    for (int l = 0; l < 4; ++l)
        out << text.mid(108 * (page - 1) + 27 * l, 27);
    return out;
}

// The four lines a passage screen shows.
inline QStringList linesOf(const tavomi::PassageScreen* screen)
{
    QStringList out;
    for (const QLabel* line : screen->lb)
        out << line->text();
    return out;
}

// A fresh main menu for every test function, on test doubles, reading the assembled program folder
// unless a test points it elsewhere.
class DrillTest : public QObject {
    Q_OBJECT

protected:
    // The program folder every test function starts from; a drill's test may point it at a
    // fixture folder of its own.
    QString folder = qEnvironmentVariable("SUITE_DIR");
    std::unique_ptr<FakeServices> fakes;
    std::unique_ptr<tavomi::mumain> menu;

    // A table of two rows: the drill with the character's effects on, and off.
    static void addEffectsRows()
    {
        QTest::addColumn<bool>("effects");
        QTest::newRow("effects on") << true;
        QTest::newRow("effects off") << false;
    }
    // Effects on or off, as the option panel leaves them.
    void setEffects(bool on) { (on ? menu->Option12 : menu->Option13)->setChecked(true); }

    // Turns the pages of a started passage screen with Enter until its lines run out: every line
    // of the passage stands whole in its label, drawn at the size of all the others.
    static void everyLineStandsWhole(tavomi::PassageScreen* form)
    {
        int pages = 0;
        while (!form->lb[0]->text().isEmpty()) {
            for (const QLabel* line : form->lb) {
                const auto* caption = qobject_cast<const CaptionLabel*>(line);
                QVERIFY(caption);
                QVERIFY2(caption->captionFits() && caption->fittedFont() == caption->font(), qPrintable(line->text()));
            }
            for (QWidget* box : form->Text1)
                QTest::keyClick(box, Qt::Key_Return);
            ++pages;
            QVERIFY2(pages <= 20, "the pages never run out");
        }
        QVERIFY(pages > 0);
    }
    // The mode's window once it is on screen, or null.
    template <class Form>
    Form* shown(tavomi::Screen screen)
    {
        auto* form = qobject_cast<Form*>(menu->openedScreen(screen));
        return form && QTest::qWaitForWindowExposed(form) ? form : nullptr;
    }
    QStringList spoken() const { return fakes->assistant.spoken(); }

private slots:
    void init()
    {
        setProgramFolder(folder);
        fakes = std::make_unique<FakeServices>();
        menu = shownMenu(*fakes);
        QVERIFY(menu);
        fakes->assistant.calls.clear();
    }

    void cleanup()
    {
        menu.reset();
        fakes.reset();
    }
};

}  // namespace suite::test

// The drills' tests click from their own classes outside this namespace.
using suite::test::clickAt;
