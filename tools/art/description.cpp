/*
 * Turns a JSON description, and optionally a theme, into pictures and per-screen tables of control
 * places. A Reader first takes colours, styles and parts from the theme and then from the
 * description, and a later entry replaces a same-named earlier one. It then reads every picture's
 * places before it builds any picture, so a crop can be cut at a control's place. Items are built
 * by expanding parts, merging the style chain under the item's own keys, checking the keys and
 * converting the values. Only the first failure is kept, prefixed with the picture or screen being
 * read, and any failure empties the result.
 */
#include "tools/art/description.h"

#include "shared/core/hangul/keyboardlayout.h"
#include "shared/core/twips.h"
#include "tools/art/fonts.h"
#include "tools/art/places.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace suite::art {

namespace {

// True for a C identifier: a letter or underscore, then letters, digits or underscores; "2nd" and
// "a-b" fail.
bool isIdentifier(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(name).hasMatch();
}

// Maps each accepted "type" string to its Kind; item() fails on any other string.
const QHash<QString, Kind> &kinds()
{
    static const QHash<QString, Kind> table = {
        {QStringLiteral("rect"), Kind::Rect},       {QStringLiteral("ellipse"), Kind::Ellipse},
        {QStringLiteral("line"), Kind::Line},       {QStringLiteral("polygon"), Kind::Polygon},
        {QStringLiteral("group"), Kind::Group},     {QStringLiteral("text"), Kind::Text},
        {QStringLiteral("keyboard"), Kind::Keyboard},
    };
    return table;
}

// Every key an item or a style may carry: a misspelt key is an error, not a silent default.
const QSet<QString> &itemKeys()
{
    static const QSet<QString> keys = {
        "type", "id", "control", "style", "rect", "twips", "points", "twipsPoints", "fill", "outline",
        "width", "radius", "shadow", "pad", "text", "title", "alt", "font", "size", "pixelSize",
        "minPixelSize", "bold", "italic", "color", "align", "valign", "face", "accent", "marked",
        "markedKeys", "layout", "finalFace",
    };
    return keys;
}

// Reads one description. addPalette must come before pictures(), and pictures() before
// placesOfUndrawnScreens(), because items look up the palette and undrawn screens are checked
// against the screens the pictures drew. The public error holds the first failure only; tables
// collects every screen's places.
class Reader {
public:
    QString error;
    QList<PlaceTable> tables;

    // Called for the theme and then for the description; QHash::insert replaces, so a colour,
    // style or part the description also defines overrides the theme's.
    void addPalette(const QJsonObject &root)
    {
        checkKeys(root, {"theme", "colors", "styles", "parts", "pictures", "places"});
        const QJsonObject colors = root.value("colors").toObject();
        for (auto it = colors.begin(); it != colors.end(); ++it) {
            const QColor c(it.value().toString());
            if (!c.isValid())
                fail(QStringLiteral("colour '%1' is not a colour").arg(it.key()));
            colors_.insert(it.key(), c);
        }
        const QJsonObject styles = root.value("styles").toObject();
        for (auto it = styles.begin(); it != styles.end(); ++it)
            styles_.insert(it.key(), it.value().toObject());
        const QJsonObject parts = root.value("parts").toObject();
        for (auto it = parts.begin(); it != parts.end(); ++it)
            parts_.insert(it.key(), it.value().toArray());
    }

    // Indexes all pictures by name first, so a crop or panel may name a picture listed after it;
    // with duplicate names the last one wins. Places are read for the whole list before any
    // picture is built, so cropAtPlace can find them. Returns an empty list as soon as any picture
    // fails.
    QList<Picture> pictures(const QJsonArray &list)
    {
        QHash<QString, QJsonObject> byName;
        for (const QJsonValue &v : list)
            byName.insert(v.toObject().value("name").toString(), v.toObject());
        readPlaces(list, byName);
        QList<Picture> out;
        for (const QJsonValue &v : list) {
            const QJsonObject raw = v.toObject();
            // Set before the checks so each message about this picture starts with its name.
            where_ = raw.value("name").toString();
            checkKeys(raw, {"name", "size", "background", "items", "crop", "override", "add", "places",
                            "panelOf"});
            if (where_.isEmpty())
                fail(QStringLiteral("a picture has no name"));
            else if (raw.contains("crop"))
                out.append(variant(raw, byName));
            else
                out.append(picture(raw, expanded(raw.value("items").toArray())));
            if (!error.isEmpty())
                return {};
        }
        return out;
    }

private:
    // Named colours, tried before QColor's own parsing in color().
    QHash<QString, QColor> colors_;
    // Raw style objects, "extends" included, merged per item by resolved().
    QHash<QString, QJsonObject> styles_;
    // The item lists that {"part": name} stands for, inlined by expanded().
    QHash<QString, QJsonArray> parts_;
    QHash<QString, QString> screenOf_;  // a whole picture: the screen whose table holds its places
    // Name of the picture or screen being read, used by fail() as the message prefix; empty
    // outside one.
    QString where_;

