// Form timers: an interval of 0 never ticks, a disabled timer never ticks, and a handler waiting
// in a box of its own does not stop its timer.
#include "shared/core/formtimer.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <utility>

using namespace suite;

class TestFormTimer : public QObject {
    Q_OBJECT
private slots:
    void ticksOnlyWhenEnabledWithAnInterval_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("ticks");
        QTest::newRow("10 ms enabled") << 10 << true << true;
        QTest::newRow("interval 0 never ticks") << 0 << true << false;
        QTest::newRow("disabled") << 10 << false << false;
    }

    void ticksOnlyWhenEnabledWithAnInterval()
    {
        QFETCH(int, interval);
        QFETCH(bool, enabled);
        QFETCH(bool, ticks);
        FormTimer timer(nullptr, interval, enabled);
        QSignalSpy spy(&timer, &FormTimer::tick);
        QCOMPARE(timer.isRunning(), ticks);
        if (ticks) {
            QTRY_VERIFY(spy.count() > 0);
        } else {
            // A timer of 0 that counted would fire on this very pass of the loop.
            QCoreApplication::processEvents();
            QCOMPARE(spy.count(), 0);
        }
    }

    void disablingStopsTicks()
    {
        FormTimer timer(nullptr, 5, true);
        QSignalSpy spy(&timer, &FormTimer::tick);
        QTRY_VERIFY(spy.count() > 0);
        timer.setEnabled(false);
        QVERIFY(!timer.isRunning());
        const int seen = spy.count();
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), seen);
    }

    // A handler that opens a message box waits in the box's own event loop; the clock it
    // drives must go on ticking meanwhile, and stopping it still stops it.
    void keepsTickingWhileItsHandlerWaitsInABox()
    {
        FormTimer timer(nullptr, 10, true);
        int depth = 0, deepest = 0, ticks = 0;
        QEventLoop* box = nullptr;
        QObject::connect(&timer, &FormTimer::tick, [&] {
            ++ticks;
            deepest = std::max(deepest, ++depth);
            if (depth == 1 && ticks == 1) {
                // The box is closed by the first tick inside it, or after a few seconds without.
                box = new QEventLoop;
                QTimer::singleShot(5000, box, &QEventLoop::quit);
                box->exec();
                delete std::exchange(box, nullptr);
            } else if (depth == 2 && box) {
                box->quit();
            }
            --depth;
        });
        QTRY_VERIFY(ticks > 3);
        QCOMPARE(deepest, 2);  // ticks arrived inside the box
        timer.setEnabled(false);
        QVERIFY(!timer.isRunning());
        const int seen = ticks;
        QCoreApplication::processEvents();
        QCOMPARE(ticks, seen);
    }
};

QTEST_GUILESS_MAIN(TestFormTimer)
#include "tst_formtimer.moc"
