// The bubble beside the character: which quarter the home lies in and where the bubble goes.
#include "shared/core/bubble/bubblebutton.h"
#include "shared/core/bubble/bubbleform.h"
#include "shared/core/bubble/bubbleplacement.h"
#include "shared/core/bubble/bubblewindow.h"
#include "tests/support/fakes.h"

#include <QAccessible>
#include <QtTest>

using namespace suite;

// A bubble with two buttons, the second one the bubble's "확인".
class TwoButtonBubble : public BubbleWindow {
public:
    // Builds a 2655 x 2310 twip bubble whose outline rectangle is 2655 x 2295, the same arguments
    // the window test uses, so both tests shape the same outline.
    TwoButtonBubble() : BubbleWindow(2655, 2310, QRect(0, 0, 2655, 2295), bgrColor(16761024))
    {
        // The caption passed here is what the keyboard test reads back through
        // focusWidget()->accessibleName(), so it must match the expected "메인" and "확인" exactly.
        first = addButton(QRect(240, 800, 2100, 375), QStringLiteral("메인"));
        ok = addButton(QRect(240, 1300, 2100, 375), QStringLiteral("확인"));
        // Makes Escape press 확인 without moving the focus, which is why the "Escape is 확인" row
        // expects the focus to stay on 메인 while 확인 is recorded as pressed.
        setEscapeButton(ok);
        // Each click appends the button's caption, so pressed keeps both the order and the number
        // of presses for the comparison.
        connect(first, &QAbstractButton::clicked, this, [this] { pressed << "메인"; });
        connect(ok, &QAbstractButton::clicked, this, [this] { pressed << "확인"; });
    }
    BubbleButton* first;
    BubbleButton* ok;
    QStringList pressed;
};

class TestBubble : public QObject {
    Q_OBJECT

private slots:
    // Without a mouse: the focus starts on the first button, Tab and the arrows walk the
    // buttons, Enter and Space press them, Escape is "확인"; a click still clicks and takes no
    // focus.
    void buttonsByKeyboard_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QStringList>("pressed");
        QTest::newRow("Enter") << QList<int>{Qt::Key_Return} << "메인" << QStringList{"메인"};
        QTest::newRow("Tab, Space") << QList<int>{Qt::Key_Tab, Qt::Key_Space} << "확인" << QStringList{"확인"};
        QTest::newRow("down and up") << QList<int>{Qt::Key_Down, Qt::Key_Up} << "메인" << QStringList{};
        QTest::newRow("down, Enter") << QList<int>{Qt::Key_Down, Qt::Key_Enter} << "확인" << QStringList{"확인"};
        QTest::newRow("Escape is 확인") << QList<int>{Qt::Key_Escape} << "메인" << QStringList{"확인"};
    }

    void buttonsByKeyboard()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, focused);
        QFETCH(QStringList, pressed);
        TwoButtonBubble bubble;
        bubble.show();
        bubble.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&bubble));
        for (int key : keys) {
            // The focus widget can be null before the first key arrives; sending the key to the
            // bubble then still lets it reach the window.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &bubble;
            QTest::keyClick(target, static_cast<Qt::Key>(key));
        }
        // Checked first, because the next line dereferences the focus widget.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->accessibleName(), focused);
        QCOMPARE(bubble.pressed, pressed);
    }

    void buttonsToAssistiveTechnologyAndMouse()
    {
        TwoButtonBubble bubble;
        bubble.show();
        bubble.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&bubble));
        // A mouse click presses 확인, but the focus stays on the first button, so the buttons take
        // no focus from a click.
        QTest::mouseClick(bubble.ok, Qt::LeftButton);
        QCOMPARE(bubble.pressed, QStringList{"확인"});
        QVERIFY(bubble.first->hasFocus());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bubble.ok);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("확인"));
    }

    void homeKeepsTheFrameInsideTheLowerRightCorner()
    {
        // The home leaves a 20 pixel gap to the lower right corner: 1024 - 128 - 20 = 876 and 768
        // - 128 - 20 = 620; 1920 - 100 - 20 = 1800 and 1080 - 140 - 20 = 920.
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
        // 447 + 64 = 511 lies below the middle line at 512, so this home falls in the left half
        // and its quadrant is 1. At 448, the centre is 512 and the quadrant is 0.
        QTest::newRow("just left of the middle") << QPoint(447, 320) << 1
                                                 << QPoint(15 * 447 + 1280, 15 * 320 - 2310 + 150);
    }

    void placementByQuarter()
    {
        QFETCH(QPoint, home);
        QFETCH(int, quadrant);
        QFETCH(QPoint, twips);
        // The first argument says whether the character is shown; the hidden case below passes
        // false.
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
        // The screen is 1024 x 768 pixels, or 15360 x 11520 twips, so with integer division the
        // bubble lands at (5137, 4057). The quadrant is 0 whatever the home.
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
        // The window position is the twip placement divided by 15 and truncated: 11125 / 15 = 741
        // and 7140 / 15 = 476.
        QCOMPARE(bubble.pos(), QPoint((15 * 876 - 2655 + 640) / 15, (15 * 620 - 2310 + 150) / 15));
        // The fake records each call; placing the bubble makes exactly one call on the character,
        // and it carries the quadrant 0.
        QCOMPARE(character.calls, QStringList{"BalloonStyle:0"});
        QCOMPARE(bubble.asBubbleForm1->quadrant(), 0);
        QCOMPARE(bubble.asBubbleForm1->backColor(), QColor(192, 192, 255));
        // Shaped to the outline: the tail's corner belongs to the window, the opposite one not.
        const QRegion mask = bubble.mask();
        // (157, 146) is the tail tip for quadrant 0 (see the tail rows below); the mirrored corner
        // (19, 146) is left out of the mask.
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
        // 177 x 153 pixels is the 2655 x 2295 twip outline divided by 15.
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
