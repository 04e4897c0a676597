/*
 * Paints a Picture into a QImage. A Painter fills the background, then sends each item by its kind
 * to a shape, line, polygon, group box, text or keyboard routine, adding font warnings and fit
 * errors to the Rendered result it shares with render. render sets the device pixel ratio before
 * painting, so every coordinate stays in picture pixels at any scale, and applies the crop
 * afterwards. A picture on the key colour is first drawn on a clear canvas, then each pixel is
 * snapped either to its shape's colour or to the key.
 */
#include "tools/art/renderer.h"

#include "tools/art/fonts.h"
#include "tools/art/keyboard.h"
#include "tools/art/textfit.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace suite::art {

namespace {

// No top colour draws nothing and a top colour alone is solid. Both colours make a gradient
// spanning exactly the given area, so each shape's gradient runs from its own top edge to its own
// bottom edge.
QBrush brushFor(const Fill &fill, const QRectF &area)
{
    if (fill.isNone())
        return Qt::NoBrush;
    if (!fill.bottom.isValid())
        return fill.top;
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, fill.top);
    g.setColorAt(1, fill.bottom);
    return g;
}

// The outline of a box or an ellipse, its stroke kept inside the box's pixels.
QPainterPath outlinePath(Kind kind, const QRectF &box, qreal radius, qreal inset)
{
    // Insetting by half the pen width keeps a centred stroke inside the box: a 2 px pen on a box
    // from 0 to 10 is stroked along 1 to 9, so its ink covers 0 to 10. The radius shrinks by the
    // same inset, never below 0, so the inner curve follows the outer corner.
    const QRectF r = box.adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    if (kind == Kind::Ellipse)
        path.addEllipse(r);
    else
        path.addRoundedRect(r, std::max<qreal>(0, radius - inset), std::max<qreal>(0, radius - inset));
    return path;
}

class Painter {
public:
    Painter(QImage &image, const Picture &picture, Rendered &out)
        : p_(&image), picture_(picture), out_(out)
    {
        p_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    }

    void background(bool transparent)
    {
        const QRectF all(QPointF(), QSizeF(picture_.canvas));
        // Only a transparent render leaves a background-less picture clear; otherwise the picture
        // is painted white.
        if (picture_.background.isNone() && transparent)
            return;
        p_.fillRect(all, picture_.background.isNone() ? QBrush(Qt::white) : brushFor(picture_.background, all));
    }

    void item(const Item &it)
    {
        // Any item carrying words is checked, so a missing family warns once for each such item,
        // not once per picture.
        if (!it.text.candidates.isEmpty() && !QFontDatabase::hasFamily(it.text.family))
            out_.warnings.append(QStringLiteral("%1: the font '%2' is not installed; another face stands in")
                                     .arg(picture_.name, it.text.family));
        switch (it.kind) {
        case Kind::Rect:
        case Kind::Ellipse: shape(it.kind, it, it.rect); break;
        case Kind::Line: line(it); break;
        case Kind::Polygon: polygon(it); break;
        case Kind::Group: group(it); break;
        case Kind::Text: text(it); break;
        case Kind::Keyboard: drawKeyboard(p_, it); break;
        }
    }

private:
    QPainter p_;
    const Picture &picture_;
    Rendered &out_;

    void shape(Kind kind, const Item &it, const QRect &box)
    {
        const QRectF area(box);
        if (it.shadow.isValid()) {
            // Two soft layers read as a shadow without a blur pass.
            for (int spread : {2, 1}) {
                QColor c = it.shadow;
                // Each layer is drawn at half the shadow's alpha and offset 2 px, then 1 px. The
                // fill drawn afterwards covers all of it except the rims showing below and to the
                // right.
                c.setAlphaF(c.alphaF() / 2);
                p_.fillPath(outlinePath(kind, area.translated(spread, spread), it.radius, 0), c);
            }
        }
        // The fill uses no inset, so it covers the whole box, and the stroke is drawn over it
        // afterwards.
        p_.fillPath(outlinePath(kind, area, it.radius, 0), brushFor(it.fill, area));
        if (it.outline.isValid() && it.lineWidth > 0)
            p_.strokePath(outlinePath(kind, area, it.radius, it.lineWidth / 2), QPen(it.outline, it.lineWidth));
    }

