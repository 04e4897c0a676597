#pragma once
#include <QChar>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace suite::kairel {

// A centred, word-wrapped label for text that changes a little at a time, like a clock's. Each
// character is drawn once into a small picture and kept; a new text repaints only the
// characters that changed or moved. The label paints its own background, a copy of what lies
// beneath it, so nothing under it is painted again every second.
// The part of a picture under a rectangle of its widget, at the picture's own pixel ratio (a
// sharp copy on a screen at 200 % holds four pixels for each of the widget's).
QPixmap pictureUnder(const QPixmap& picture, const QRect& rect);

// To assistive technology it is static text named with what it shows.
class GlyphLabel : public QWidget {
    Q_OBJECT
public:
    explicit GlyphLabel(QWidget* parent);

    void setText(const QString& text);
    QString text() const { return text_; }
    // What lies under the label, from its top left corner; the window colour where it ends. It
    // may hold more pixels than the label (a sharp picture on a scaled screen): its own ratio
    // says how many.
    void setBackdrop(const QPixmap& backdrop);

    QStringList lines() const { return lines_; }      // the text as it is broken into lines
    QRegion lastChange() const { return changed_; }  // what the last setText repainted

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Placed {
        QChar c;
        QPointF at;  // the left end of its baseline
        bool operator==(const Placed&) const = default;
    };
    struct Layout {
        QStringList lines;
        QList<Placed> placed;  // spaces take room but are not placed
    };
    Layout layOut(const QString& text) const;
    QRect glyphRect(const Placed& placed) const;
    qreal advance(QChar c) const;
    const QImage& glyph(QChar c);
    void measure();  // takes the font's measures, forgetting every character drawn before
    void relayOut();

    QString text_;
    QStringList lines_;
    QList<Placed> placed_;
    QRegion changed_;
    qreal ascent_ = 0, height_ = 0, lineSpacing_ = 0;
    mutable QHash<QChar, qreal> advances_;
    QHash<QChar, QImage> glyphs_;
    QPixmap backdrop_;
};

}  // namespace suite::kairel
