// The launcher's dialogue line: letters come one by one, brighten by the rising speed, darken
// together by the fading speed, and every cycle ends.
#include "portavo/dialogueline.h"

#include <QtTest>

using suite::portavo::DialogueLine;

class TestDialogueLine : public QObject {
    Q_OBJECT

private slots:
    void lettersComeOneByOne()
    {
        DialogueLine line;
        line.begin(QStringLiteral("가나다"));
        QCOMPARE(line.addLetter(), 1);
        QCOMPARE(line.addLetter(), 2);
        QCOMPARE(line.addLetter(), 3);
        QCOMPARE(line.letter(3), QChar(u'다'));
        QCOMPARE(line.addLetter(), 0);  // all out
        QCOMPARE(line.letterCount(), 3);
        QCOMPARE(line.letterIndex(), 0);

        line.begin(QString());
        QCOMPARE(line.addLetter(), 0);  // nothing to show
    }

    // One letter at speed 15: white after 17 steps, then 17 steps back to black.
    void shadesAtSpeed15_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("grey");
        QTest::addColumn<bool>("fading");
        QTest::addColumn<bool>("over");
        QTest::newRow("1 step") << 1 << 15 << false << false;
        QTest::newRow("2 steps") << 2 << 30 << false << false;
        QTest::newRow("16 steps") << 16 << 240 << false << false;
        QTest::newRow("17 steps: white, fading begins") << 17 << 255 << true << false;
        QTest::newRow("first fading step") << 18 << 240 << true << false;
        QTest::newRow("33 steps") << 33 << 15 << true << false;
        QTest::newRow("34 steps: black, over") << 34 << 0 << true << true;
    }

    void shadesAtSpeed15()
    {
        QFETCH(int, steps);
        QFETCH(int, grey);
        QFETCH(bool, fading);
        QFETCH(bool, over);
        DialogueLine line;
        line.begin(QStringLiteral("가"));
        QCOMPARE(line.addLetter(), 1);
        bool ended = false;
        for (int i = 0; i < steps; ++i) {
            QVERIFY2(!ended, "the cycle ended early");
            ended = line.shade(15, 15);
        }
        QCOMPARE(line.grey(1), grey);
        QCOMPARE(line.grey(0), grey);  // the template shades along
        QCOMPARE(line.fadingOut(), fading);
        QCOMPARE(ended, over);
    }

    // A letter that comes later catches up at white; the fading waits for the last one, and
    // all go dark together.
    void laterLettersCatchUpAndFadeTogether()
    {
        DialogueLine line;
        line.begin(QStringLiteral("가나"));
        line.addLetter();
        for (int i = 0; i < 6; ++i)
            line.shade(15, 15);
        QCOMPARE(line.addLetter(), 2);
        for (int i = 0; i < 16; ++i)
            QVERIFY(!line.shade(15, 15));
        QCOMPARE(line.grey(1), 255);
        QCOMPARE(line.grey(2), 240);
        QVERIFY(!line.fadingOut());  // the first letter alone is white
        QVERIFY(!line.shade(15, 15));
        QVERIFY(line.fadingOut());
        for (int i = 0; i < 16; ++i) {
            QVERIFY(!line.shade(15, 15));
            QCOMPARE(line.grey(1), line.grey(2));
        }
        QVERIFY(line.shade(15, 15));
        QCOMPARE(line.grey(1), 0);
        QCOMPARE(line.grey(2), 0);
    }

    // Speeds are whatever the boxes hold: fractions shade by that much, and a speed that is 0
    // or below would leave a cycle that never ends and the boxes locked, so it counts as 1.
    void everyCycleEnds_data()
    {
        QTest::addColumn<double>("rising");
        QTest::addColumn<double>("fading");
        QTest::addColumn<int>("steps");
        QTest::newRow("15 and 15") << 15.0 << 15.0 << 34;
        QTest::newRow("large speeds") << 999.0 << 999.0 << 2;
        QTest::newRow("a fraction") << 127.5 << 255.0 << 3;
        QTest::newRow("0 rising") << 0.0 << 15.0 << 255 + 17;
        QTest::newRow("0 fading") << 15.0 << 0.0 << 17 + 255;
        QTest::newRow("negative") << -5.0 << -5.0 << 255 + 255;
    }

    void everyCycleEnds()
    {
        QFETCH(double, rising);
        QFETCH(double, fading);
        QFETCH(int, steps);
        DialogueLine line;
        line.begin(QStringLiteral("가"));
        line.addLetter();
        int taken = 0;
        while (taken < 10000 && !line.shade(rising, fading))
            ++taken;
        QCOMPARE(taken + 1, steps);
        line.end();
        QCOMPARE(line.letterCount(), 0);
        QVERIFY(!line.fadingOut());
    }

    // After a cycle the next starts from black again, at its first letter, even when fast
    // speeds ended the cycle before the letters' timer saw that all were out.
    void nextCycleStartsFromBlack()
    {
        DialogueLine line;
        line.begin(QStringLiteral("가"));
        line.addLetter();  // the one letter; the timer has not come back to find it was the last
        QVERIFY(!line.shade(999, 999));
        QVERIFY(line.shade(999, 999));
        line.end();
        line.begin(QStringLiteral("나다"));
        QCOMPARE(line.addLetter(), 1);
        line.shade(15, 15);
        QCOMPARE(line.grey(1), 15);
        QCOMPARE(line.letter(1), QChar(u'나'));
    }
};

QTEST_GUILESS_MAIN(TestDialogueLine)
#include "tst_portavo_dialogue.moc"