    void line(const Item &it)
    {
        // Without an outline colour the line takes the text colour, and the flat cap ends it
        // exactly at its end points.
        QPen pen(it.outline.isValid() ? it.outline : it.text.color, it.lineWidth);
        pen.setCapStyle(Qt::FlatCap);
        p_.setPen(pen);
        // Centred on pixels, so a one-pixel line stays one pixel wide.
        const qreal half = std::fmod(it.lineWidth, 2.0) == 1.0 ? 0.5 : 0.0;
        QPolygonF line;
        // A pen of odd width centred on whole coordinates would straddle two pixel rows. Shifting
        // it by half a pixel lands it on whole pixels; even widths already line up.
        for (const QPoint &pt : it.points)
            line << QPointF(pt) + QPointF(half, half);
        p_.drawPolyline(line);
    }

    void polygon(const Item &it)
    {
        QPolygonF shape;
        for (const QPoint &pt : it.points)
            shape << QPointF(pt);
        p_.setPen(it.outline.isValid() ? QPen(it.outline, it.lineWidth) : QPen(Qt::NoPen));
        p_.setBrush(brushFor(it.fill, shape.boundingRect()));
        p_.drawPolygon(shape);
    }

    // A classic group box: a frame whose top line breaks for the title set into it.
    void group(const Item &it)
    {
        // The panel is filled without an outline first. The frame is then drawn through a copy
        // that carries only the outline, width and radius, so the clip below cuts the frame but
        // never the fill.
        Item panel = it;
        panel.outline = QColor();
        shape(Kind::Rect, panel, it.rect);
        Item edge;
        edge.outline = it.outline;
        edge.lineWidth = it.lineWidth;
        edge.radius = it.radius;
        if (it.text.candidates.isEmpty()) {
            shape(Kind::Rect, edge, it.rect);
            return;
        }
        const QFont titleFont = font(it.text.family, it.text.pixelSize, it.text.bold, it.text.italic);
        const QFontMetrics m(titleFont);
        const QString &title = it.text.candidates.constFirst();
        const int height = m.ascent() + m.descent();
        // The title box starts past the corner radius (at least 4 px) plus 8 px and is 12 px wider
        // than the title. It is centred on the frame's top edge: with an ascent of 11 and a
        // descent of 3 it spans 7 px above that edge and 7 px below.
        const QRect titleBox(it.rect.left() + std::max(it.radius, 4) + 8, it.rect.top() - height / 2,
                             m.horizontalAdvance(title) + 12, height);
        p_.save();
        // The clip is the whole canvas minus the title box, so the top line breaks exactly where
        // the title goes; restore drops the clip before the title is drawn.
        p_.setClipRegion(QRegion(QRect(QPoint(), picture_.canvas)).subtracted(titleBox));
        shape(Kind::Rect, edge, it.rect);
        p_.restore();
        drawWords(layOut(title, titleFont, Qt::AlignCenter, titleBox), it.text.color);
        // A title cut off by the canvas edge is an error; Rendered holds one error, so a later one
        // replaces it.
        if (!QRect(QPoint(), picture_.canvas).contains(titleBox))
            out_.error = QStringLiteral("%1: the title '%2' lies outside the picture").arg(picture_.name, title);
    }

