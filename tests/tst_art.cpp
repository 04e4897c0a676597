// The pictures in the program folder, and the generator's reading and word fitting.
#include "places/acidrain_places.h"
#include "places/drills_places.h"
#include "places/kairel_places.h"
#include "places/menu_places.h"
#include "places/portavo_places.h"
#include "places/race_places.h"
#include "places/war_places.h"
#include "places/wordcatch_places.h"
#include "shared/core/hangul/layoutkeys.h"
#include "shared/core/twips.h"
#include "tools/art/description.h"
#include "tools/art/places.h"
#include "tools/art/renderer.h"
#include "tools/art/textfit.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QtTest>

using suite::twipsRect;
using Menu = suite::places::Mumain;
using Launcher = suite::places::Portavo;
using KairelMain = suite::places::KairelMain;
using KairelList = suite::places::KairelList;

namespace {

// Loads the plain picture of that name from the image folder under SUITE_DIR and converts it to
// 32-bit RGB, so pixel() gives comparable QRgb values whatever format the file is stored in. A
// missing file gives a null image, whose size then fails any size comparison.
QImage picture(const QString &name)
{
    const QImage image(qEnvironmentVariable("SUITE_DIR") + QStringLiteral("/image/") + name + QStringLiteral(".bmp"));
    return image.convertToFormat(QImage::Format_RGB32);
}

// The same picture drawn at twice the size, for scaled screens.
QImage sharpPicture(const QString &name)
{
    // The sharp copy is read from the PNG with the "@2x" suffix and converted the same way, so its
    // pixels can be compared directly with the plain picture's.
    const QImage image(qEnvironmentVariable("SUITE_DIR") + QStringLiteral("/image/") + name + QStringLiteral("@2x.png"));
    return image.convertToFormat(QImage::Format_RGB32);
}

// Pixels standing out from the box's commonest colour: the strokes of words drawn there.
int strokes(const QImage &image, const QRect &box)
{
    // The first pass builds a count of every colour in the box, edges included, since QRect's
    // right() and bottom() are inclusive.
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[image.pixel(x, y)];
    // The commonest colour is taken as the ground; on a tie, whichever the hash meets first in its
    // unordered iteration wins. An empty box leaves most at zero, and the count below stays 0.
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > most)
            most = it.value(), ground = it.key();
    // The second pass counts pixels whose grey level differs from the ground's by more than 90, so
    // faint anti-aliasing and gentle gradients are not taken for strokes; each comparison adds 0
    // or 1.
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += std::abs(qGray(image.pixel(x, y)) - qGray(ground)) > 90;
    return n;
}

// A sharp copy brought down differs from the plain picture only in the edges of strokes, which
// the plain picture draws with coarser anti-aliasing: a shifted or re-broken line of words, or a
// moved box, is far beyond this.
constexpr double SharpMeanDifference = 4.0;
// Both limits are applied to each picture in sharpCopiesMatch: the mean is in grey levels per
// pixel, the share is a fraction of all pixels. On a 700 by 400 screen of 280000 pixels, fewer
// than 2800 may be far off.
constexpr double SharpFarShare = 0.01;

// A theme for the parser test: named colours usable wherever a colour is given, a text style, a
// hot style extending it with bold, a fill and padding, and a part that draws a frame outlined in
// ink.
const QByteArray tinyTheme = R"({
  "colors": { "ink": "#102030", "warm": "#ee8a3c" },
  "styles": {
    "entry": { "type": "text", "font": "굴림", "pixelSize": 13, "color": "ink" },
    "entry-hot": { "extends": "entry", "bold": true, "fill": "warm", "pad": [4, 2] }
  },
  "parts": { "frame": [ { "type": "rect", "rect": [0, 0, 100, 60], "outline": "ink" } ] }
})";

// A round shape on the key colour.
const QByteArray onKey = R"({"pictures": [{ "name": "note", "size": [60, 40], "background": "#ff00ff",
    "items": [{ "type": "ellipse", "rect": [3, 3, 54, 34], "fill": "#3a93a5" }] }]})";

// A description that exercises what readsADescription checks: a window with places but no picture,
// a screen whose gradient ends in a theme colour, a part, and a text item placed in twips by
// control. It also has a crop of that screen at one of its places, restyling the item by id, and a
// panel whose places join the screen's.
const QByteArray tiny = R"({
  "places": { "menu-bubble": { "Window": [0, 0, 3000, 1800], "Button1": [150, 900, 1200, 300] } },
  "pictures": [
    { "name": "menu", "size": [200, 120], "background": { "gradient": ["#ffffff", "ink"] },
      "places": { "Check1": [150, 300, 180, 180], "Image1": [0, 1500, 3000, 300] },
      "items": [
        { "part": "frame" },
        { "style": "entry", "id": "first", "control": "Label2", "text": "기본 자리 연습", "twips": [900, 2700, 1800, 300] }
      ] },
    { "name": "menu-hot", "crop": { "of": "menu", "place": "Image1" },
      "override": { "first": { "style": "entry-hot" } } },
    { "name": "panel", "panelOf": "menu", "size": [200, 120], "places": { "Check2": [150, 600, 180, 180] },
      "items": [ { "style": "entry", "control": "Label1", "text": "Back", "twips": [2400, 1500, 450, 300] } ] }
  ]
})";

}  // namespace

