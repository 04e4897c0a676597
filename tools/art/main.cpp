// suite_artgen OUTPUT_DIR DESCRIPTION.json...
// Draws every picture of the descriptions into OUTPUT_DIR/<name>.bmp (24 bits a pixel), and
// again at twice the size into OUTPUT_DIR/<name>@2x.png for screens scaled to 150 % and more.
// suite_artgen --icons OUTPUT_DIR DESCRIPTION.json...
// Draws each picture see-through where it has no background and writes it at the desktop's icon
// sizes, as OUTPUT_DIR/<n>x<n>/apps/<name>.png.
// suite_artgen --places HEADER DESCRIPTION.json
// Writes the places of the description's controls as a C++ header (places.h).
#include "tools/art/description.h"
#include "tools/art/places.h"
#include "tools/art/renderer.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

namespace {

// The sizes of the hicolor theme's app icons; each is scaled from the drawn picture.
constexpr int iconSizes[] = {16, 32, 48, 64, 128, 256};

int writeIcons(const QDir &out, const QString &name, const QImage &image, QTextStream &err)
{
    if (image.width() != image.height()) {
        err << name << ": error: an icon is square\n";
        return 1;
    }
    int failures = 0;
    for (const int n : iconSizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(n);
        const QString file = out.filePath(folder + u'/' + name + QStringLiteral(".png"));
        const QImage icon = image.scaled(n, n, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!out.mkpath(folder) || !icon.save(file, "PNG")) {
            err << file << ": error: cannot write\n";
            ++failures;
        }
    }
    return failures;
}

int writePlaces(const QString &header, const QString &path, QTextStream &err)
{
    const suite::art::Description d = suite::art::loadDescription(path);
    if (!d.error.isEmpty()) {
        err << path << ": error: " << d.error << '\n';
        return 1;
    }
    QSaveFile file(header);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(suite::art::placesHeader(d.places, QFileInfo(path).fileName()).toUtf8()) < 0 || !file.commit()) {
        err << header << ": error: cannot write\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    // Drawing needs fonts, not a screen: a build machine has none.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args.first() == QLatin1String("--places"))
        return writePlaces(args.at(1), args.at(2), err);
    const bool icons = !args.isEmpty() && args.first() == QLatin1String("--icons");
    if (icons)
        args.removeFirst();
    if (args.size() < 2) {
        err << "usage: suite_artgen [--icons] OUTPUT_DIR DESCRIPTION.json...\n"
               "       suite_artgen --places HEADER DESCRIPTION.json\n";
        return 2;
    }
    const QDir out(args.first());
    if (!out.mkpath(QStringLiteral("."))) {
        err << out.path() << ": error: cannot make the folder\n";
        return 1;
    }
    int failures = 0;
    for (const QString &path : args.mid(1)) {
        const suite::art::Description d = suite::art::loadDescription(path);
        if (!d.error.isEmpty()) {
            err << path << ": error: " << d.error << '\n';
            ++failures;
            continue;
        }
        for (const suite::art::Picture &picture : d.pictures) {
            const suite::art::Rendered r = suite::art::render(picture, icons);
            for (const QString &w : r.warnings)
                err << path << ": warning: " << w << '\n';
            if (icons && r.error.isEmpty()) {
                failures += writeIcons(out, picture.name, r.image, err);
                continue;
            }
            const QString file = out.filePath(picture.name + QStringLiteral(".bmp"));
            if (!r.error.isEmpty()) {
                err << path << ": error: " << r.error << '\n';
                ++failures;
                continue;
            }
            if (!r.image.save(file, "BMP")) {
                err << file << ": error: cannot write\n";
                ++failures;
            }
            // The sharp copy: same layout, twice the pixels. PNG, as the flat colours of these
            // pictures pack small, and no other program reads it.
            const QString sharp = out.filePath(picture.name + QStringLiteral("@2x.png"));
            if (!suite::art::render(picture, false, 2).image.save(sharp, "PNG")) {
                err << sharp << ": error: cannot write\n";
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