    void text(const Item &it)
    {
        // The background is the text box grown by pad and is drawn only when it has something to
        // show; fitting below still uses the unpadded box.
        if (!it.fill.isNone() || it.outline.isValid() || it.shadow.isValid())
            shape(Kind::Rect, it, it.rect.marginsAdded(it.pad));
        const FittedText fitted = fitText(it.text, it.rect);
        const QString words = fitted.layout.lines.join(QLatin1Char('\n'));
        const QString where = QStringLiteral("%1: '%2' in %3x%4 px").arg(picture_.name, it.text.candidates.constFirst())
                                  .arg(it.rect.width()).arg(it.rect.height());
        // Words that fit at no size still set the error and are drawn at the last attempt. The
        // size note in the warning appears only when the size changed, not just the words.
        if (!fitted.fits)
            out_.error = QStringLiteral("%1 does not fit even at the smallest size").arg(where);
        else if (fitted.shrunk)
            out_.warnings.append(QStringLiteral("%1 drawn as '%2' at %3 px to fit%4")
                                     .arg(where, words).arg(fitted.layout.font.pixelSize())
                                     .arg(fitted.layout.font.pixelSize() == it.text.pixelSize
                                              ? QString()
                                              : QStringLiteral(" (%1 px asked)").arg(it.text.pixelSize)));
        drawWords(fitted.layout, it.text.color);
    }

    void drawWords(const TextLayout &layout, const QColor &color)
    {
        p_.setFont(layout.font);
        p_.setPen(color);
        for (int i = 0; i < layout.lines.size(); ++i)
            p_.drawText(layout.baselines.at(i), layout.lines.at(i));
    }
};

}  // namespace

namespace {

// A picture on the key colour lets the screen through wherever it shows that colour exactly. Its
// shapes are drawn smooth on a clear canvas, then every pixel is cut to one side: at least half
// covered, the shape's own colour whole; less, the key. So no edge blends into a pinkish rim that
// would show where the key should have cut, at either scale.
bool onKeyColour(const Picture &picture)
{
    // Only a solid background counts, and it is compared on red, green and blue with the alpha
    // masked off; a gradient never takes the key path.
    return !picture.background.isNone() && !picture.background.bottom.isValid()
           && (picture.background.top.rgb() & 0xffffff) == 0xff00ff;
}

void cutToKey(QImage &image, QRgb key)
{
    // Non-premultiplied ARGB lets alpha be read directly and keeps the full shape colour in
    // half-covered pixels; the image is turned back into opaque RGB at the end.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        // A pixel at least half covered (alpha 128 and up) keeps its colour with full alpha; any
        // other pixel becomes the key.
        for (int x = 0; x < image.width(); ++x)
            row[x] = qAlpha(row[x]) >= 128 ? (row[x] | 0xff000000u) : (key | 0xff000000u);
    }
    image = image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

Rendered render(const Picture &picture, bool transparent, int scale)
{
    // The clear copy has no key background, so the recursion goes only one level and draws at the
    // same scale before the cut.
    if (!transparent && onKeyColour(picture)) {
        Picture clear = picture;
        clear.background = {};
        Rendered out = render(clear, true, scale);
        cutToKey(out.image, picture.background.top.rgb());
        // Set again after cutToKey replaces the image, so the cut image still reports its scale.
        out.image.setDevicePixelRatio(scale);
        return out;
    }
    Rendered out;
    QImage image(picture.canvas * scale, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // The painter then works in picture pixels; fonts are measured in the same units at every
    // scale, so the words break and sit where they do at 1.
    image.setDevicePixelRatio(scale);
    // An opaque canvas needs no fill here, because background() paints all of it; a transparent
    // one must be cleared first.
    if (transparent)
        image.fill(Qt::transparent);
    {
        // The block ends the painter's work on the image before the image is cropped or copied
        // into out.
        Painter painter(image, picture, out);
        painter.background(transparent);
        for (const Item &it : picture.items)
            painter.item(it);
    }
    if (!picture.crop.isNull()) {
        // The crop is given in picture pixels: crop (10,20,100,50) at scale 2 copies
        // (20,40,200,100), and the ratio is set again on the copy.
        image = image.copy(QRect(picture.crop.topLeft() * scale, picture.crop.size() * scale));
        image.setDevicePixelRatio(scale);
    }
    out.image = image;
    return out;
}

}  // namespace suite::art
