// The click areas as buttons: Tab and the arrows walk them in the order given, Enter and Space
// press them, the mouse gives them no focus, and assistive technology sees named buttons.
#include "shared/core/hotspot.h"
#include "shared/core/keyboardbutton.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

using suite::HotSpot;
using suite::KeyboardButton;

// Each test builds its own Screen, so no focus, press or hover record carries over from one test
// or data row to the next.
class tst_keyboardbutton : public QObject {
    Q_OBJECT

    struct Screen {
        // The window is declared before the widgets because members are built in declaration
        // order, and each default initializer below takes &window as parent. As their parent, the
        // window deletes the box and the hot-spots.
        QWidget window;
        QLineEdit* box = new QLineEdit(&window);
        HotSpot* a = new HotSpot(&window, QRect(150, 150, 900, 300));
        HotSpot* b = new HotSpot(&window, QRect(1500, 150, 900, 300));
        HotSpot* c = new HotSpot(&window, QRect(150, 900, 900, 300));
        // Names of the hot-spots whose clicked signal fired, in firing order. Tests compare the
        // whole list, so an extra or repeated press fails them.
        QStringList pressed;
        // Names of the hot-spots whose mouseMoved fired. focusIsMarked reads it to see which
        // hot-spots showed their hover picture.
        QStringList hovered;

        Screen()
        {
            window.resize(300, 200);
            box->setGeometry(10, 150, 200, 24);
            // Indexed by n in the order a, b, c below, so each hot-spot's lambdas carry the same
            // name that makeButton gives it.
            const QStringList names{QStringLiteral("가"), QStringLiteral("나"), QStringLiteral("다")};
            int n = 0;
            for (HotSpot* h : {a, b, c}) {
                const QString name = names[n++];
                // The window is the context object, so the connections go away with it. The
                // lambdas capture this, and the window is a member of this same Screen.
                QObject::connect(h, &HotSpot::clicked, &window, [this, name] { pressed << name; });
                QObject::connect(h, &HotSpot::mouseMoved, &window, [this, name] { hovered << name; });
            }
            // Only a gets Mark::Hover: focusIsMarked expects a's focus to show through mouseMoved
            // with no outline, while c and b show an outline.
            a->makeButton(QStringLiteral("가"), QStringLiteral("첫째"), KeyboardButton::Mark::Hover);
            b->makeButton(QStringLiteral("나"), QStringLiteral("둘째"));
            // An empty description, so the tool tip is the name alone, with no colon, as the last
            // test checks.
            c->makeButton(QStringLiteral("다"), QString());
            // Reading order: the box, then c before b, to show the order is the one given.
            suite::setFocusOrder({box, a, c, b});
            window.show();
            window.activateWindow();
            // Every keysWalkAndPress row starts from here, so its first Tab lands on 가, the next
            // widget after the box in the order.
            box->setFocus();
        }
    };

private slots:
    // Each row gives the keys sent one by one, what holds the focus after them, and the hot-spots
    // pressed. With the order box, 가, 다, 나, two Tabs end on 다.
    void keysWalkAndPress_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("focused");  // "box" or the hot-spot's name
        QTest::addColumn<QStringList>("pressed");

