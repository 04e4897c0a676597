// The drills' logic without a screen: speed, marks, the passage pages and cursor, the passages
// themselves, the test's time limit and the key-position table.
#include "tavomi/drills/keytable.h"
#include "tavomi/drills/passages.h"
#include "tavomi/drills/passagestate.h"
#include "tavomi/drills/typingspeed.h"
#include "tavomi/screen/timelimit.h"
#include "tavomi/screen/typingmarks.h"

#include <QtTest>
#include <algorithm>

using namespace suite::tavomi;

// Checks the drills' functions without showing any screen. Each slot ending in _data feeds rows to
// the slot of the same name without it, which then runs once per row.
class TestDrillLogic : public QObject {
    Q_OBJECT

private slots:
    // The rows fit speed = factor × 60 × length / seconds, rounded to a whole number. 5 s gives
    // factor 1.8, so 1.8 × 60 × 10 / 5 = 216. Both 1 s and 2 s give factor 2, so 2 × 60 × 10 / 1 =
    // 1200. At 22 s and 255 s speedFactorFor finds none, so the factor passed in decides, and with
    // none the speed is 0.
    void speedFactorAndSpeed_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<double>("previous");  // the factor of the line before; < 0 for none
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("speed");
        QTest::newRow("10 characters in 5 s") << 5 << -1.0 << 10 << 216;
        QTest::newRow("1 s") << 1 << -1.0 << 10 << 1200;
        QTest::newRow("2 s") << 2 << -1.0 << 10 << 600;
        QTest::newRow("4 s, factor 1.9") << 4 << -1.0 << 10 << 285;
        QTest::newRow("7 s, factor 1.7") << 7 << -1.0 << 14 << 204;
        QTest::newRow("9 s, factor 1.6") << 9 << -1.0 << 15 << 160;
        QTest::newRow("11 s, factor 1.5") << 11 << -1.0 << 22 << 180;
        QTest::newRow("13 s, factor 1.4") << 13 << -1.0 << 13 << 84;
        QTest::newRow("15 s, factor 1.3") << 15 << -1.0 << 20 << 104;
        QTest::newRow("17 s, factor 1.2") << 17 << -1.0 << 17 << 72;
        QTest::newRow("19 s, factor 1.1") << 19 << -1.0 << 19 << 66;
        QTest::newRow("21 s, factor 1") << 21 << -1.0 << 21 << 60;
        QTest::newRow("22 s keeps the previous factor") << 22 << 1.8 << 11 << 54;
        QTest::newRow("255 s keeps the previous factor") << 255 << 2.0 << 22 << 10;
        QTest::newRow("22 s before any factor") << 22 << -1.0 << 22 << 0;
        // Halves go to the even neighbour: 1.9 x 60 x 1 / 4 = 28.5, 1.9 x 60 x 3 / 4 = 85.5.
        QTest::newRow("28.5 gives 28") << 4 << -1.0 << 1 << 28;
        QTest::newRow("85.5 gives 86") << 4 << -1.0 << 3 << 86;
    }

    void speedFactorAndSpeed()
    {
        QFETCH(int, seconds);
        QFETCH(double, previous);
        QFETCH(int, length);
        QFETCH(int, speed);
        // The factor starts empty and takes the previous line's only when a previous is given,
        // since a negative previous stands for none.
        std::optional<double> factor;
        if (previous >= 0)
            factor = previous;
        // A factor found for these seconds replaces the previous one, so previous matters only in
        // the 22 s and 255 s rows.
        if (const std::optional<double> found = speedFactorFor(seconds))
            factor = found;
        QCOMPARE(typingSpeed(factor, length, seconds), speed);
    }

    // Each of the four marks is o only while typed and target agree up to that position, a
    // position past the end of both counting as agreement. 가나다 against 가나다 agrees at 0 to 2 and
    // both end at 3, so oooo. 가나다라 has an extra 라 at 3, so ooox. The first mismatch turns every
    // later mark to x.
    void marks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("marks");
        QTest::newRow("nothing typed") << "" << "가나다" << "xxxx";
        QTest::newRow("two right") << "가나" << "가나다" << "ooxx";
        QTest::newRow("one wrong in the middle") << "가X다" << "가나다" << "oxxx";
        QTest::newRow("all right") << "가나다" << "가나다" << "oooo";
        QTest::newRow("more typed than shown") << "가나다라" << "가나다" << "ooox";
        QTest::newRow("case counts") << "abc" << "aBc" << "oxxx";
        QTest::newRow("empty line, empty box") << "" << "" << "oooo";
        QTest::newRow("empty line, something typed") << "a" << "" << "xxxx";
    }

    void marks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, target);
        QFETCH(QString, marks);
        // The third argument sets how many marks come back, one per position.
        const std::vector<bool> got = leadingMatches(typed, target, 4);
        QString text;
        for (bool o : got)
            text += o ? u'o' : u'x';
        QCOMPARE(text, marks);
    }

    // Only spaces are trimmed: a leading tab stays, and a text of spaces alone becomes empty.
    void trimBlanksKeepsOtherCharacters()
    {
        QCOMPARE(trimBlanks(QStringLiteral("  가 나  ")), QStringLiteral("가 나"));
        QCOMPARE(trimBlanks(QStringLiteral("\t가")), QStringLiteral("\t가"));
        QCOMPARE(trimBlanks(QStringLiteral("   ")), QString());
    }

    // Each passage, the drill's and the test's, is Korean prose on one line for the screens to cut
    // into lines of 27; the drill's and the test's screens check that each of those lines stands
    // whole in its label. The test reads its own copy of the first passage and the drill's others.
    void passagesAreKoreanProseOnOneLine_data()
    {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= 5; ++n)
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }

    void passagesAreKoreanProseOnOneLine()
    {
        QFETCH(int, n);
        // Both the drill's passage and the test's copy are held to the same rules.
        for (const QString& text : {passage(n), testPassage(n)}) {
            QVERIFY(!text.contains(u'\n') && !text.contains(u'\r'));
            // Mostly syllables, so none is empty either.
            const auto syllables = std::count_if(text.cbegin(), text.cend(),
                                                 [](QChar c) { return c.unicode() >= 0xAC00 && c.unicode() < 0xD7A4; });
            // Integer division: for 591 characters, more than 394 must be syllables.
            QVERIFY(syllables > text.size() * 2 / 3);
        }
        // Only passage 1 has a copy of its own for the test, so the two texts differ there and
        // match for 2 to 5.
        QCOMPARE(testPassage(n) == passage(n), n != 1);
    }

    // Numbers outside 1 to 5 give an empty passage.
    void noPassageOutsideOneToFive()
    {
        QVERIFY(passage(0).isEmpty());
        QVERIFY(passage(6).isEmpty());
    }

    // Passage 1, 591 characters: five full pages, a sixth of two lines (27 and 24), then empty.
    void pagesOfPassageOne_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<int>>("lengths");
        for (int page = 1; page <= 5; ++page)
            QTest::newRow(qPrintable(QStringLiteral("page %1").arg(page))) << page << QList<int>{27, 27, 27, 27};
        QTest::newRow("page 6") << 6 << QList<int>{27, 24, 0, 0};
        QTest::newRow("page 7") << 7 << QList<int>{0, 0, 0, 0};
        QTest::newRow("page 9") << 9 << QList<int>{0, 0, 0, 0};
    }

    // Each takePage call cuts the next four lines of 27 characters, 108 in all, and moves
    // passagePosition on by 108 from 1, even past the text's end: after page 9 it stands at 973
    // for a text of 591. Page 6 starts at 540, so its second line starts at 567 and holds 591 -
    // 567 = 24 characters, and later lines come out empty.
    void pagesOfPassageOne()
    {
        QFETCH(int, page);
        QFETCH(QList<int>, lengths);
        PassageState state;
        state.passageText = passage(1);
        std::array<QString, 4> lines;
        // Pages are taken from the first each time, as only takePage advances the state.
        for (int p = 1; p <= page; ++p)
            lines = state.takePage();
        QCOMPARE(state.passagePosition, 1 + 108 * page);
        for (size_t l = 0; l < 4; ++l) {
            QCOMPARE(lines[l].size(), lengths[static_cast<int>(l)]);
            const qsizetype start = 108 * (page - 1) + 27 * static_cast<qsizetype>(l);
            QCOMPARE(lines[l], passage(1).mid(start, 27));
        }
    }

    void enterCyclesTheLines()
    {
        PassageState state;
        QCOMPARE(state.lineIndex, 0);
        QList<int> cursor;
        QList<int> indices;
        for (int i = 0; i < 6; ++i) {
            cursor << state.enterLine();
            indices << state.lineIndex;
        }
        QCOMPARE(cursor, (QList<int>{1, 2, 3, 0, 1, 2}));
        QCOMPARE(indices, (QList<int>{1, 2, -1, 0, 1, 2}));
    }

    void timeLimit_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("seconds");
        // An empty field means five minutes; anything else is read as every number box is
        // (leadingnumber.h, with its own table of cases).
        QTest::newRow("initial") << "100" << 100.0;
        QTest::newRow("empty") << "" << 300.0;
        QTest::newRow("number then words") << "30초" << 30.0;
        QTest::newRow("only blanks") << "   " << 0.0;
    }

    void timeLimit()
    {
        QFETCH(QString, field);
        QFETCH(double, seconds);
        // The namespace is spelled out because inside the class the slot's own name, timeLimit,
        // hides the free function.
        QCOMPARE(suite::tavomi::timeLimit(field), seconds);
    }

    // Whole seconds read without a decimal point. 0.3 - 1 is not exactly -0.7 as a double, yet
    // still reads -0.7.
    void secondsAsCaptions()
    {
        QCOMPARE(secondsText(100), QStringLiteral("100"));
        QCOMPARE(secondsText(1.5), QStringLiteral("1.5"));
        QCOMPARE(secondsText(0.3 - 1), QStringLiteral("-0.7"));
    }

    // Both tables hold 26 targets, addressed by a position counted from 1. Korean position i pairs
    // the i-th jamo of the row string with the character code of the i-th letter of keys. English
    // position i pairs the letter A + i - 1 with its code, 65 + i - 1.
    void keyTable_data()
    {
        QTest::addColumn<bool>("korean");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        const QString jamo = QStringLiteral("ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅌㅋㅍㅎㅛㅕㅑㅐㅔㅗㅓㅏㅣㅠㅜㅡ");
        const QByteArray keys = "RSEFAQTDWCXZVGYUIOPHJKLBNM";
        for (int i = 0; i < 26; ++i) {
            QTest::newRow(qPrintable(QStringLiteral("Korean %1").arg(i + 1)))
                << true << i + 1 << QString(jamo[i]) << int(keys[i]);
            QTest::newRow(qPrintable(QStringLiteral("English %1").arg(i + 1)))
                << false << i + 1 << QString(QChar('A' + i)) << 65 + i;
        }
    }

    void keyTable()
    {
        QFETCH(bool, korean);
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(int, code);
        const KeyTarget& target = (korean ? koreanTargets() : englishTargets())[static_cast<size_t>(position - 1)];
        QCOMPARE(target.text, text);
        QCOMPARE(target.code, code);
    }
};

QTEST_MAIN(TestDrillLogic)
#include "tst_drilllogic.moc"