    // Keeps the first message only, so later failures that follow from it do not hide the cause.
    void fail(const QString &message)
    {
        if (error.isEmpty())
            error = where_.isEmpty() ? message : where_ + QStringLiteral(": ") + message;
    }

    // Fails on each key not in known; only the first such failure survives.
    void checkKeys(const QJsonObject &o, const QSet<QString> &known)
    {
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!known.contains(it.key()))
                fail(QStringLiteral("unknown key '%1'").arg(it.key()));
    }

    // Builds a picture from a raw object and an already expanded item list. The canvas must be two
    // positive sizes, e.g. [640, 480]; a missing or short array reads as 0 and fails, but the
    // items are still built.
    Picture picture(const QJsonObject &raw, const QJsonArray &items)
    {
        Picture p;
        p.name = raw.value("name").toString();
        const QJsonArray size = raw.value("size").toArray();
        p.canvas = QSize(size.at(0).toInt(), size.at(1).toInt());
        if (size.size() != 2 || p.canvas.isEmpty())
            fail(QStringLiteral("\"size\" must be [width, height] in pixels"));
        p.background = fill(raw.value("background"));
        for (const QJsonValue &v : items)
            p.items.append(item(resolved(v.toObject())));
        return p;
    }

    // A crop of another picture of the file, some of its items restyled.
    Picture variant(const QJsonObject &raw, const QHash<QString, QJsonObject> &byName)
    {
        const QJsonObject crop = raw.value("crop").toObject();
        const QJsonObject base = byName.value(crop.value("of").toString());
        if (base.isEmpty() || base.contains("crop")) {
            fail(QStringLiteral("\"crop\".\"of\" must name a whole picture of the same file"));
            return {};
        }
        const QJsonObject overrides = raw.value("override").toObject();
        const QStringList ids = overrides.keys();
        // Ids not yet matched; one left over means an override names no item, and one of them is
        // reported.
        QSet<QString> unused(ids.begin(), ids.end());
        QJsonArray items;
        for (const QJsonValue &v : expanded(base.value("items").toArray())) {
            QJsonObject it = v.toObject();
            const QString id = it.value("id").toString();
            if (!id.isEmpty() && overrides.contains(id)) {
                const QJsonObject changes = overrides.value(id).toObject();
                for (auto c = changes.begin(); c != changes.end(); ++c)
                    it.insert(c.key(), c.value());
                unused.remove(id);
            }
            items.append(it);
        }
        for (const QJsonValue &v : expanded(raw.value("add").toArray()))
            items.append(v);
        if (!unused.isEmpty())
            fail(QStringLiteral("no item has the id '%1'").arg(*unused.begin()));

        QJsonObject whole = base;
        whole.insert("name", raw.value("name"));
        Picture p = picture(whole, items);
        // A crop at a "place" takes that control's twips box; otherwise the crop object's own
        // "twips" or "rect" is read, as for items.
        p.crop = crop.contains("place") ? cropAtPlace(crop) : box(crop);
        // E.g. on a 640x480 canvas, a crop at (600, 0) that is 80 wide reaches x 680 and fails.
        if (!QRect(QPoint(), p.canvas).contains(p.crop))
            fail(QStringLiteral("the crop lies outside the picture"));
        return p;
    }

