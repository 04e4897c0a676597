// The font names the screens use stand for the Nanum fonts in every locale: a Korean one, where
// fontconfig names them 나눔고딕 and 나눔명조, and any other. Compared by the glyphs drawn, not by
// a name.
#include "shared/core/koreanui.h"

#include <QApplication>
#include <QPainterPath>
#include <QRawFont>
#include <QtTest>

using namespace suite;

class TestKoreanFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installKoreanUi(*qApp); }

    void namesDrawNanumGlyphs_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("file");
        const QString nanum = QStringLiteral("/usr/share/fonts/truetype/nanum/");
        QTest::newRow("굴림") << "굴림" << nanum + "NanumGothic.ttf";
        QTest::newRow("돋움") << "돋움" << nanum + "NanumGothic.ttf";
        QTest::newRow("바탕체") << "바탕체" << nanum + "NanumMyeongjo.ttf";
    }

    void namesDrawNanumGlyphs()
    {
        QFETCH(QString, family);
        QFETCH(QString, file);
        const QRawFont nanum(file, 24);
        QVERIFY2(nanum.isValid(), qPrintable(file + QStringLiteral(" is missing (fonts-nanum)")));
        QFont screen = screenFont(family, 18);
        screen.setPixelSize(24);
        const QRawFont used = QRawFont::fromFont(screen, QFontDatabase::Korean);
        QVERIFY(used.isValid());
        const QString text = QStringLiteral("한글 타자 연습");
        const QList<quint32> glyphs = nanum.glyphIndexesForString(text);
        QCOMPARE(used.glyphIndexesForString(text), glyphs);
        for (quint32 glyph : glyphs)
            QVERIFY2(used.pathForGlyph(glyph) == nanum.pathForGlyph(glyph),
                     qPrintable(QStringLiteral("%1 is drawn in %2").arg(family, used.familyName())));
    }
};

QTEST_MAIN(TestKoreanFonts)
#include "tst_koreanfonts.moc"
