#pragma once
// Labels over a screen's picture, and the counters their captions show.
#include <QFont>
#include <QLabel>

namespace suite::tavomi {

// A form's label: transparent over the picture, its caption at the top left and wrapped within
// its width, placed in twips. Captions are plain text (typed words and list items are shown as
// they are, never read as markup), and one too long for its box is drawn smaller, never cut.
QLabel* newLabel(QWidget* parent, const QRect& twips, const QString& caption, const QFont& font);

// Rewrites a caption only when it changes, so refresh loops repaint nothing while nothing moves.
void setCaption(QLabel* label, const QString& text);

// Counters live in captions as decimal text: read the number, write the result back.
int captionNumber(const QLabel* label);
void countUp(QLabel* label);

}  // namespace suite::tavomi
