/*
 * Draws a keyboard item: a rounded case, then rows of keycaps in units of a fifteenth of the inner
 * width, labelled from the item's layout. rows() builds the key list, and drawKeyboard() sizes and
 * paints it. Keys picked by label or by Latin character are marked and take the accent colour.
 */
#include "tools/art/keyboard.h"

#include "tools/art/fonts.h"

#include "shared/core/hangul/layoutkeys.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace suite::art {

namespace {

struct Key {
    QString label;  // empty: a modifier, drawn blank
    double units = 1;
    char latin = 0;  // the Latin character of a printable key
    bool final = false;  // a three-set layout's final consonant
};

// Rows of 15 units, as on a standard 103-key Korean board; the printable keys are labelled with
// what they type on the layout (its jamo, or the symbol of a key that types no jamo).
std::vector<std::vector<Key>> rows(suite::KeyboardLayout layout)
{
    // Adds one key per character of the row, skipping '\\'. Each key is labelled with the jamo the
    // layout types there and flagged when that jamo is a final consonant.
    const auto printable = [layout](int row, std::vector<Key> keys) {
        for (const char c : suite::keyboardRows()[size_t(row)]) {
            if (c == '\\')
                continue;  // the wide key at the row's end, drawn blank
            const suite::LayoutKey typed = suite::layoutKey(layout, c);
            keys.push_back({typed.jamo, 1, c, typed.role == suite::JamoRole::Final});
        }
        return keys;
    };
    std::vector<std::vector<Key>> r;
    r.push_back(printable(0, {}));
    // Blank keys of fixed width open and close each printable row.
    r.back().push_back({{}, 2});
    r.push_back(printable(1, {{{}, 1.5}}));
    r.back().push_back({{}, 1.5});
    r.push_back(printable(2, {{{}, 1.75}}));
    r.back().push_back({{}, 2.25});
    r.push_back(printable(3, {{{}, 2.25}}));
    r.back().push_back({{}, 2.75});
    // 7 × 1.25 + 6.25 = 15 units. The space's label is " ", so it draws no text, but a space in
    // marked marks it.
    r.push_back({{{}, 1.25}, {{}, 1.25}, {{}, 1.25}, {QStringLiteral(" "), 6.25},
                 {{}, 1.25}, {{}, 1.25}, {{}, 1.25}, {{}, 1.25}});
    return r;
}

}  // namespace

void drawKeyboard(QPainter &painter, const Item &keyboard)
{
    const QRectF body(keyboard.rect);
    // E.g. a 600-pixel-wide keyboard gets a 10-pixel inset; narrow ones keep 3.
    const double inset = std::max(3.0, body.width() / 60);
    painter.setPen(keyboard.outline.isValid() ? QPen(keyboard.outline, keyboard.lineWidth) : Qt::NoPen);
    painter.setBrush(keyboard.fill.isNone() ? QBrush(Qt::NoBrush) : QBrush(keyboard.fill.top));
    // Inset by half a pixel so a one-pixel outline lies inside the rect.
    painter.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), keyboard.radius, keyboard.radius);

    const auto layoutRows = rows(suite::keyboardLayoutFromId(keyboard.layout));
    const QRectF keys = body.adjusted(inset, inset, -inset, -inset);
    // One unit is a fifteenth of the inner width, and each row takes an equal share of the height.
    const double unit = keys.width() / 15, height = keys.height() / double(layoutRows.size());
    const double gap = std::max(1.0, unit * 0.12), round = std::max(1.5, unit * 0.18);
    // Labels are drawn only at 7 pixels or more, so rows under about 11.7 pixels tall show blank
    // caps.
    const int labelSize = int(height * 0.6);
    painter.setFont(font(keyboard.text.family, std::max(labelSize, 1), keyboard.text.bold, false));
    const QColor plain = keyboard.face.isValid() ? keyboard.face : QColor(Qt::white);
    const QColor edge = plain.darker(125);

    double y = keys.top();
    for (const auto &row : layoutRows) {
        double x = keys.left();
        for (const Key &key : row) {
            const QRectF cap = QRectF(x, y, key.units * unit, height).adjusted(gap / 2, gap / 2, -gap / 2, -gap / 2);
            const bool marked = (!key.label.isEmpty() && keyboard.marked.contains(key.label))
                                || (key.latin != 0 && keyboard.markedKeys.contains(QLatin1Char(key.latin)));
            const QColor own = key.final && keyboard.finalFace.isValid() ? keyboard.finalFace : plain;
            const QColor face = marked && keyboard.accent.isValid() ? keyboard.accent : own;
            painter.setPen(Qt::NoPen);
            painter.setBrush(marked ? face.darker(125) : edge);
            // A darker copy one pixel lower shows under the cap as its edge; marked keys use a
            // darker shade of their own face.
            painter.drawRoundedRect(cap.translated(0, 1), round, round);
            painter.setBrush(face);
            painter.drawRoundedRect(cap, round, round);
            if (labelSize >= 7 && !key.label.trimmed().isEmpty()) {
                painter.setPen(marked ? QColor(Qt::white) : keyboard.text.color);
                painter.drawText(cap, Qt::AlignCenter, key.label);
            }
            x += key.units * unit;
        }
        y += height;
    }
}

}  // namespace suite::art
