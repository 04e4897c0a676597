/*
 * Sets lines of words in a box using integer font metrics. layOut computes the baselines and the
 * inked rectangle for one font; fitText calls it over candidate words and sizes and keeps the
 * first result whose ink lies wholly inside the box.
 */
#include "tools/art/textfit.h"

#include "tools/art/fonts.h"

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
    // Two lines with a spacing of 16, an ascent of 12 and a descent of 4 give a block of 16 + 12 +
    // 4 = 32.
    const int block = int(out.lines.size() - 1) * m.lineSpacing() + m.ascent() + m.descent();
    int top = box.top();
    // Centring rounds the spare space so the larger half lies above: a 33 px block in a 40 px box
    // starts 4 px down and leaves 3 below.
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

FittedText fitText(const TextStyle &wanted, const QRect &box)
{
    auto attempt = [&](const QString &words, int size) {
        const TextLayout layout = layOut(words, font(wanted.family, size, wanted.bold, wanted.italic),
                                         wanted.align, box);
        return FittedText{layout, box.contains(layout.ink),
                          size != wanted.pixelSize || words != wanted.candidates.constFirst()};
    };
    for (const QString &words : wanted.candidates)
        for (int size = wanted.pixelSize; size >= wanted.minPixelSize; --size)
            if (FittedText f = attempt(words, size); f.fits)
                return f;
    for (int size = std::min(wanted.minPixelSize, wanted.pixelSize) - 1; size >= SmallestPixelSize; --size)
        for (const QString &words : wanted.candidates)
            if (FittedText f = attempt(words, size); f.fits)
                return f;
    return attempt(wanted.candidates.constLast(), SmallestPixelSize);
}

}  // namespace suite::art
