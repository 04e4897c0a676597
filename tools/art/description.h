#pragma once
// Reads picture descriptions (JSON) into pictures; data/pictures/README.md tells the format.
#include "picture.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace suite::art {

struct Description {
    QList<Picture> pictures;
    QString error;  // empty when the description was read whole
};

// `theme` holds colours and styles shared by many descriptions; it may be empty.
Description parseDescription(const QByteArray &json, const QByteArray &theme = {});

// Reads a file and the theme file it names ("theme", relative to the file).
Description loadDescription(const QString &path);

}  // namespace suite::art
