// suite_artgen OUTPUT_DIR DESCRIPTION.json...
// Draws every picture of the descriptions into OUTPUT_DIR/<name>.bmp (24 bits a pixel).
#include "description.h"
#include "renderer.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Drawing needs fonts, not a screen: a build machine has none.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        err << "usage: suite_artgen OUTPUT_DIR DESCRIPTION.json...\n";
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
            const suite::art::Rendered r = suite::art::render(picture);
            for (const QString &w : r.warnings)
                err << path << ": warning: " << w << '\n';
            const QString file = out.filePath(picture.name + QStringLiteral(".bmp"));
            if (!r.error.isEmpty()) {
                err << path << ": error: " << r.error << '\n';
                ++failures;
            } else if (!r.image.save(file, "BMP")) {
                err << file << ": error: cannot write\n";
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
