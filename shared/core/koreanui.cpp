/*
 * Makes the screens look and read Korean: the font names the layouts use are mapped to installed
 * Korean fonts, the application's default font becomes 굴림 at 9 points, and Qt's own texts are
 * translated when the qtbase Korean translation is found. screenFont builds a font from a family,
 * a point size and boldness.
 */
#include "shared/core/koreanui.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace suite {

void installKoreanUi(QApplication& app)
{
    QFont::insertSubstitutions(QStringLiteral("굴림"), {QStringLiteral("NanumGothic"), QStringLiteral("NanumBarunGothic")});
    QFont::insertSubstitutions(QStringLiteral("돋움"), {QStringLiteral("NanumGothic"), QStringLiteral("NanumBarunGothic")});
    QFont::insertSubstitutions(QStringLiteral("바탕체"), {QStringLiteral("NanumMyeongjo"), QStringLiteral("NanumGothic")});
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    app.setFont(screenFont(QStringLiteral("굴림"), 9));

    auto* translator = new QTranslator(&app);
    // The translator is a child of the application, so it lives as long as the application does;
    // when the file is not found, nothing is installed and Qt's texts stay as they are.
    if (translator->load(QLocale(QLocale::Korean), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

QFont screenFont(const QString& family, double pointSize, bool bold)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace suite
