#include "tools/art/keyboard.h"

#include "tools/art/fonts.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace suite::art {

namespace {

struct Key {
    QString label;  // empty: a modifier, drawn blank
    double units = 1;
};

// Rows of 15 units, as on a standard 103-key Korean board.
const std::vector<std::vector<Key>> &rows()
{
    static const std::vector<std::vector<Key>> layout = [] {
        auto letters = [](const QString &labels, std::vector<Key> row) {
            for (const QChar c : labels)
                row.push_back({QString(c), 1});
            return row;
        };
        std::vector<std::vector<Key>> r;
        r.push_back(letters(QStringLiteral("`1234567890-="), {}));
        r.back().push_back({{}, 2});
        r.push_back(letters(QStringLiteral("ㅂㅈㄷㄱㅅㅛㅕㅑㅐㅔ[]"), {{{}, 1.5}}));
        r.back().push_back({{}, 1.5});
        r.push_back(letters(QStringLiteral("ㅁㄴㅇㄹㅎㅗㅓㅏㅣ;'"), {{{}, 1.75}}));
        r.back().push_back({{}, 2.25});
        r.push_back(letters(QStringLiteral("ㅋㅌㅊㅍㅠㅜㅡ,./"), {{{}, 2.25}}));
        r.back().push_back({{}, 2.75});
        r.push_back({{{}, 1.25}, {{}, 1.25}, {{}, 1.25}, {QStringLiteral(" "), 6.25},
                     {{}, 1.25}, {{}, 1.25}, {{}, 1.25}, {{}, 1.25}});
        return r;
    }();
    return layout;
}

}  // namespace

void drawKeyboard(QPainter &painter, const Item &keyboard)
{
    const QRectF body(keyboard.rect);
    const double inset = std::max(3.0, body.width() / 60);
    painter.setPen(keyboard.outline.isValid() ? QPen(keyboard.outline, keyboard.lineWidth) : Qt::NoPen);
    painter.setBrush(keyboard.fill.isNone() ? QBrush(Qt::NoBrush) : QBrush(keyboard.fill.top));
    painter.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), keyboard.radius, keyboard.radius);

    const QRectF keys = body.adjusted(inset, inset, -inset, -inset);
    const double unit = keys.width() / 15, height = keys.height() / double(rows().size());
    const double gap = std::max(1.0, unit * 0.12), round = std::max(1.5, unit * 0.18);
    const int labelSize = int(height * 0.6);
    painter.setFont(font(keyboard.text.family, std::max(labelSize, 1), keyboard.text.bold, false));
    const QColor plain = keyboard.face.isValid() ? keyboard.face : QColor(Qt::white);
    const QColor edge = plain.darker(125);

    double y = keys.top();
    for (const auto &row : rows()) {
        double x = keys.left();
        for (const Key &key : row) {
            const QRectF cap = QRectF(x, y, key.units * unit, height).adjusted(gap / 2, gap / 2, -gap / 2, -gap / 2);
            const bool marked = !key.label.isEmpty() && keyboard.marked.contains(key.label);
            const QColor face = marked && keyboard.accent.isValid() ? keyboard.accent : plain;
            painter.setPen(Qt::NoPen);
            painter.setBrush(marked ? face.darker(125) : edge);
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