    // The place tables of the whole pictures, before any variant crops at a place of them.
    void readPlaces(const QJsonArray &list, const QHash<QString, QJsonObject> &byName)
    {
        for (const QJsonValue &v : list) {
            const QJsonObject raw = v.toObject();
            where_ = raw.value("name").toString();
            if (raw.contains("crop"))
                continue;
            QString screen = where_;
            if (raw.contains("panelOf")) {
                screen = raw.value("panelOf").toString();
                const QJsonObject of = byName.value(screen);
                if (of.isEmpty() || of.contains("crop") || of.contains("panelOf"))
                    fail(QStringLiteral("\"panelOf\" must name a whole picture of the same file, itself no panel"));
            }
            // Lets a crop of this picture look up the table of the screen the picture belongs to.
            screenOf_.insert(where_, screen);
            QList<std::pair<QString, QJsonValue>> found;
            for (const QJsonValue &item : expanded(raw.value("items").toArray())) {
                const QJsonObject o = item.toObject();
                if (!o.contains("control"))
                    continue;
                if (!o.contains("twips"))
                    fail(QStringLiteral("control '%1' has no \"twips\" box").arg(o.value("control").toString()));
                found.append({o.value("control").toString(), o.value("twips")});
            }
            const QJsonObject places = raw.value("places").toObject();
            for (auto it = places.begin(); it != places.end(); ++it)
                found.append({it.key(), it.value()});
            for (const auto &[control, twips] : found)
                addPlace(screen, control, twips.toArray());
            // The screen's window is its whole picture.
            const QJsonArray size = raw.value("size").toArray();
            // Only a screen that has places gets "Picture"; for a 640x480 canvas its box is 640
            // and 480 times TwipsPerPixel. Listing "Picture" under "places" as well fails as a
            // second place.
            if (!raw.contains("panelOf") && !found.isEmpty() && size.size() == 2)
                addPlace(screen, QStringLiteral("Picture"),
                         {0, 0, size.at(0).toInt() * TwipsPerPixel, size.at(1).toInt() * TwipsPerPixel});
        }
        // Cleared so later messages do not carry the last picture's name.
        where_.clear();
    }

public:
    // The places of screens drawn nowhere, such as a help bubble: {"form12": {"Window": [...]}}.
    void placesOfUndrawnScreens(const QJsonObject &screens)
    {
        for (auto screen = screens.begin(); screen != screens.end(); ++screen) {
            where_ = screen.key();
            if (screenOf_.contains(where_) || std::any_of(tables.cbegin(), tables.cend(), [&](const PlaceTable &t) {
                    return t.screen == where_;
                })) {
                fail(QStringLiteral("the screen is drawn here: its places go with its picture"));
                return;
            }
            const QJsonObject places = screen.value().toObject();
            if (places.isEmpty())
                fail(QStringLiteral("a screen drawn nowhere lists its places"));
            for (auto it = places.begin(); it != places.end(); ++it)
                addPlace(where_, it.key(), it.value().toArray());
        }
        where_.clear();
    }

private:

    // Finds or appends the screen's table, so tables keep the order in which screens first get a
    // place. Both names must be C identifiers, the control as given and the screen through
    // placeTableName. A second place with the same control name fails, and a box must be four
    // twips numbers.
    void addPlace(const QString &screen, const QString &control, const QJsonArray &twips)
    {
        if (!isIdentifier(control) || !isIdentifier(placeTableName(screen))) {
            fail(QStringLiteral("'%1' of '%2' cannot name a control in C++").arg(control, screen));
            return;
        }
        auto table = std::find_if(tables.begin(), tables.end(), [&](const PlaceTable &t) { return t.screen == screen; });
        if (table == tables.end())
            table = tables.insert(tables.end(), PlaceTable{screen, {}});
        for (const auto &[name, place] : table->places)
            if (name == control)
                fail(QStringLiteral("control '%1' has two places").arg(control));
        if (twips.size() != 4) {
            fail(QStringLiteral("the place of '%1' is [left, top, width, height] in twips").arg(control));
            return;
        }
        table->places.append({control, QRect(twips.at(0).toInt(), twips.at(1).toInt(), twips.at(2).toInt(),
                                             twips.at(3).toInt())});
    }

private:
    // A highlight cut at the place of a control of the screen, the picture box it is shown in.
    QRect cropAtPlace(const QJsonObject &crop)
    {
        const QString control = crop.value("place").toString();
        const QString screen = screenOf_.value(crop.value("of").toString());
        for (const PlaceTable &t : std::as_const(tables))
            if (t.screen == screen)
                for (const auto &[name, place] : t.places)
                    if (name == control)
                        return twipsRect(place.x(), place.y(), place.width(), place.height());
        fail(QStringLiteral("the screen of the crop has no control '%1'").arg(control));
        return {};
    }

    // {"part": name} stands for the items of that part, as many pictures share them.
    QJsonArray expanded(const QJsonArray &items, int depth = 0)
    {
        QJsonArray out;
        for (const QJsonValue &v : items) {
            const QString part = v.toObject().value("part").toString();
            if (part.isEmpty()) {
                out.append(v);
            } else if (!parts_.contains(part) || depth > 8) {
                fail(QStringLiteral("part '%1' is unknown or holds itself").arg(part));
            } else {
                for (const QJsonValue &inner : expanded(parts_.value(part), depth + 1))
                    out.append(inner);
            }
        }
        return out;
    }

