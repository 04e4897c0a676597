// The number at the start of a typed box or a caption, as the whole suite reads it.
#include "shared/core/text/leadingnumber.h"

#include <QTest>

// Each row gives a text and the number expected from its start. A text with no digit before its
// first letter, or with no digit at all, gives 0.
class TestLeadingNumber : public QObject {
    Q_OBJECT

private slots:
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("integer") << QStringLiteral("7") << 7.0;
        QTest::newRow("leading zero") << QStringLiteral("05") << 5.0;
        QTest::newRow("decimal") << QStringLiteral("12.5") << 12.5;
        QTest::newRow("point first") << QStringLiteral(".5") << 0.5;
        QTest::newRow("point last") << QStringLiteral("5.") << 5.0;
        QTest::newRow("negative") << QStringLiteral("-3") << -3.0;
        QTest::newRow("plus sign") << QStringLiteral("+4") << 4.0;
        QTest::newRow("sign alone") << QStringLiteral("-") << 0.0;
        // Blanks, tabs and line ends are skipped anywhere in the number, so " 1 2 " reads as 12.
        QTest::newRow("blanks anywhere") << QStringLiteral(" 1 2 ") << 12.0;
        QTest::newRow("tabs and line ends") << QStringLiteral("\t1\n5") << 15.0;
        QTest::newRow("only blanks") << QStringLiteral("   ") << 0.0;
        QTest::newRow("stops at a letter") << QStringLiteral("3시") << 3.0;
        QTest::newRow("not a number") << QStringLiteral("세시") << 0.0;
        QTest::newRow("letters first") << QStringLiteral("abc12") << 0.0;
        QTest::newRow("exponent") << QStringLiteral("1e2") << 100.0;
        QTest::newRow("exponent with sign") << QStringLiteral("25E-1") << 2.5;
        // An e with no digits after it is no exponent, which leaves 3.
        QTest::newRow("exponent without digits") << QStringLiteral("3e") << 3.0;
        QTest::newRow("second point ends it") << QStringLiteral("1.2.3") << 1.2;
        // Only ASCII digits count, so full-width digits read as no number.
        QTest::newRow("full-width digits are no digits") << QStringLiteral("１２") << 0.0;
    }

    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        // QCOMPARE compares doubles fuzzily, so a decimal result such as 1.2 matches without being
        // bit-exact.
        QCOMPARE(suite::leadingNumber(text), number);
    }
};

// No application object is built, since leadingNumber runs without one here.
QTEST_APPLESS_MAIN(TestLeadingNumber)
#include "tst_leadingnumber.moc"
