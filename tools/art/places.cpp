/*
 * Turns a description's place tables into the text of a C++ header. Each screen becomes a struct
 * named by placeTableName, inside namespace suite::places, and each of its controls becomes a
 * constexpr QRect of that struct.
 */
#include "tools/art/places.h"

#include <QStringList>

namespace suite::art {

QString placeTableName(const QString &screen)
{
    QString name;
    // Skipping empty parts means "a--b" or a trailing dash adds no word, so first(1) never meets
    // an empty string. "kairel-main" gives "Kairel" + "Main".
    for (const QString &word : screen.split(u'-', Qt::SkipEmptyParts))
        name += word.first(1).toUpper() + word.sliced(1);
    return name;
}

QString placesHeader(const QList<PlaceTable> &tables, const QString &source)
{
    QString out = QStringLiteral("// Written by suite_artgen from %1: where each control of its screens lies, in twips.\n"
                                 "// The description is the one source of these places; change them there.\n"
                                 "#pragma once\n#include <QRect>\n\nnamespace suite::places {\n")
                      .arg(source);
    for (const PlaceTable &table : tables) {
        out += QStringLiteral("\n// The screen drawn as \"%1\".\nstruct %2 {\n").arg(table.screen, placeTableName(table.screen));
        // Controls come out in the order table.places yields them, and each control's name is
        // written as the C++ member name unchanged.
        for (const auto &[control, r] : table.places)
            out += QStringLiteral("    static constexpr QRect %1{%2, %3, %4, %5};\n")
                       .arg(control)
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(r.height());
        out += QStringLiteral("};\n");
    }
    out += QStringLiteral("\n}  // namespace suite::places\n");
    return out;
}

}  // namespace suite::art