    // The item's style (and what that style extends), then the item's own keys.
    QJsonObject resolved(const QJsonObject &raw)
    {
        QJsonObject out;
        QStringList chain;
        for (QString name = raw.value("style").toString(); !name.isEmpty();
             name = styles_.value(name).value("extends").toString()) {
            if (!styles_.contains(name) || chain.contains(name)) {
                fail(QStringLiteral("style '%1' is unknown or extends itself").arg(name));
                return {};
            }
            chain.prepend(name);
        }
        for (const QString &name : chain) {
            const QJsonObject style = styles_.value(name);
            for (auto it = style.begin(); it != style.end(); ++it)
                if (it.key() != "extends")
                    out.insert(it.key(), it.value());
        }
        for (auto it = raw.begin(); it != raw.end(); ++it)
            if (it.key() != "style")
                out.insert(it.key(), it.value());
        checkKeys(out, itemKeys());
        return out;
    }

    Item item(const QJsonObject &o)
    {
        Item it;
        const QString type = o.value("type").toString();
        if (!kinds().contains(type)) {
            fail(QStringLiteral("unknown item type '%1'").arg(type));
            return it;
        }
        it.kind = kinds().value(type);
        it.id = o.value("id").toString();
        it.rect = box(o);
        it.points = points(o);
        const bool pointed = it.kind == Kind::Line || it.kind == Kind::Polygon;
        if (pointed ? it.points.size() < 2 : it.rect.isEmpty())
            fail(QStringLiteral("%1 '%2' needs %3").arg(type, it.id,
                 pointed ? QStringLiteral("two points or more") : QStringLiteral("a rect")));
        it.fill = fill(o.value("fill"));
        it.outline = color(o.value("outline"));
        it.lineWidth = o.value("width").toDouble(1);
        it.radius = o.value("radius").toInt();
        it.shadow = color(o.value("shadow"));
        it.pad = margins(o.value("pad"));
        it.face = color(o.value("face"));
        it.accent = color(o.value("accent"));
        it.marked = o.value("marked").toString();
        it.markedKeys = o.value("markedKeys").toString();
        it.layout = o.value("layout").toString(QStringLiteral("2"));
        // Any id other than "2" that keyboardLayoutFromId maps to TwoSet is taken as unknown and
        // fails.
        if (it.kind == Kind::Keyboard && suite::keyboardLayoutFromId(it.layout) == suite::KeyboardLayout::TwoSet
            && it.layout != QLatin1String("2"))
            fail(QStringLiteral("keyboard '%1': no layout '%2'").arg(it.id, it.layout));
        it.finalFace = color(o.value("finalFace"));
        // A group's words come from "title" and every other kind's from "text"; only text items
        // must have some.
        it.text = text(o, it.kind == Kind::Group ? QStringLiteral("title") : QStringLiteral("text"));
        if (it.kind == Kind::Text && it.text.candidates.isEmpty())
            fail(QStringLiteral("text '%1' has no words").arg(it.id));
        return it;
    }

    TextStyle text(const QJsonObject &o, const QString &wordsKey)
    {
        TextStyle t;
        if (const QString words = o.value(wordsKey).toString(); !words.isEmpty())
            t.candidates.append(words);
        for (const QJsonValue &v : o.value("alt").toArray())
            t.candidates.append(v.toString());
        const Face face = faceFor(o.value("font").toString(QStringLiteral("NanumGothic")));
        t.family = face.family;
        t.bold = o.value("bold").toBool(face.bold);
        t.italic = o.value("italic").toBool();
        t.pixelSize = o.contains("pixelSize") ? o.value("pixelSize").toInt()
                                              : pixelsForPoints(o.value("size").toDouble(10));
        // E.g. pixelSize 13 gives a minimum of 10, and pixelSize 8 a minimum of 8; both values
        // must be at least 4.
        t.minPixelSize = o.value("minPixelSize").toInt(std::min(10, t.pixelSize));
        if (t.pixelSize < 4 || t.minPixelSize < 4)
            fail(QStringLiteral("text sizes must be 4 pixels or more"));
        // An absent colour is black; "none" gives an invalid colour through color().
        t.color = o.contains("color") ? color(o.value("color")) : QColor(Qt::black);
        static const QHash<QString, Qt::Alignment> across = {
            {"left", Qt::AlignLeft}, {"center", Qt::AlignHCenter}, {"right", Qt::AlignRight}};
        static const QHash<QString, Qt::Alignment> down = {
            {"top", Qt::AlignTop}, {"middle", Qt::AlignVCenter}, {"bottom", Qt::AlignBottom}};
        // Centred both ways by default; an unknown word fails and contributes no flag.
        const QString a = o.value("align").toString("center"), v = o.value("valign").toString("middle");
        if (!across.contains(a) || !down.contains(v))
            fail(QStringLiteral("\"align\" is left, center or right; \"valign\" top, middle or bottom"));
        t.align = across.value(a) | down.value(v);
        return t;
    }

