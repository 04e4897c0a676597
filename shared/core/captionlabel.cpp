#include "shared/core/captionlabel.h"

#include <QPainter>

namespace suite {
namespace {

// Below this share of its own size a caption would no longer be easy to read: it is drawn at
// this size and may then be cut.
constexpr double SmallestScale = 0.6;

}  // namespace

CaptionLabel::CaptionLabel(QWidget* parent) : CaptionLabel(QString(), parent) {}

CaptionLabel::CaptionLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

int CaptionLabel::drawFlags() const { return int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0); }

// A caption fits when it stands on one line within the box's width, or, wrapped, within the
// box. A box a little lower than one line of its font still shows that line whole, as the
// layouts have always had it.
bool CaptionLabel::fitsWith(const QFont& font) const
{
    if (text().isEmpty())
        return true;
    const QFontMetrics metrics(font);
    const QRect box = contentsRect();
    if (!text().contains(u'\n') && metrics.horizontalAdvance(text()) <= box.width())
        return true;
    const QRect needed = metrics.boundingRect(box, drawFlags(), text());
    return needed.width() <= box.width() && needed.height() <= std::max(box.height(), metrics.height());
}

QFont CaptionLabel::fittedFont() const
{
    if (fittedFor_ == text() && fittedBase_ == font() && fittedSize_ == size())
        return fittedFont_;
    fittedFor_ = text();
    fittedBase_ = font();
    fittedSize_ = size();
    fittedFont_ = font();
    if (text().isEmpty() || fitsWith(fittedFont_))
        return fittedFont_;
    // Smaller by steps of about 5 % until it fits.
    const double own = font().pointSizeF() > 0 ? font().pointSizeF() : font().pixelSize();
    const bool inPoints = font().pointSizeF() > 0;
    for (double scale = 0.95; scale >= SmallestScale - 1e-9; scale -= 0.05) {
        QFont smaller = font();
        if (inPoints)
            smaller.setPointSizeF(own * scale);
        else
            smaller.setPixelSize(std::max(1, int(own * scale)));
        fittedFont_ = smaller;
        if (fitsWith(smaller))
            break;
    }
    return fittedFont_;
}

bool CaptionLabel::captionFits() const { return fitsWith(fittedFont()); }

void CaptionLabel::paintEvent(QPaintEvent* event)
{
    const QFont fitted = fittedFont();
    if (fitted == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(fitted);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), drawFlags(), text());
}

}  // namespace suite
