// Labels over a screen's picture, and the counters their captions show.
#include "tavomi/screen/captions.h"

#include "shared/core/captionlabel.h"
#include "shared/core/twips.h"

namespace suite::tavomi {

QLabel* newLabel(QWidget* parent, const QRect& twips, const QString& caption, const QFont& font)
{
    auto* label = new CaptionLabel(caption, parent);
    // The rectangle is given in twips and turned into the label's pixel geometry by twipsRect.
    label->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

void setCaption(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

// Blanks around the digits are ignored, so " 12 " reads 12; text that is no integer, such as an
// empty caption, reads 0.
int captionNumber(const QLabel* label) { return label->text().trimmed().toInt(); }

// Always rewrites the caption: "9" becomes "10", and an empty caption becomes "1".
void countUp(QLabel* label) { label->setText(QString::number(captionNumber(label) + 1)); }

}  // namespace suite::tavomi