    QColor color(const QJsonValue &v)
    {
        if (v.isUndefined() || v.toString() == "none")
            return {};
        const QString name = v.toString();
        const QColor c = colors_.contains(name) ? colors_.value(name) : QColor(name);
        if (!c.isValid())
            fail(QStringLiteral("'%1' is not a colour").arg(name));
        return c;
    }

    Fill fill(const QJsonValue &v)
    {
        if (!v.isObject())
            return {color(v), {}};
        const QJsonArray stops = v.toObject().value("gradient").toArray();
        if (stops.size() != 2)
            fail(QStringLiteral("a gradient is {\"gradient\": [top, bottom]}"));
        return {color(stops.at(0)), color(stops.at(1))};
    }

    QRect box(const QJsonObject &o)
    {
        const bool inTwips = o.contains("twips");
        const QJsonArray a = o.value(inTwips ? "twips" : "rect").toArray();
        if (a.isEmpty())
            return {};
        if (a.size() != 4) {
            fail(QStringLiteral("a rect is [left, top, width, height]"));
            return {};
        }
        const int l = a.at(0).toInt(), t = a.at(1).toInt(), w = a.at(2).toInt(), h = a.at(3).toInt();
        return inTwips ? twipsRect(l, t, w, h) : QRect(l, t, w, h);
    }

    QList<QPoint> points(const QJsonObject &o)
    {
        const bool inTwips = o.contains("twipsPoints");
        QList<QPoint> out;
        for (const QJsonValue &v : o.value(inTwips ? "twipsPoints" : "points").toArray()) {
            const QJsonArray xy = v.toArray();
            if (xy.size() != 2)
                fail(QStringLiteral("a point is [x, y]"));
            const QPoint p(xy.at(0).toInt(), xy.at(1).toInt());
            out.append(inTwips ? QPoint(px(p.x()), px(p.y())) : p);
        }
        return out;
    }

    QMargins margins(const QJsonValue &v)
    {
        if (v.isArray())
            return {v[0].toInt(), v[1].toInt(), v[0].toInt(), v[1].toInt()};
        const int m = v.toInt();
        return {m, m, m, m};
    }
};

QJsonObject rootOf(const QByteArray &json, QString *error)
{
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parse);
    if (!doc.isObject() && error->isEmpty())
        *error = parse.error == QJsonParseError::NoError
                     ? QStringLiteral("not a JSON object")
                     : QStringLiteral("%1 at offset %2").arg(parse.errorString()).arg(parse.offset);
    return doc.object();
}

}  // namespace

Description parseDescription(const QByteArray &json, const QByteArray &theme)
{
    Description d;
    Reader reader;
    if (!theme.isEmpty())
        reader.addPalette(rootOf(theme, &d.error));
    const QJsonObject root = rootOf(json, &d.error);
    reader.addPalette(root);
    if (d.error.isEmpty() && reader.error.isEmpty())
        d.pictures = reader.pictures(root.value("pictures").toArray());
    if (d.error.isEmpty() && reader.error.isEmpty())
        reader.placesOfUndrawnScreens(root.value("places").toObject());
    d.places = reader.tables;
    if (d.error.isEmpty())
        d.error = reader.error;
    if (d.error.isEmpty() && d.pictures.isEmpty() && !root.contains("places"))
        d.error = QStringLiteral("no pictures");
    if (!d.error.isEmpty()) {
        d.pictures.clear();
        d.places.clear();
    }
    return d;
}

Description loadDescription(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, {}, QStringLiteral("cannot read %1").arg(path)};
    const QByteArray json = file.readAll();
    QString error;
    const QString themeName = rootOf(json, &error).value("theme").toString();
    QByteArray theme;
    if (!themeName.isEmpty()) {
        QFile themeFile(QFileInfo(path).dir().filePath(themeName));
        if (!themeFile.open(QIODevice::ReadOnly))
            return {{}, {}, QStringLiteral("cannot read the theme %1").arg(themeFile.fileName())};
        theme = themeFile.readAll();
    }
    return parseDescription(json, theme);
}

}  // namespace suite::art
