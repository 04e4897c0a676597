#include "textfit.h"

#include "fonts.h"

#include <QFontMetrics>
#include <algorithm>

namespace suite::art {

namespace {

// Below this no stand-in is tried any more: the box is simply too small.
constexpr int SmallestPixelSize = 6;

}  // namespace

TextLayout layOut(const QString &words, const QFont &font, Qt::Alignment align, const QRect &box)
{
    TextLayout out;
    out.font = font;
    out.lines = words.split(QLatin1Char('\n'));
    const QFontMetrics m(font);
    const int block = int(out.lines.size() - 1) * m.lineSpacing() + m.ascent() + m.descent();
    int top = box.top();
    if (align & Qt::AlignBottom)
        top = box.top() + box.height() - block;
    else if (!(align & Qt::AlignTop))
        top = box.top() + (box.height() - block + 1) / 2;
    for (int i = 0; i < out.lines.size(); ++i) {
        const QString &line = out.lines.at(i);
        const int advance = m.horizontalAdvance(line);
        int x = box.left();
        if (align & Qt::AlignRight)
            x = box.left() + box.width() - advance;
        else if (!(align & Qt::AlignLeft))
            x = box.left() + (box.width() - advance) / 2;
        const QPoint origin(x, top + m.ascent() + i * m.lineSpacing());
        out.baselines.append(origin);
        out.ink |= m.tightBoundingRect(line).translated(origin);
    }
    return out;
}

FittedText fitText(const TextSpec &spec, const QRect &box)
{
    auto attempt = [&](const QString &words, int size) {
        const TextLayout layout = layOut(words, font(spec.family, size, spec.bold, spec.italic),
                                         spec.align, box);
        return FittedText{layout, box.contains(layout.ink),
                          size != spec.pixelSize || words != spec.candidates.constFirst()};
    };
    for (const QString &words : spec.candidates)
        for (int size = spec.pixelSize; size >= spec.minPixelSize; --size)
            if (FittedText f = attempt(words, size); f.fits)
                return f;
    for (int size = std::min(spec.minPixelSize, spec.pixelSize) - 1; size >= SmallestPixelSize; --size)
        for (const QString &words : spec.candidates)
            if (FittedText f = attempt(words, size); f.fits)
                return f;
    return attempt(spec.candidates.constLast(), SmallestPixelSize);
}

}  // namespace suite::art
