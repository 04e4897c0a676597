#pragma once
// A picture as drawn: what the descriptions under data/pictures/ are read into.
#include <QColor>
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace suite::art {

// A solid colour, or a vertical gradient from top to bottom; no colour: nothing drawn.
struct Fill {
    QColor top;
    QColor bottom;
    bool isNone() const { return !top.isValid(); }
};

struct TextStyle {
    QStringList candidates;  // the words, then shorter stand-ins for a box too small
    QString family;
    int pixelSize = 13;
    int minPixelSize = 10;   // smaller than this is no longer comfortable to read
    bool bold = false;
    bool italic = false;
    QColor color;
    Qt::Alignment align = Qt::AlignCenter;
};

enum class Kind { Rect, Ellipse, Line, Polygon, Group, Text, Keyboard };

struct Item {
    Kind kind = Kind::Rect;
    QString id;
    QRect rect;
    QList<QPoint> points;
    Fill fill;
    QColor outline;
    qreal lineWidth = 1;
    int radius = 0;
    QColor shadow;       // a soft drop shadow below and right
    QMargins pad;        // a text's background reaches this far beyond its box
    TextStyle text;       // a text's words, a group's title, a keyboard's key labels
    QColor face;         // keyboard: the keys
    QColor accent;       // keyboard: the marked keys
    QString marked;      // keyboard: labels of the keys drawn in the accent
    QString markedKeys;  // keyboard: the Latin characters of more keys drawn in the accent
    QString layout;      // keyboard: the Hangul layout's id ("2", "3f", "39") its keys are labelled by
    QColor finalFace;    // keyboard: the keys of final consonants (종성), on a three-set layout
};

struct Picture {
    QString name;
    QSize canvas;
    Fill background;
    QList<Item> items;
    QRect crop;          // a variant keeps only this part of its canvas
};

}  // namespace suite::art
