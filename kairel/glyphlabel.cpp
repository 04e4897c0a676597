/*
 * Draws a label's text from one cached picture per character over a copied backdrop, repainting
 * only where characters changed or moved. setText lays the new text out, compares the placed
 * characters with the old ones index by index and asks for a repaint of the boxes that differ.
 * paintEvent fills the dirty rectangle with the window colour, draws the backdrop under it, then
 * each placed character whose box meets it. Font measures, advances and pictures stay cached until
 * a font or palette change drops them and the whole label is laid out again.
 */
#include "kairel/glyphlabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace suite::kairel {

// Widget coordinates are scaled by the picture's ratio: at 2, the rectangle (10, 5, 20 × 8) copies
// picture pixels (20, 10, 40 × 16), clipped to the picture; the copy keeps the ratio so it draws
// at widget size.
QPixmap pictureUnder(const QPixmap& picture, const QRect& rect)
{
    const qreal ratio = picture.devicePixelRatio();
    QPixmap part = picture.copy(QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toAlignedRect()
                                    & picture.rect());
    part.setDevicePixelRatio(ratio);
    return part;
}

namespace {

// To assistive technology the label is static text whose name is what it shows.
class GlyphLabelAccessible : public QAccessibleWidget {
public:
    explicit GlyphLabelAccessible(GlyphLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        // Only an empty accessible name falls back to the shown text.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const GlyphLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* glyphLabelFactory(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<GlyphLabel*>(object))
        return new GlyphLabelAccessible(label);
    return nullptr;
}

}  // namespace

GlyphLabel::GlyphLabel(QWidget* parent) : QWidget(parent)
{
    // The static is initialised once, by the first label built, so the factory is installed once
    // per process however many labels exist.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(glyphLabelFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_OpaquePaintEvent);
    measure();
}

void GlyphLabel::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    Layout next = layOut(text);
    const QList<Placed>& placed = next.placed;
    QRegion changed;
    // Placements are compared by index: with digits of equal advance, "12:59" to "13:00" differs
    // at indices 1, 3 and 4, and only those old and new boxes are repainted; a character present
    // on one side only adds its own box.
    for (qsizetype i = 0; i < std::max(placed.size(), placed_.size()); ++i) {
        const bool inOld = i < placed_.size(), inNew = i < placed.size();
        if (inOld && inNew && placed_[i] == placed[i])
            continue;
        if (inOld)
            changed += glyphRect(placed_[i]);
        if (inNew)
            changed += glyphRect(placed[i]);
    }
    lines_ = std::move(next.lines);
    placed_ = std::move(next.placed);
    changed_ = changed & rect();
    if (!changed_.isEmpty())
        update(changed_);
}

void GlyphLabel::setBackdrop(const QPixmap& backdrop)
{
    backdrop_ = backdrop;
    update();
}

// Breaks the text at spaces where a line would be wider than the label, and centres the lines
// both ways, each character on whole pixels.
GlyphLabel::Layout GlyphLabel::layOut(const QString& text) const
{
    const auto widthOf = [&](const QString& s) {
        qreal w = 0;
        for (const QChar c : s)
            w += advance(c);
        return w;
    };
    QStringList lines;
    // Runs of spaces count as one, and a word wider than the label still takes a whole line
    // unbroken; an empty text gives no lines and places nothing.
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && widthOf(lines.last() + u' ' + word) <= width())
            lines.last() += u' ' + word;
        else
            lines << word;
    }
    Layout layout{lines, {}};
    const qreal top = (height() - lines.size() * lineSpacing_) / 2;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Only each character's drawn position is rounded; x keeps the exact sum, so rounding
        // errors do not add up along a line.
        const qreal baseline = std::round(top + i * lineSpacing_ + ascent_);
        qreal x = (width() - widthOf(lines[i])) / 2;
        for (const QChar c : lines[i]) {
            if (c != u' ')
                layout.placed.push_back({c, QPointF(std::round(x), baseline)});
            x += advance(c);
        }
    }
    return layout;
}

// The character's picture: its advance and some room on either side for the parts of a glyph
// that reach past it.
QRect GlyphLabel::glyphRect(const Placed& placed) const
{
    // With a font height of 15, pad is 4, and the box is 8 pixels wider than the rounded-up
    // advance and 16 pixels tall, starting the rounded-up ascent above the baseline.
    const int pad = int(std::ceil(height_ / 4));
    return QRect(int(placed.at.x()) - pad, int(placed.at.y() - std::ceil(ascent_)),
                 int(std::ceil(advance(placed.c))) + 2 * pad, int(std::ceil(height_)) + 1);
}

qreal GlyphLabel::advance(QChar c) const
{
    auto it = advances_.find(c);
    if (it == advances_.end())
        it = advances_.insert(c, QFontMetricsF(font()).horizontalAdvance(c));
    return *it;
}

void GlyphLabel::measure()
{
    const QFontMetricsF metrics(font());
    ascent_ = metrics.ascent();
    height_ = metrics.height();
    lineSpacing_ = metrics.lineSpacing();
    advances_.clear();
    glyphs_.clear();
}

const QImage& GlyphLabel::glyph(QChar c)
{
    auto it = glyphs_.find(c);
    if (it != glyphs_.end())
        return *it;
    const QRect box = glyphRect({c, QPointF(0, 0)});
    const qreal ratio = devicePixelRatioF();
    QImage image(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font());
    // The pen colour is baked into the cached picture, which is why a palette change clears the
    // cache through measure().
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QPointF(-box.left(), -box.top()), QString(c));
    painter.end();
    return *glyphs_.insert(c, image);
}

void GlyphLabel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, palette().color(QPalette::Window));
    if (!backdrop_.isNull()) {
        // The source rectangle counts the backdrop's own pixels.
        const qreal ratio = backdrop_.devicePixelRatio();
        painter.drawPixmap(QRectF(dirty), backdrop_,
                           QRectF(QPointF(dirty.topLeft()) * ratio, QSizeF(dirty.size()) * ratio));
    }
    for (const Placed& p : placed_) {
        const QRect box = glyphRect(p);
        // Characters outside the dirty rectangle are skipped, and their pictures are not even
        // built.
        if (box.intersects(dirty))
            painter.drawImage(box.topLeft(), glyph(p.c));
    }
}

void GlyphLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        measure();
        relayOut();
    }
    QWidget::changeEvent(event);
}

void GlyphLabel::resizeEvent(QResizeEvent* event)
{
    relayOut();
    QWidget::resizeEvent(event);
}

void GlyphLabel::relayOut()
{
    Layout layout = layOut(text_);
    lines_ = std::move(layout.lines);
    placed_ = std::move(layout.placed);
    // Everything may have moved, so the whole label counts as changed.
    changed_ = rect();
    update();
}

}  // namespace suite::kairel
