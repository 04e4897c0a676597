// Form timers: an interval of 0 never ticks, a disabled timer never ticks.
#include "formtimer.h"

#include <QSignalSpy>
#include <QtTest>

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
        QTest::qWait(80);
        QCOMPARE(spy.count() > 0, ticks);
    }

    void disablingStopsTicks()
    {
        FormTimer timer(nullptr, 5, true);
        QSignalSpy spy(&timer, &FormTimer::tick);
        QTRY_VERIFY(spy.count() > 0);
        timer.setEnabled(false);
        const int seen = spy.count();
        QTest::qWait(40);
        QCOMPARE(spy.count(), seen);
    }
};

QTEST_GUILESS_MAIN(TestFormTimer)
#include "tst_formtimer.moc"