        QTest::newRow("Tab leaves the box") << QList<int>{Qt::Key_Tab} << "가" << QStringList{};
        QTest::newRow("Tab follows the order") << QList<int>{Qt::Key_Tab, Qt::Key_Tab} << "다" << QStringList{};
        QTest::newRow("Backtab goes back to the box")
            << QList<int>{Qt::Key_Tab, Qt::Key_Backtab} << "box" << QStringList{};
        // Tab reaches 가, Right goes on to 다 and Down to 나, the same steps Tab would take.
        QTest::newRow("arrows walk the same order")
            << QList<int>{Qt::Key_Tab, Qt::Key_Right, Qt::Key_Down} << "나" << QStringList{};
        // From 가, Right twice reaches 다 and then 나; Left goes back to 다 and Up back to 가.
        QTest::newRow("left and up walk back")
            << QList<int>{Qt::Key_Tab, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up} << "가"
            << QStringList{};
        QTest::newRow("Enter presses") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << "가" << QStringList{"가"};
        QTest::newRow("Space presses")
            << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space} << "다" << QStringList{"다"};
        // Three Tabs pass 가 and 다 to reach 나, and the keypad's Key_Enter presses like Return.
        QTest::newRow("keypad Enter presses")
            << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Enter} << "나" << QStringList{"나"};
        // The box keeps Space as text: nothing is pressed, and the test below checks that a space
        // was typed.
        QTest::newRow("Space in the box types") << QList<int>{Qt::Key_Space} << "box" << QStringList{};
        QTest::newRow("letters on a button press nothing")
            << QList<int>{Qt::Key_Tab, Qt::Key_A} << "가" << QStringList{};
    }

    void keysWalkAndPress()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, focused);
        QFETCH(QStringList, pressed);
        Screen s;
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        for (int key : keys) {
            // Each key goes to whatever holds the focus at that moment, so the walk follows the
            // focus as the previous key left it.
            QWidget* target = QApplication::focusWidget();
            QVERIFY(target);
            const bool back = key == Qt::Key_Backtab;
            QTest::keyClick(target, static_cast<Qt::Key>(key), back ? Qt::ShiftModifier : Qt::NoModifier);
        }
        QWidget* now = QApplication::focusWidget();
        // The line edit counts as "box", and no focus gives an empty string. A hot-spot is known
        // by its accessible name, which the rows expect to be the name makeButton was given.
        const QString nowName = now == s.box ? QStringLiteral("box") : now ? now->accessibleName() : QString();
        QCOMPARE(nowName, focused);
        QCOMPARE(s.pressed, pressed);
        if (focused == "box" && keys == QList<int>{Qt::Key_Space})
            QCOMPARE(s.box->text(), QStringLiteral(" "));
    }

    // The mark: by the hover picture for a hot-spot that has one, an outline for the others;
    // gone when the focus leaves.
    void focusIsMarked()
    {
        Screen s;
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        // From the box, Tab lands on a, whose Hover mark shows through mouseMoved and not through
        // an outline.
        QTest::keyClick(s.box, Qt::Key_Tab);
        QCOMPARE(s.hovered, QStringList{"가"});
        QVERIFY(!KeyboardButton::of(s.a)->outlineShown());
        // On to c: the hovered list is expected to gain 다, and c shows an outline.
        QTest::keyClick(s.a, Qt::Key_Tab);
        QCOMPARE(s.hovered, (QStringList{"가", "다"}));
        QVERIFY(KeyboardButton::of(s.c)->outlineShown());
        // Leaving c for b takes c's outline away and shows b's.
        QTest::keyClick(s.c, Qt::Key_Tab);
        QVERIFY(!KeyboardButton::of(s.c)->outlineShown());
        QVERIFY(KeyboardButton::of(s.b)->outlineShown());
        // The outline lies around the hot-spot, above it.
        auto* outline = s.window.findChildren<QWidget*>().last();
        QVERIFY(outline->geometry().contains(s.b->geometry()));
    }

    // A click still clicks, and gives the hot-spot no focus: the typing box keeps it.
    void mouseLeavesFocusInTheBox()
    {
        Screen s;
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        QTest::mouseClick(s.b, Qt::LeftButton);
        QCOMPARE(s.pressed, QStringList{"나"});
        QCOMPARE(QApplication::focusWidget(), s.box);
    }

    void assistiveTechnologySeesNamedButtons()
    {
        Screen s;
        // Turned on so that Qt gives accessible interfaces for the widgets.
        QAccessible::setActive(true);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(s.b);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("나"));
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("둘째"));
        QVERIFY(iface->state().focusable);
        QAccessibleActionInterface* action = iface->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // The accessible press action is expected to arrive as the same clicked signal as a mouse
        // click, so it lands in pressed.
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(s.pressed, QStringList{"나"});
        // The hot-spot's tool tip names it and tells what it does.
        QCOMPARE(s.b->toolTip(), QStringLiteral("나: 둘째"));
        QCOMPARE(s.c->toolTip(), QStringLiteral("다"));
    }
};

QTEST_MAIN(tst_keyboardbutton)
#include "tst_keyboardbutton.moc"
