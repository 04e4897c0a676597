#pragma once
// The place tables of a description written as a C++ header, so the screens and their tests
// read each control's place by name from the description the pictures are drawn from.
#include "tools/art/description.h"

#include <QString>

namespace suite::art {

// The struct of a screen's places: "kairel-main" gives KairelMain.
QString placeTableName(const QString &screen);

// A header holding, in namespace suite::places, a struct a screen and in it a constexpr QRect a
// control, in twips; `source` names the description in its first line.
QString placesHeader(const QList<PlaceTable> &tables, const QString &source);

}  // namespace suite::art
