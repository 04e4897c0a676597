#pragma once
// Reads picture descriptions (JSON) into pictures; data/pictures/README.md tells the format.
#include "tools/art/picture.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <utility>

namespace suite::art {

// Where the controls of one screen lie, in twips, by the names the screen gives them: the items
// marked with a "control", and the "places" of controls drawn nowhere, with "Picture", the whole
// picture in twips. A panel shown over a screen ("panelOf") adds its controls to that screen's
// table. A screen drawn nowhere has its table in the description's own "places".
struct PlaceTable {
    QString screen;  // the name of the screen's whole picture
    QList<std::pair<QString, QRect>> places;
};

struct Description {
    QList<Picture> pictures;
    QList<PlaceTable> places;  // one table a screen, in the order the screens come
    QString error;  // empty when the description was read whole
};

// `theme` holds colours and styles shared by many descriptions; it may be empty.
Description parseDescription(const QByteArray &json, const QByteArray &theme = {});

// Reads a file and the theme file it names ("theme", relative to the file).
Description loadDescription(const QString &path);

}  // namespace suite::art
