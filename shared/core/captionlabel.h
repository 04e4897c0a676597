#pragma once
#include <QLabel>

namespace suite {

// A label whose caption always stands whole: a caption too long for the label's box at its own
// font (a five-digit count, "마지막 단계", a long alarm line) is drawn smaller until it fits,
// on one line where the label has room for only one, rather than being wrapped and cut. Short
// captions look exactly as in a plain label. Captions are plain text.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLabel(QWidget* parent = nullptr);
    CaptionLabel(const QString& text, QWidget* parent);

    // The font the caption is drawn with now: the label's own, or a smaller one when it must.
    QFont fittedFont() const;
    // True when the caption, drawn with fittedFont(), lies within the label's box.
    bool captionFits() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool fitsWith(const QFont& font) const;
    int drawFlags() const;

    mutable QString fittedFor_;  // the caption, font and size fittedFont_ was worked out for
    mutable QFont fittedBase_;
    mutable QSize fittedSize_;
    mutable QFont fittedFont_;
};

}  // namespace suite