// Tests over the shipped pictures, checked against the place tables, and over the generator's
// parsing, rendering, header writing and text fitting. Each data-driven slot has a _data slot of
// the same name, whose rows QFETCH reads by column name.
class TestArt : public QObject {
    Q_OBJECT

private slots:
    void sizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("splash") << "splash" << QSize(300, 200);
        QTest::newRow("mumain") << "mumain" << QSize(700, 400);
        QTest::newRow("option") << "option" << QSize(700, 400);
        // The highlight and back pictures must have the size of the place they are laid on, so a
        // moved place in the table fails here instead of showing as a misaligned picture.
        QTest::newRow("optback") << "optback" << twipsRect(Menu::Image5).size();
        for (const char *n : {"t-a-2", "t-a-3", "t-a-4"})
            QTest::newRow(n) << n << twipsRect(Menu::Image1).size();
        for (const char *n : {"t2-a-1", "t2-a-2", "t2-a-3", "t2-a-4"})
            QTest::newRow(n) << n << twipsRect(Menu::Image2).size();
        for (const char *n : {"t3-a-1", "t3-a-2", "t3-a-3", "t3-a-4"})
            QTest::newRow(n) << n << twipsRect(Menu::Image3).size();
        namespace places = suite::places;
        // Each game or drill screen must match the pixel size of its Picture place.
        const std::pair<const char *, QRect> screens[] = {
            {"acidrain", places::Acidrain::Picture}, {"form3", places::Form3::Picture},
            {"form4", places::Form4::Picture},       {"form5", places::Form5::Picture},
            {"form6", places::Form6::Picture},       {"form7", places::Form7::Picture},
            {"form8", places::Form8::Picture},       {"form9", places::Form9::Picture},
        };
        for (const auto &[n, window] : screens)
            QTest::newRow(n) << n << twipsRect(window).size();
        // Six runners with four frames each give 24 rows, named ani1-1 to ani6-4, every one 32 by
        // 32.
        for (int runner = 1; runner <= 6; ++runner)
            for (int frame = 1; frame <= 4; ++frame) {
                const QString name = QStringLiteral("ani%1-%2").arg(runner).arg(frame);
                QTest::newRow(qPrintable(name)) << name << QSize(32, 32);
            }
        // The three-set variants must have the two-set screens' size, since
        // layoutPicturesChangeOnlyTheKeyboard compares them with those pixel by pixel.
        for (const char *n : {"mumain-3f", "mumain-39", "form6-3f", "form6-39"})
            QTest::newRow(n) << n << QSize(700, 400);
        QTest::newRow("form10") << "form10" << QSize(350, 249);
        QTest::newRow("form11") << "form11" << QSize(351, 251);
    }

    void sizes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QCOMPARE(picture(name).size(), size);
    }

    // A highlight laid over its region of the screen changes the one entry and nothing else.
    void highlights_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QRect>("region");  // in twips, as the entry
        QTest::addColumn<QRect>("entry");
        // Each row holds the highlight picture, the screen it is laid over, the twips region it
        // covers and the entry it lights; the row is named by the entry's words.
        QTest::newRow("end") << "t-a-2" << "mumain" << Menu::Image1 << Menu::Label11;
        QTest::newRow("h") << "t-a-3" << "mumain" << Menu::Image1 << Menu::Label12;
        QTest::newRow("option") << "t-a-4" << "mumain" << Menu::Image1 << Menu::Label10;
        QTest::newRow("기본 자리 연습") << "t2-a-1" << "mumain" << Menu::Image2 << Menu::Label2;
        QTest::newRow("타자검정") << "t2-a-2" << "mumain" << Menu::Image2 << Menu::Label14;
        QTest::newRow("짧은글 연습") << "t2-a-3" << "mumain" << Menu::Image2 << Menu::Label3;
        QTest::newRow("긴글연습") << "t2-a-4" << "mumain" << Menu::Image2 << Menu::Label13;
        QTest::newRow("산성비") << "t3-a-1" << "mumain" << Menu::Image3 << Menu::Label6;
        QTest::newRow("전쟁") << "t3-a-2" << "mumain" << Menu::Image3 << Menu::Label7;
        QTest::newRow("단어잡기") << "t3-a-3" << "mumain" << Menu::Image3 << Menu::Label8;
        QTest::newRow("달리기") << "t3-a-4" << "mumain" << Menu::Image3 << Menu::Label9;
        QTest::newRow("Back") << "optback" << "option" << Menu::Image5 << Menu::Label1;
    }

    void highlights()
    {
        QFETCH(QString, name);
        QFETCH(QString, base);
        QFETCH(QRect, region);
        QFETCH(QRect, entry);
        // The plain pictures, and their sharp copies: those too fit over each other exactly.
        for (const int scale : {1, 2}) {
            // At scale 2 both the highlight and its screen are sharp copies, and every pixel
            // rectangle is multiplied by 2 before use.
            const QImage hot = scale == 1 ? picture(name) : sharpPicture(name);
            const QRect area = twipsRect(region);
            // Both the corner and the size are scaled, so a region at 10,20 sized 100 by 30
            // becomes 20,40 sized 200 by 60 at 2x.
            const QRect scaledArea(area.topLeft() * scale, area.size() * scale);
            const QImage under = (scale == 1 ? picture(base) : sharpPicture(base)).copy(scaledArea);
            // A size mismatch means the highlight picture does not cover its region exactly.
            QCOMPARE(hot.size(), under.size());

            // Around the entry: its highlight may reach a few pixels beyond the hot-spot.
            const QRect e = twipsRect(entry).translated(-area.topLeft()).adjusted(-7, -5, 7, 5);
            const QRect near(e.topLeft() * scale, e.size() * scale);
            int changedNear = 0;
            for (int y = 0; y < hot.height(); ++y) {
                for (int x = 0; x < hot.width(); ++x) {
                    // Any differing pixel outside that area fails at once. The report adds the
                    // region's corner back to give screen coordinates.
                    if (hot.pixel(x, y) == under.pixel(x, y))
                        continue;
                    if (!near.contains(x, y))
                        QFAIL(qPrintable(QStringLiteral("%1 differs from %2 at %3,%4 (at %5x), away from its entry")
                                             .arg(name, base)
                                             .arg(x + scaledArea.left())
                                             .arg(y + scaledArea.top())
                                             .arg(scale)));
                    ++changedNear;
                }
            }
            // More than a quarter of the widened area must differ, so a highlight that changes
            // nothing or only a few pixels fails; in the 134 by 30 example that is more than 1005
            // pixels.
            QVERIFY2(changedNear > near.width() * near.height() / 4, "the entry is hardly highlighted");
        }
    }

    // A screen drawn for a three-set layout is the two-set screen with another keyboard (and
    // hint, and the legend of the final consonants' keys): nothing else moves, at either size.
    void layoutPicturesChangeOnlyTheKeyboard_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QRect>("region");  // in pixels: the keyboard, its hint and legend
        QTest::addColumn<int>("least");     // pixels changed at the least (at 1x)
        // Both regions are in 1x screen pixels, not twips. They cover the keyboard, its hint and
        // its legend, on the menu and on the drill screen.
        const QRect menu(208, 160, 296, 154), drill(144, 296, 438, 98);
        // The two three-set layouts differ in a few keys of the number row and the punctuation.
        QTest::newRow("mumain-3f") << "mumain-3f" << "mumain" << menu << 200;
        QTest::newRow("mumain-39") << "mumain-39" << "mumain" << menu << 200;
        QTest::newRow("mumain 39 against 3f") << "mumain-39" << "mumain-3f" << menu << 10;
        QTest::newRow("form6-3f") << "form6-3f" << "form6" << drill << 200;
        QTest::newRow("form6-39") << "form6-39" << "form6" << drill << 200;
        QTest::newRow("form6 39 against 3f") << "form6-39" << "form6-3f" << drill << 10;
    }

    void layoutPicturesChangeOnlyTheKeyboard()
    {
        QFETCH(QString, name);
        QFETCH(QString, base);
        QFETCH(QRect, region);
        QFETCH(int, least);
        for (const int scale : {1, 2}) {
            const QImage layout = scale == 1 ? picture(name) : sharpPicture(name);
            const QImage two = scale == 1 ? picture(base) : sharpPicture(base);
            QCOMPARE(layout.size(), two.size());
            // The region is scaled by corner and size together, as in highlights.
            const QRect inside(region.topLeft() * scale, region.size() * scale);
            int changed = 0;
            for (int y = 0; y < layout.height(); ++y) {
                for (int x = 0; x < layout.width(); ++x) {
                    if (layout.pixel(x, y) == two.pixel(x, y))
                        continue;
                    if (!inside.contains(x, y))
                        QFAIL(qPrintable(QStringLiteral("%1 differs from %2 at %3,%4 (at %5x), away from the keyboard")
                                             .arg(name, base).arg(x).arg(y).arg(scale)));
                    ++changed;
                }
            }
            // The least count is given for 1x. A sharp picture has four times the pixels in the
            // same region, so 200 becomes more than 800 at 2x.
            QVERIFY2(changed > least * scale * scale, "the keyboard is hardly changed");
        }
    }

    // Each layout's screens are described by its keyboard: labelled by that layout, the index
    // fingers' keys marked, and the menu's hint naming the jamo those keys type.
    void layoutPicturesDescribeTheirLayout_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("layout");
        for (const char *id : {"3f", "39"}) {
            // The file column names the JSON description that holds the picture, read below from
            // the data/pictures folder of the source tree.
            QTest::newRow(qPrintable(QStringLiteral("mumain-%1").arg(id))) << "menu" << QStringLiteral("mumain-%1").arg(id) << id;
            QTest::newRow(qPrintable(QStringLiteral("form6-%1").arg(id))) << "drills" << QStringLiteral("form6-%1").arg(id) << id;
        }
        // The two-set screens use the id "2"; the check below requires them to mark their keys by
        // label.
        QTest::newRow("mumain") << "menu" << "mumain" << "2";
        QTest::newRow("form6") << "drills" << "form6" << "2";
    }

    void layoutPicturesDescribeTheirLayout()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(QString, layout);
        const suite::art::Description d = suite::art::loadDescription(
            QStringLiteral(SUITE_SOURCE_DIR "/data/pictures/") + file + QStringLiteral(".json"));
        QVERIFY2(d.error.isEmpty(), qPrintable(d.error));
        const auto found = std::find_if(d.pictures.begin(), d.pictures.end(),
                                        [&](const suite::art::Picture &p) { return p.name == name; });
        QVERIFY(found != d.pictures.end());
        // The row's layout id becomes a layout, whose left and right home keys give the jamo the
        // marks and the hint are checked for.
        const suite::KeyboardLayout keyboardLayout = suite::keyboardLayoutFromId(layout);
        const suite::LayoutKey left = suite::leftHomeKey(keyboardLayout), right = suite::rightHomeKey(keyboardLayout);
        int keyboards = 0;
        for (const suite::art::Item &item : found->items) {
            if (item.kind == suite::art::Kind::Keyboard) {
                ++keyboards;
                QCOMPARE(item.layout, layout);
                // A keyboard marks its keys in one of two ways. By label, the marked set holds
                // both home keys' jamo; by key, markedKeys is exactly "fj". Exactly one of the two
                // must hold.
                const bool byLabel = item.marked.contains(left.jamo) && item.marked.contains(right.jamo);
                const bool byKey = item.markedKeys == QStringLiteral("fj");
                QVERIFY2(byLabel != byKey, "the index fingers' keys are marked one way");
                // A three-set jamo lies on two keys: only the key says which is marked.
                QCOMPARE(byKey, layout != QStringLiteral("2"));
            }
            if (item.id == QStringLiteral("hint")) {
                // value(0) gives an empty string when the hint has no candidates, so the check
                // below then fails instead of crashing.
                const QString hint = item.text.candidates.value(0);
                QVERIFY2(hint.contains(left.jamo) && hint.contains(right.jamo), qPrintable(hint));
            }
        }
        // Each of these pictures must hold exactly one keyboard item; none or two fails.
        QCOMPARE(keyboards, 1);
    }

    // Each picture's sharp copy is the same picture at twice the size: brought back down it
    // matches the plain one, so words and hot-spots keep their places on a scaled screen.
    void sharpCopiesMatch()
    {
        const QDir folder(qEnvironmentVariable("SUITE_DIR") + QStringLiteral("/image"));
        // Every .bmp in the folder is checked. More than one must be found, so an empty or wrong
        // folder fails instead of passing with nothing checked.
        const QStringList names = folder.entryList({QStringLiteral("*.bmp")});
        QVERIFY(names.size() > 1);
        for (const QString &file : names) {
            // chopped(4) drops ".bmp" to leave the name both loaders expect.
            const QString name = file.chopped(4);
            const QImage plain = picture(name);
            const QImage sharp = sharpPicture(name);
            QVERIFY2(!sharp.isNull(), qPrintable(name + QStringLiteral(": no sharp copy")));
            QCOMPARE(sharp.size(), plain.size() * 2);
            // The sharp copy is smoothly scaled to exactly the plain size, ignoring aspect, and
            // then compared with the plain picture in grey levels.
            const QImage down = sharp.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // This is the sum of grey differences over the whole picture; divided by the pixel
            // count it gives the mean that is checked against SharpMeanDifference.
            qint64 difference = 0;
            int far = 0;
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x) {
                    const int d = std::abs(qGray(plain.pixel(x, y)) - qGray(down.pixel(x, y)));
                    difference += d;
                    // A pixel counts as far off when its grey levels differ by more than 96; the
                    // count of such pixels, as a share of all pixels, is checked against
                    // SharpFarShare.
                    far += d > 96;
                }
            const double pixels = double(plain.width()) * plain.height();
            QVERIFY2(difference / pixels < SharpMeanDifference,
                     qPrintable(QStringLiteral("%1: mean difference %2").arg(name).arg(difference / pixels)));
            // The message shows the share multiplied by 100, as a percentage.
            QVERIFY2(far / pixels < SharpFarShare,
                     qPrintable(QStringLiteral("%1: %2 %% of the pixels far off").arg(name).arg(100 * far / pixels)));
        }
    }

    // Every hot-spot of a screen shows its words.
    void wordsInHotSpots_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");  // in twips
        const std::pair<const char *, QRect> menu[] = {
            {"기본 자리 연습", Menu::Label2}, {"짧은글 연습", Menu::Label3}, {"긴글연습", Menu::Label13},
            {"타자검정", Menu::Label14},     {"산성비", Menu::Label6},      {"전쟁", Menu::Label7},
            {"단어잡기", Menu::Label8},      {"달리기", Menu::Label9},      {"h", Menu::Label12},
            {"option", Menu::Label10},       {"end", Menu::Label11},
        };
        // Each menu row is named by its words and checks the mumain picture at that entry's twips
        // place.
        for (const auto &[words, rect] : menu)
            QTest::newRow(words) << "mumain" << rect;
        QTest::newRow("option Back") << "option" << Menu::Label1;
        QTest::newRow("form3") << "form3" << suite::places::Form3::Back;
        QTest::newRow("form4") << "form4" << suite::places::Form4::Back;
        QTest::newRow("form5") << "form5" << suite::places::Form5::Back;
        QTest::newRow("form6") << "form6" << suite::places::Form6::Back;
        using suite::places::Acidrain;
        using Form7 = suite::places::Form7;
        using Form8 = suite::places::Form8;
        using Form9 = suite::places::Form9;
        QTest::newRow("acidrain") << "acidrain" << Acidrain::Back;
        QTest::newRow("acidrain 한글") << "acidrain" << Acidrain::Label11;
        QTest::newRow("acidrain 영어") << "acidrain" << Acidrain::Label12;
        QTest::newRow("acidrain 점수보기") << "acidrain" << Acidrain::Label9;
        QTest::newRow("form7") << "form7" << Form7::Back;
        QTest::newRow("form8") << "form8" << Form8::Back;
        QTest::newRow("form9") << "form9" << Form9::Back;
        QTest::newRow("form7 GO click") << "form7" << Form7::Label14;
        QTest::newRow("form7 Re set") << "form7" << Form7::Label15;
        QTest::newRow("form8 GO click") << "form8" << Form8::Label8;
        QTest::newRow("form8 Re set") << "form8" << Form8::Label6;
        QTest::newRow("form9 GO click") << "form9" << Form9::Label17;
        QTest::newRow("form9 Re set") << "form9" << Form9::Label27;
        using Form10 = suite::places::Form10;
        using Form11 = suite::places::Form11;
        const std::pair<const char *, std::array<QRect, 5>> passages[] = {
            {"form10", {Form10::Label1, Form10::Label2, Form10::Label3, Form10::Label4, Form10::Label5}},
            {"form11", {Form11::Label1, Form11::Label2, Form11::Label3, Form11::Label4, Form11::Label5}},
        };
        // Each passage screen has five titles, giving rows "form10 passage 1" through "form11
        // passage 5".
        for (const auto &[n, titles] : passages)
            for (size_t i = 0; i < titles.size(); ++i)
                QTest::newRow(qPrintable(QStringLiteral("%1 passage %2").arg(n).arg(i + 1))) << n << titles.at(i);
        const QList<std::pair<const char *, QRect>> launcher = {
            {"launcher row 1", Launcher::Label2}, {"launcher row 2", Launcher::Label4},
            {"launcher row 3", Launcher::Label5}, {"launcher row 4", Launcher::Label6},
            {"launcher row 5", Launcher::Label7}, {"launcher finish", Launcher::Image2},
            {"launcher exit", Launcher::Image3},
        };
        for (const auto &[words, rect] : launcher)
            QTest::newRow(words) << "portavo" << rect;
        // The notice's close spot is checked on its own picture, named 공지1.
        QTest::newRow("notice close") << "공지1" << suite::places::PortavoNotice::Image1;
        const QList<std::pair<const char *, QRect>> clock = {
            {"clock 알람정보", KairelMain::Label4}, {"clock 끝내기", KairelMain::Label5}, {"clock 설정", KairelMain::Label7},
        };
        for (const auto &[words, rect] : clock)
            QTest::newRow(words) << "kairel-main" << rect;
        const std::array<QRect, 10> alarms{KairelList::rowLabel_0, KairelList::rowLabel_1, KairelList::rowLabel_2,
                                           KairelList::rowLabel_3, KairelList::rowLabel_4, KairelList::rowLabel_5,
                                           KairelList::rowLabel_6, KairelList::rowLabel_7, KairelList::rowLabel_8,
                                           KairelList::rowLabel_9};
        // Ten alarm rows, numbered in their names from 1 where the constants count from 0.
        for (size_t i = 0; i < alarms.size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("alarm list 알람 %1").arg(i + 1))) << "kairel-list" << alarms.at(i);
        QTest::newRow("alarm list 돌아가기") << "kairel-list" << KairelList::Label13;
        QTest::newRow("alarm list 모두 지우기") << "kairel-list" << KairelList::Label14;
    }

    void wordsInHotSpots()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        const QImage image = picture(name);
        // The hot-spot is clipped to the picture, so a place that runs past the edge is judged
        // only where it is drawn. At least 12 pixels must stand out from the box's ground.
        const QRect box = twipsRect(rect).intersected(image.rect());
        QVERIFY2(strokes(image, box) >= 12, "no words drawn in the hot-spot");
    }

    // The launcher's hover pictures lie over its rows: each highlights its own row and tells
    // what the row checks in the line above the rows; nothing else differs from the screen.
    void launcherHoverPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("row");  // in twips; empty: the background's own picture
        // Picture "2" is the hover picture with no row lit: it must equal the screen's area
        // exactly.
        QTest::newRow("2") << "2" << QRect();
        QTest::newRow("a1") << "a1" << Launcher::Label2;
        QTest::newRow("a2") << "a2" << Launcher::Label4;
        QTest::newRow("a3") << "a3" << Launcher::Label5;
        QTest::newRow("a4") << "a4" << Launcher::Label6;
        QTest::newRow("a5") << "a5" << Launcher::Label7;
    }

    void launcherHoverPictures()
    {
        QFETCH(QString, name);
        QFETCH(QRect, row);
        const QImage hot = picture(name);
        // Every hover picture covers the Image4 place of the portavo screen.
        const QRect area = twipsRect(Launcher::Image4);
        const QImage under = picture(QStringLiteral("portavo")).copy(area);
        QCOMPARE(hot.size(), under.size());
        if (row.isEmpty()) {
            QVERIFY(hot == under);
            return;
        }
        // The row is moved into the area's coordinates and widened by 7 pixels left and right and
        // 5 above and below, as in highlights.
        const QRect near = twipsRect(row).translated(-area.topLeft()).adjusted(-7, -5, 7, 5);
        // The line above the rows is given in screen pixels and moved into the area's coordinates
        // like the row.
        const QRect about = QRect(24, 314, 252, 34).translated(-area.topLeft());
        int changedNear = 0;
        int changedAbout = 0;
        for (int y = 0; y < hot.height(); ++y)
            for (int x = 0; x < hot.width(); ++x) {
                if (hot.pixel(x, y) == under.pixel(x, y))
                    continue;
                // A changed pixel is counted for the row first, so where the two rectangles
                // overlap it counts toward the row and not the line; a change anywhere else fails.
                if (near.contains(x, y))
                    ++changedNear;
                else if (about.contains(x, y))
                    ++changedAbout;
                else
                    QFAIL(qPrintable(QStringLiteral("%1 differs at %2,%3").arg(name).arg(x).arg(y)));
            }
        // More than a quarter of the widened row must change, and more than 50 pixels in the line
        // above.
        QVERIFY2(changedNear > near.width() * near.height() / 4, "the row is hardly highlighted");
        QVERIFY2(changedAbout > 50, "the line above the rows does not tell about the row");
    }

    void readsADescription()
    {
        // Here the description and a theme are parsed together; the other parser tests pass only a
        // description.
        const suite::art::Description d = suite::art::parseDescription(tiny, tinyTheme);
        QVERIFY2(d.error.isEmpty(), qPrintable(d.error));
        QCOMPARE(d.pictures.size(), 3);

        const suite::art::Picture &menu = d.pictures.at(0);
        QCOMPARE(menu.canvas, QSize(200, 120));
        // The gradient's second colour, the theme's ink, becomes the bottom colour.
        QCOMPARE(menu.background.bottom, QColor("#102030"));
        // The part expands to its single frame item, which comes before the entry and takes its
        // outline from ink.
        QCOMPARE(menu.items.size(), 2);  // the part, then the entry
        QCOMPARE(menu.items.at(0).outline, QColor("#102030"));
        const suite::art::Item &entry = menu.items.at(1);
        QCOMPARE(entry.kind, suite::art::Kind::Text);
        // The twips [900, 2700, 1800, 300] become pixels 60, 180, 120, 20: fifteen twips to a
        // pixel.
        QCOMPARE(entry.rect, QRect(60, 180, 120, 20));
        // The test expects the family NanumGothic, although the style names 굴림.
        QCOMPARE(entry.text.family, QStringLiteral("NanumGothic"));
        QCOMPARE(entry.text.candidates, QStringList{QStringLiteral("기본 자리 연습")});
        QVERIFY(!entry.text.bold);
        QVERIFY(entry.fill.isNone());

        const suite::art::Picture &hot = d.pictures.at(1);
        QCOMPARE(hot.canvas, menu.canvas);
        // The crop is the place Image1, [0, 1500, 3000, 300] twips, which gives pixels 0, 100,
        // 200, 20. The cropped picture still reports the full canvas size.
        QCOMPARE(hot.crop, QRect(0, 100, 200, 20));
        // The override, found by the item's id, keeps the entry's rect and applies the hot style.
        // Bold and the fill come from it, and pad [4, 2] becomes 4 on the left and right and 2 on
        // the top and bottom.
        const suite::art::Item &lit = hot.items.at(1);
        QCOMPARE(lit.rect, entry.rect);
        QVERIFY(lit.text.bold);
        QCOMPARE(lit.fill.top, QColor("#ee8a3c"));
        QCOMPARE(lit.pad, QMargins(4, 2, 4, 2));

        // One table of places for the screen and the panel shown over it, in twips, by control,
        // with the screen's whole picture, and the table of a window drawn by no picture.
        QCOMPARE(d.places.size(), 2);
        QCOMPARE(d.places.at(0).screen, QStringLiteral("menu"));
        // The expected order within a table: the item's control, then the picture's own places,
        // then the whole window as Picture, and after them the panel's item control and its
        // places.
        const QList<std::pair<QString, QRect>> places = {
            {"Label2", QRect(900, 2700, 1800, 300)}, {"Check1", QRect(150, 300, 180, 180)},
            {"Image1", QRect(0, 1500, 3000, 300)},  {"Picture", QRect(0, 0, 3000, 1800)},
            {"Label1", QRect(2400, 1500, 450, 300)}, {"Check2", QRect(150, 600, 180, 180)},
        };
        QCOMPARE(d.places.at(0).places, places);
        // A window drawn by no picture has its own table, after the pictures' tables.
        QCOMPARE(d.places.at(1).screen, QStringLiteral("menu-bubble"));
        // Button1 is expected before Window, although the JSON lists Window first.
        const QList<std::pair<QString, QRect>> bubble = {
            {"Button1", QRect(150, 900, 1200, 300)}, {"Window", QRect(0, 0, 3000, 1800)},
        };
        QCOMPARE(d.places.at(1).places, bubble);
    }

    // A screen drawn nowhere, such as a help bubble, has a description of its places only.
    void readsThePlacesOfAnUndrawnScreen()
    {
        // Called with a description alone; a file holding only places must give no error and no
        // pictures.
        const suite::art::Description d = suite::art::parseDescription(
            R"({"places": {"bubble": {"Window": [0, 0, 3000, 1500], "Button1": [300, 450, 900, 300]}}})");
        QVERIFY2(d.error.isEmpty(), qPrintable(d.error));
        QVERIFY(d.pictures.isEmpty());
        QCOMPARE(d.places.size(), 1);
        QCOMPARE(d.places.at(0).screen, QStringLiteral("bubble"));
        const QList<std::pair<QString, QRect>> places = {
            {"Button1", QRect(300, 450, 900, 300)}, {"Window", QRect(0, 0, 3000, 1500)},
        };
        QCOMPARE(d.places.at(0).places, places);
    }

    // The header the screens include: a struct a screen, named from its picture.
    void placesHeader()
    {
        const QRect label4 = KairelMain::Label4;
        // A table for the screen named kairel-main; the test expects its struct to be named
        // KairelMain.
        const suite::art::PlaceTable table{QStringLiteral("kairel-main"), {{QStringLiteral("Label4"), label4}}};
        const QString header = suite::art::placesHeader({table}, QStringLiteral("kairel.json"));
        QVERIFY(header.contains(QStringLiteral("namespace suite::places {")));
        // The rect's x, y, width and height must appear in that order as a static constexpr QRect
        // member of the struct.
        QVERIFY(header.contains(QStringLiteral("struct KairelMain {\n    static constexpr QRect Label4{%1, %2, %3, %4};\n};")
                                    .arg(label4.x())
                                    .arg(label4.y())
                                    .arg(label4.width())
                                    .arg(label4.height())));
    }

    // A picture on the key colour lets the screen through exactly where it shows that colour: its
    // rounded edges must not blend into a pinkish rim, at either scale.
    void keyColourEdgesAreCut_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("plain") << 1;
        QTest::newRow("sharp") << 2;
    }
    void keyColourEdgesAreCut()
    {
        QFETCH(int, scale);
        const suite::art::Description d = suite::art::parseDescription(onKey);
        QVERIFY2(d.error.isEmpty(), qPrintable(d.error));
        // Rendered at the row's scale, the image must be the canvas size times scale.
        const QImage image = suite::art::render(d.pictures.at(0), false, scale).image;
        QCOMPARE(image.size(), QSize(60, 40) * scale);
        int key = 0, fill = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Alpha is masked off, so only the colour is compared.
                const QRgb p = image.pixel(x, y) & 0xffffff;
                // An edge pixel keeps its shape's colour, give or take the rounding of its coverage.
                const auto near = [p](QRgb c) {
                    return std::abs(qRed(p) - qRed(c)) <= 2 && std::abs(qGreen(p) - qGreen(c)) <= 2
                           && std::abs(qBlue(p) - qBlue(c)) <= 2;
                };
                // Only the exact key colour counts as key; any other colour fails as a blended
                // edge.
                if (p == 0xff00ff)
                    ++key;
                else if (near(0x3a93a5))
                    ++fill;
                else
                    QFAIL(qPrintable(QStringLiteral("a blended edge at %1,%2: %3").arg(x).arg(y).arg(p, 6, 16)));
            }
        // Some key colour must show and the ellipse must cover more pixels than it, so a blank or
        // all-key image fails.
        QVERIFY(key > 0 && fill > key);
    }

    void refusesBadDescriptions_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Each row breaks a single rule the parser must refuse: broken JSON, an empty picture
        // list, a missing size, an unknown key, or a name that resolves to nothing.
        QTest::newRow("not JSON") << QByteArray(R"({"pictures": [)");
        QTest::newRow("no pictures") << QByteArray(R"({"pictures": []})");
        QTest::newRow("no size") << QByteArray(R"({"pictures": [{"name": "a", "items": []}]})");
        QTest::newRow("misspelt key") << QByteArray(
            R"({"pictures": [{"name": "a", "size": [9, 9], "items": [{"type": "rect", "rect": [0,0,2,2], "colour": "ink"}]}]})");
        QTest::newRow("unknown style") << QByteArray(
            R"({"pictures": [{"name": "a", "size": [9, 9], "items": [{"style": "nope", "rect": [0,0,2,2]}]}]})");
        QTest::newRow("unknown colour") << QByteArray(
            R"({"pictures": [{"name": "a", "size": [9, 9], "items": [{"type": "rect", "rect": [0,0,2,2], "fill": "inky"}]}]})");
        QTest::newRow("text without words") << QByteArray(
            R"({"pictures": [{"name": "a", "size": [9, 9], "items": [{"type": "text", "rect": [0,0,2,2]}]}]})");
        QTest::newRow("override of no item") << QByteArray(
            R"({"pictures": [{"name": "a", "size": [9, 9], "items": []},
                             {"name": "b", "crop": {"of": "a", "rect": [0,0,2,2]}, "override": {"x": {}}}]})");
        // A control's place has to be given in twips; an item that names a control but gives a
        // pixel rect is refused.
        QTest::newRow("control drawn in pixels") << QByteArray(
            R"({"pictures": [{"name": "a", "size": [9, 9], "items": [{"type": "rect", "control": "L", "rect": [0,0,2,2]}]}]})");
        // The same control given both as a place and as an item's twips is refused.
        QTest::newRow("control placed twice") << QByteArray(
            R"({"pictures": [{"name": "a", "size": [9, 9], "places": {"L": [0,0,30,30]},
                              "items": [{"type": "rect", "control": "L", "twips": [0,0,30,30]}]}]})");
        QTest::newRow("control no name in C++") << QByteArray(
            R"({"pictures": [{"name": "a", "size": [9, 9], "places": {"Check 1": [0,0,30,30]}, "items": []}]})");
        QTest::newRow("place not four numbers") << QByteArray(
            R"({"pictures": [{"name": "a", "size": [9, 9], "places": {"L": [0,0,30]}, "items": []}]})");
        QTest::newRow("panel of no screen") << QByteArray(
            R"({"pictures": [{"name": "a", "panelOf": "b", "size": [9, 9], "items": []}]})");
        QTest::newRow("crop at no place") << QByteArray(
            R"({"pictures": [{"name": "a", "size": [9, 9], "items": []},
                             {"name": "b", "crop": {"of": "a", "place": "Image1"}}]})");
        // Picture is the name given to the whole window, so a place may not take it.
        QTest::newRow("control named as the whole picture") << QByteArray(
            R"({"pictures": [{"name": "a", "size": [9, 9], "places": {"Picture": [0,0,30,30]}, "items": []}]})");
        // An undrawn-screen table may not reuse the name of a drawn picture.
        QTest::newRow("undrawn screen that is drawn") << QByteArray(
            R"({"pictures": [{"name": "a", "size": [9, 9], "places": {"L": [0,0,30,30]}, "items": []}],
                "places": {"a": {"M": [0,0,30,30]}}})");
        QTest::newRow("undrawn screen without places") << QByteArray(R"({"places": {"a": {}}})");
        QTest::newRow("undrawn place not four numbers") << QByteArray(R"({"places": {"a": {"L": [0,0,30]}}})");
        QTest::newRow("window control no name in C++") << QByteArray(
            R"({"places": {"w": {"Check 1": [0,0,30,30]}}, "pictures": [{"name": "a", "size": [9, 9], "items": []}]})");
        QTest::newRow("keyboard of no layout") << QByteArray(
            R"({"pictures": [{"name": "a", "size": [9, 9], "items": [{"type": "keyboard", "rect": [0,0,9,9], "layout": "3x"}]}]})");
        // The crop rect runs past the source picture's 9 by 9 canvas.
        QTest::newRow("crop outside") << QByteArray(
            R"({"pictures": [{"name": "a", "size": [9, 9], "items": []},
                             {"name": "b", "crop": {"of": "a", "rect": [5,5,9,9]}}]})");
    }

    void refusesBadDescriptions()
    {
        QFETCH(QByteArray, json);
        const suite::art::Description d = suite::art::parseDescription(json);
        // A refusal must leave no pictures and no places, so nothing half parsed comes back with
        // the error.
        QVERIFY(!d.error.isEmpty());
        QVERIFY(d.pictures.isEmpty());
        QVERIFY(d.places.isEmpty());
    }

    void wordsShrinkToFit()
    {
        suite::art::TextStyle wanted;
        wanted.candidates = {QStringLiteral("4. 할머니의 부엌")};
        wanted.family = QStringLiteral("NanumGothic");
        wanted.pixelSize = 20;
        wanted.minPixelSize = 8;
        // Words at 20 pixels do not fit a 90 by 20 box. They must shrink, while never going below
        // the minimum of 8.
        const QRect box(10, 10, 90, 20);
        const suite::art::FittedText f = suite::art::fitText(wanted, box);
        QVERIFY(f.fits);
        QVERIFY(f.shrunk);
        QVERIFY(f.layout.font.pixelSize() < 20);
        // The drawn ink, not just the layout box, must lie inside the box.
        QVERIFY(box.contains(f.layout.ink));
        // Shrinking keeps the words whole on one line: the lines equal the sole candidate.
        QCOMPARE(f.layout.lines, wanted.candidates);

        // At the size asked the words stay as they are.
        wanted.pixelSize = 10;
        // At 10 pixels in a 200 by 30 box the words fit as asked, so nothing shrinks.
        const suite::art::FittedText roomy = suite::art::fitText(wanted, QRect(0, 0, 200, 30));
        QVERIFY(roomy.fits);
        QVERIFY(!roomy.shrunk);
        QCOMPARE(roomy.layout.font.pixelSize(), 10);
    }

    void standInWhenTooSmallToRead()
    {
        suite::art::TextStyle wanted;
        // Two candidates, longer first, with a minimum size of 10.
        wanted.candidates = {QStringLiteral("5. 별을 보는 밤"), QStringLiteral("5. 별밤")};
        wanted.family = QStringLiteral("NanumGothic");
        wanted.pixelSize = 12;
        wanted.minPixelSize = 10;
        const QRect box = twipsRect(2160, 2880, 855, 375);
        const suite::art::FittedText f = suite::art::fitText(wanted, box);
        QVERIFY(f.fits);
        // The longer title cannot fit the box at 10 pixels or more, so the shorter candidate is
        // used whole instead.
        QCOMPARE(f.layout.lines, QStringList{QStringLiteral("5. 별밤")});
        QVERIFY(f.layout.font.pixelSize() >= 10);
        QVERIFY(box.contains(f.layout.ink));
    }
};

// QTEST_MAIN builds a main that runs every private slot. The moc include supplies the Q_OBJECT
// code for a class declared in a .cpp file.
QTEST_MAIN(TestArt)
#include "tst_art.moc"
