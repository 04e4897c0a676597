// The clock text of the Korean 12-hour clock, and how the set button reads typed numbers.
#include "alarmentry.h"
#include "clocktext.h"

#include <QtTest>

using namespace suite::kairel;

class TestKairelClock : public QObject {
    Q_OBJECT

private slots:
    void clockText_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("midnight") << QTime(0, 0, 0) << QStringLiteral("오전 12:00:00");
        QTest::newRow("just after midnight") << QTime(0, 5, 1) << QStringLiteral("오전 12:05:01");
        QTest::newRow("single-digit morning") << QTime(9, 3, 7) << QStringLiteral("오전 9:03:07");
        QTest::newRow("before noon") << QTime(11, 59, 59) << QStringLiteral("오전 11:59:59");
        QTest::newRow("noon") << QTime(12, 0, 0) << QStringLiteral("오후 12:00:00");
        QTest::newRow("afternoon") << QTime(15, 7, 45) << QStringLiteral("오후 3:07:45");
        QTest::newRow("evening two digits") << QTime(22, 30, 1) << QStringLiteral("오후 10:30:01");
        QTest::newRow("last second") << QTime(23, 59, 59) << QStringLiteral("오후 11:59:59");
    }

    void clockText()
    {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(koreanClockText(time), text);
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("integer") << QStringLiteral("7") << 7.0;
        QTest::newRow("leading zero") << QStringLiteral("05") << 5.0;
        QTest::newRow("decimal") << QStringLiteral("12.5") << 12.5;
        QTest::newRow("point first") << QStringLiteral(".5") << 0.5;
        QTest::newRow("negative") << QStringLiteral("-3") << -3.0;
        QTest::newRow("blanks anywhere") << QStringLiteral(" 1 2 ") << 12.0;
        QTest::newRow("stops at a letter") << QStringLiteral("3시") << 3.0;
        QTest::newRow("not a number") << QStringLiteral("세시") << 0.0;
        QTest::newRow("exponent") << QStringLiteral("1e2") << 100.0;
        QTest::newRow("exponent without digits") << QStringLiteral("3e") << 3.0;
        QTest::newRow("second point ends it") << QStringLiteral("1.2.3") << 1.2;
    }

    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        QCOMPARE(suite::kairel::leadingNumber(text), number);
    }
};

QTEST_MAIN(TestKairelClock)
#include "tst_kairel_clock.moc"
