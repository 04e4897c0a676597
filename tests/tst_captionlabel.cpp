// Captions that must stand whole in their boxes: short ones as a plain label draws them, long
// ones smaller, on one line where the box has room for only one.
#include "places/acidrain_places.h"
#include "shared/core/captionlabel.h"
#include "shared/core/koreanui.h"
#include "shared/core/twips.h"

#include <QApplication>
#include <QtTest>

using namespace suite;
using Acidrain = suite::places::Acidrain;

class TestCaptionLabel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installKoreanUi(*qApp); }

    void longCaptionsAreDrawnSmallerUntilTheyFit_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("smaller");
        // Acid Rain's level label and hit count.
        QTest::newRow("1단계") << u"1단계"_qs << Acidrain::Label10 << 12.0 << true << false;
        QTest::newRow("마지막 단계") << u"마지막 단계"_qs << Acidrain::Label10 << 12.0 << true << true;
        QTest::newRow("two digits") << u"42"_qs << Acidrain::Label4 << 11.25 << true << false;
        QTest::newRow("five digits") << u"32767"_qs << Acidrain::Label4 << 11.25 << true << true;
        QTest::newRow("empty") << QString() << QRect(0, 0, 100, 100) << 12.0 << false << false;
    }

    void longCaptionsAreDrawnSmallerUntilTheyFit()
    {
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, smaller);
        QWidget window;
        CaptionLabel label(caption, &window);
        label.setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        label.setFont(screenFont(QStringLiteral("굴림"), points, bold));
        label.setAlignment(Qt::AlignCenter);
        label.setWordWrap(true);
        QVERIFY(label.captionFits());
        QCOMPARE(label.fittedFont().pointSizeF() < label.font().pointSizeF(), smaller);
        // Legible still: never below six tenths of its own size.
        QVERIFY(label.fittedFont().pointSizeF() >= 0.6 * points - 0.01);
        // Drawn smaller, the caption is one line: none of it falls below the box.
        if (smaller) {
            const QFontMetrics metrics(label.fittedFont());
            QVERIFY(metrics.horizontalAdvance(caption) <= label.width());
        }
    }

    void changingTheCaptionFitsItAfresh()
    {
        QWidget window;
        CaptionLabel label(u"마지막 단계"_qs, &window);
        label.setGeometry(twipsRect(Acidrain::Label10));
        label.setFont(screenFont(QStringLiteral("굴림"), 12, true));
        label.setWordWrap(true);
        QVERIFY(label.fittedFont().pointSizeF() < 12);
        label.setText(u"2단계"_qs);
        QCOMPARE(label.fittedFont(), label.font());
    }

    void captionsAreNeverMarkup()
    {
        QWidget window;
        CaptionLabel label(QStringLiteral("<h1>AM</h1>"), &window);
        label.resize(400, 40);
        QCOMPARE(label.textFormat(), Qt::PlainText);
        // As plain text the tags are part of the caption and make it wider than the word alone.
        QVERIFY(label.sizeHint().width() > QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("AM")) * 3);
    }
};

QTEST_MAIN(TestCaptionLabel)
#include "tst_captionlabel.moc"
