#pragma once
// Sets words in a box: the largest size, down to the comfortable least, at which every
// stroke lies inside the box; then the stand-ins; never a clipped word.
#include "tools/art/picture.h"

#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>

namespace suite::art {

struct TextLayout {
    QFont font;
    QStringList lines;
    QList<QPoint> baselines;  // where each line starts, on its baseline
    QRect ink;                // what the strokes cover
};

// Lines split at '\n', stacked and aligned in the box as `align` says.
TextLayout layOut(const QString &words, const QFont &font, Qt::Alignment align, const QRect &box);

struct FittedText {
    TextLayout layout;
    bool fits = false;    // every stroke inside the box
    bool shrunk = false;  // smaller than asked, or a stand-in for the words
};

FittedText fitText(const TextStyle &wanted, const QRect &box);

}  // namespace suite::art
