// readbench make FOLDER: writes the damaged files of the figure into FOLDER.
// readbench read list|scores FILE: reads FILE as a word list (200 items, as Acid Rain's Korean
// list is read) or as the score table, and prints the peak memory the read added, in kB, and
// the time it took, in ms. One read a process, so each peak is the read's own.
#include "shared/core/text/cp949.h"
#include "shared/core/text/itemreader.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/text/wordlist.h"
#include "tavomi/acidrain/scoretable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// A line of /proc/self/status in kB: "VmRSS", "VmHWM".
qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray wanted = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(wanted))
            return line.mid(wanted.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

bool writeFile(const QString& path, const QByteArray& bytes, qint64 sparseSize = 0)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (sparseSize > 0)
        return file.resize(sparseSize);
    return file.write(bytes) == bytes.size();
}

int make(const QString& folder)
{
    constexpr qint64 MB = 1024 * 1024;
    QByteArray random(30 * MB, Qt::Uninitialized);
    QRandomGenerator generator(1);
    generator.fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    const bool written = writeFile(folder + QStringLiteral("/one-item.txt"), QByteArray("단어 ").repeated(30 * MB / 7))
                         && writeFile(folder + QStringLiteral("/random.txt"), random)
                         && writeFile(folder + QStringLiteral("/one-name.txt"),
                                      '"' + QByteArray(100 * MB, 'x') + "\",99\r\n")
                         && writeFile(folder + QStringLiteral("/sparse.txt"), {}, 1024 * MB);
    if (!written)
        std::fprintf(stderr, "readbench: cannot write the files in %s\n", qPrintable(folder));
    return written ? 0 : 1;
}

int read(const QString& kind, const QString& path)
{
    // What any read needs first (the CP949 converter's tables) is loaded before the measure.
    suite::decodeCp949("\xB0\xA1");
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)  // the peak starts again here
        return 1;
    clear.close();
    const qint64 before = statusKb("VmRSS");
    QElapsedTimer timer;
    timer.start();
    qsizetype kept = 0;
    if (kind == QLatin1String("list")) {
        const suite::WordList words(suite::readItemsFromFile(path, 200));
        kept = words.at(1).size();
    } else {
        suite::setProgramFolder(QFileInfo(path).absolutePath());
        const QString relative = u'\\' + QFileInfo(path).fileName();
        kept = suite::tavomi::readScoreTable(relative)[0].name.size();
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    std::printf("%lld %.1f %lld\n", statusKb("VmHWM") - before, ms, static_cast<long long>(kept));
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("make"))
        return make(args[2]);
    if (args.size() == 4 && args[1] == QLatin1String("read"))
        return read(args[2], args[3]);
    std::fprintf(stderr, "usage: readbench make FOLDER | readbench read list|scores FILE\n");
    return 2;
}
