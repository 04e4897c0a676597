// A program of its own that writes typing records through the records writer, as Tavomi does,
// for the tests that kill it in mid-write or run two of it on one file at once
// (tst_recordprocesses). Each unit is a sentence whose passage is "TAG n" and whose keys were all
// missed, so it is stored as a row of units with a row of key_errors for each key: a unit written
// by halves shows.
//
//   records_child PATH TAG FIRST 0      hands over units FIRST, FIRST+1, ... one at a time, each
//                                       written before the next comes, until it is killed
//   records_child PATH TAG FIRST COUNT  opens the file, says "ready", waits for a line on its
//                                       input, then hands over COUNT units, each written before
//                                       the next comes a millisecond later, and ends
//
// It tells on its output, a line at a time as it happens: "handed n" once unit n is handed over,
// "written n" once the writer has written it, "trouble TEXT" for anything the writer tells the
// user, and "done" at its end.
#include "tavomi/records/recordwriter.h"
#include "tests/recordschild.h"

#include <QCoreApplication>
#include <cstdio>
#include <string>
#include <thread>

using namespace suite::tavomi;

namespace {

void say(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

PracticeRecord unit(const QString& tag, qint64 n)
{
    PracticeRecord r;
    r.practice = Practice::Sentence;
    r.at = QDateTime(QDate(2026, 3, 2), QTime(9, 0)).addSecs(n);
    r.speed = 200 + int(n % 100);
    r.accuracy = 0.5;
    r.characters = 20;
    r.seconds = 6;
    r.passage = QStringLiteral("%1 %2").arg(tag).arg(n);
    r.keys = suite::tavomi::test::childUnitKeys();
    return r;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "records_child PATH TAG FIRST COUNT\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString tag = QString::fromLocal8Bit(argv[2]);
    const qint64 first = QByteArray(argv[3]).toLongLong();
    const qint64 count = QByteArray(argv[4]).toLongLong();

    RecordWriter writer(path);
    QObject::connect(&writer, &RecordWriter::trouble, [](const QString& text) {
        say(QStringLiteral("trouble ") + QString(text).replace(QLatin1Char('\r'), QLatin1Char(' ')));
    });
    // What the writer tells comes through the event loop.
    const auto written = [&](qint64 n) {
        QCoreApplication::processEvents();
        if (!writer.working())
            say(QStringLiteral("trouble the writer stopped"));
        say(QStringLiteral("written %1").arg(n));
    };

    if (count == 0) {
        for (qint64 n = first;; ++n) {
            writer.record(unit(tag, n));
            say(QStringLiteral("handed %1").arg(n));
            writer.flush();
            written(n);
        }
    }

    say(QStringLiteral("ready"));
    std::string go(16, '\0');
    if (!std::fgets(go.data(), int(go.size()), stdin))
        return 1;
    for (qint64 n = first; n < first + count; ++n) {
        writer.record(unit(tag, n));
        writer.flush();
        // A typist's pace, much quickened: a moment between units, in which another program's
        // writer may take its turn.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    say(QStringLiteral("handed %1").arg(first + count - 1));
    written(first + count - 1);
    say(QStringLiteral("done"));
    return 0;
}
