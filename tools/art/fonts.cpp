/*
 * Maps font names in the descriptions to the families the pictures are drawn with, converts point
 * sizes to pixels and builds the QFont the drawing code uses.
 */
#include "tools/art/fonts.h"

#include <QHash>
#include <cmath>

namespace suite::art {

// Trims the name, strips a trailing " Bold" in any case, then maps known aliases and leaves other
// names as given: "NanumGothic Bold" gives NanumGothic, bold.
Face faceFor(const QString &name)
{
    static const QHash<QString, QString> aliases = {
        {QStringLiteral("굴림"), QStringLiteral("NanumGothic")},
        {QStringLiteral("굴림체"), QStringLiteral("NanumGothic")},
        {QStringLiteral("돋움"), QStringLiteral("NanumGothic")},
        {QStringLiteral("돋움체"), QStringLiteral("NanumGothic")},
        {QStringLiteral("Gulim"), QStringLiteral("NanumGothic")},
        {QStringLiteral("Dotum"), QStringLiteral("NanumGothic")},
        {QStringLiteral("바탕"), QStringLiteral("NanumMyeongjo")},
        {QStringLiteral("바탕체"), QStringLiteral("NanumMyeongjo")},
        {QStringLiteral("Batang"), QStringLiteral("NanumMyeongjo")},
    };
    Face face;
    QString family = name.trimmed();
    const QString boldSuffix = QStringLiteral(" Bold");
    if (family.endsWith(boldSuffix, Qt::CaseInsensitive)) {
        family.chop(boldSuffix.size());
        face.bold = true;
    }
    face.family = aliases.value(family, family);
    return face;
}

int pixelsForPoints(double points)
{
    // E.g. 10 points give 13.33, rounded to 13; 12 points give exactly 16.
    return int(std::lround(points * 96.0 / 72.0));
}

QFont font(const QString &family, int pixelSize, bool bold, bool italic)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

}  // namespace suite::art
