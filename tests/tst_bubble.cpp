// The bubble beside the character: which quarter the home lies in and where the bubble goes.
#include "shared/core/bubble/bubbleform.h"
#include "shared/core/bubble/bubbleplacement.h"
#include "shared/core/bubble/bubblewindow.h"
#include "tests/support/fakes.h"

#include <QtTest>

using namespace suite;

class TestBubble : public QObject {
    Q_OBJECT

private slots:
    void homeKeepsTheFrameInsideTheLowerRightCorner()
    {
        QCOMPARE(characterHome(QSize(1024, 768), QSize(128, 128)), QPoint(876, 620));
        QCOMPARE(characterHome(QSize(1920, 1080), QSize(100, 140)), QPoint(1800, 920));
    }

    void placementByQuarter_data()
    {
        QTest::addColumn<QPoint>("home");
        QTest::addColumn<int>("quadrant");
        QTest::addColumn<QPoint>("twips");
        // 1024 x 768 screen, 128 x 128 character, a 2655 x 2310 bubble.
        QTest::newRow("lower right") << QPoint(876, 620) << 0 << QPoint(15 * 876 - 2655 + 640, 15 * 620 - 2310 + 150);
        QTest::newRow("lower left") << QPoint(20, 620) << 1 << QPoint(15 * 20 + 1280, 15 * 620 - 2310 + 150);
        QTest::newRow("upper left") << QPoint(20, 20) << 4 << QPoint(15 * 20 + 1280, 15 * 20 + 1920);
        QTest::newRow("upper right") << QPoint(876, 20) << 5 << QPoint(15 * 876 - 2655 + 640, 15 * 20 + 1920);
        // The centre (home + 64) on the middle line counts as the right or lower half.
        QTest::newRow("centre on the middle") << QPoint(448, 320) << 0
                                              << QPoint(15 * 448 - 2655 + 640, 15 * 320 - 2310 + 150);
        QTest::newRow("just left of the middle") << QPoint(447, 320) << 1
                                                 << QPoint(15 * 447 + 1280, 15 * 320 - 2310 + 150);
    }

    void placementByQuarter()
    {
        QFETCH(QPoint, home);
        QFETCH(int, quadrant);
        QFETCH(QPoint, twips);
        const BubblePlace place = placeBubble(true, QSize(128, 128), home, QSize(1024, 768), QSize(2655, 2310));
        QCOMPARE(place.quadrant, quadrant);
        QCOMPARE(place.twips, twips);
    }

    void usualCaseLowerEdgeAndRightEdge()
    {
        const BubblePlace place = placeBubble(true, QSize(128, 128), QPoint(876, 620), QSize(1024, 768), QSize(2655, 2310));
        QCOMPARE(place.twips.y() + 2310, 620 * 15 + 150);  // 150 twips below the top of the home
        QCOMPARE(place.twips.x() + 2655, 876 * 15 + 5 * 128);  // 5 W twips right of its left edge
    }

    void hiddenCharacterCentresTheBubble()
    {
        const BubblePlace place = placeBubble(false, QSize(128, 128), QPoint(20, 20), QSize(1024, 768), QSize(5085, 3405));
        QCOMPARE(place.quadrant, 0);
        QCOMPARE(place.twips, QPoint((15360 - 5085) / 2, (11520 - 3405) / 2));
    }

    void windowIsPlacedShapedAndShown()
    {
        test::FakeAssistant character;
        character.visible = true;
        BubbleWindow bubble(2655, 2310, QRect(0, 0, 2655, 2295), bgrColor(16761024));
        bubble.showBeside(character, QPoint(876, 620), QSize(1024, 768));
        QVERIFY(bubble.isVisible());
        QCOMPARE(bubble.pos(), QPoint((15 * 876 - 2655 + 640) / 15, (15 * 620 - 2310 + 150) / 15));
        QCOMPARE(character.calls, QStringList{"BalloonStyle:0"});
        QCOMPARE(bubble.asBubbleForm1->quadrant(), 0);
        QCOMPARE(bubble.asBubbleForm1->backColor(), QColor(192, 192, 255));
        // Shaped to the outline: the tail's corner belongs to the window, the opposite one not.
        const QRegion mask = bubble.mask();
        QVERIFY(mask.contains(QPoint(157, 146)));
        QVERIFY(!mask.contains(QPoint(19, 146)));
        QVERIFY(mask.contains(QPoint(bubble.width() / 2, bubble.height() / 2)));
    }

    void tailFollowsTheQuadrant_data()
    {
        QTest::addColumn<int>("quadrant");
        QTest::addColumn<QPoint>("tip");
        QTest::newRow("0: lower right") << 0 << QPoint(157, 146);
        QTest::newRow("1: lower left") << 1 << QPoint(19, 146);
        QTest::newRow("4: upper left") << 4 << QPoint(19, 6);
        QTest::newRow("5: upper right") << 5 << QPoint(157, 6);
    }

    void tailFollowsTheQuadrant()
    {
        QFETCH(int, quadrant);
        QFETCH(QPoint, tip);
        QWidget window;
        window.resize(177, 153);
        BubbleForm outline(&window, QRect(0, 0, 2655, 2295), Qt::white);
        outline.setQuadrant(quadrant);
        QVERIFY(outline.outline().contains(QPointF(tip)));
        // The opposite corner of the same edge stays outside.
        QVERIFY(!outline.outline().contains(QPointF(176 - tip.x(), tip.y())));
    }
};

QTEST_MAIN(TestBubble)
#include "tst_bubble.moc"
