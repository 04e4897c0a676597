// recordsbench write N: hands N typical units (a sentence judged, its keys traced) to the records
// writer and prints the time each costs the calling thread, as the user interface pays it:
// "median_us max_us total_written".
// recordsbench window N FOLDER: fills FOLDER/records.sqlite with N records over the last year
// (once), shows a first window as the program has its menu, then opens "타자 기록" and prints the
// milliseconds to its first full paint, for the last 30 days (the window's first view), and to
// its charts again for every record, and the CPU time of the process up to that first paint:
// "first_paint_ms all_days_ms first_paint_cpu_ms".
// recordsbench open N FOLDER: fills FOLDER/records.sqlite as above (once), then opens it as the
// records writer does at Tavomi's start and reads the keys' totals it starts from, and prints the
// milliseconds of each: "open_ms totals_ms".
#include "tavomi/records/recordstore.h"
#include "tavomi/records/recordswindow.h"
#include "tavomi/records/recordwriter.h"
#include "tavomi/records/typingtally.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace suite::tavomi;

namespace {

class NoDialogs : public suite::Dialogs {
public:
    Answer message(const QString&, const QString&, Buttons, Icon) override { return Answer::Ok; }
    QString input(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    void beep() override {}
};

const QString Sentence = QStringLiteral("배움에는 끝이 없다고 옛 어른들이 말씀하셨다.");
const QString Typed = QStringLiteral("배움에는 끋이 없다고 옛 어른들이 말씀하셧다.");

int write(int n)
{
    QTemporaryDir dir;
    RecordWriter writer(dir.filePath(QStringLiteral("records.sqlite")));
    std::vector<qint64> ns;
    ns.reserve(size_t(n));
    QElapsedTimer clock;
    for (int i = 0; i < n; ++i) {
        clock.start();
        // What the drill does on the user interface's thread when a line is judged.
        TypingTally tally;
        tally.add(Typed, Sentence);
        PracticeRecord r;
        r.practice = Practice::Sentence;
        r.speed = 300 + i % 50;
        r.accuracy = tally.accuracy();
        r.characters = tally.characters();
        r.seconds = 8;
        r.passage = Sentence;
        r.keys = tally.keys();
        writer.record(std::move(r));
        ns.push_back(clock.nsecsElapsed());
        // A typist judges a line every few seconds at most; a short pause lets the writer keep up
        // as it would.
        if (i % 20 == 19)
            writer.flush();
    }
    writer.flush();
    std::sort(ns.begin(), ns.end());
    RecordStore store;
    store.open(writer.path(), true);
    std::printf("%.1f %.1f %d\n", ns[ns.size() / 2] / 1000.0, ns.back() / 1000.0, store.count());
    return 0;
}

void fill(const QString& path, int n)
{
    RecordStore store;
    store.open(path);
    if (store.count() >= n)
        return;
    std::vector<PracticeRecord> batch;
    const QDateTime now = QDateTime::currentDateTime();
    const std::array<Practice, 8> kinds{Practice::Sentence, Practice::Sentence, Practice::Page, Practice::Test,
                                        Practice::Key,      Practice::AcidRain, Practice::War,  Practice::Race};
    for (int i = 0; i < n; ++i) {
        PracticeRecord r;
        r.practice = kinds[size_t(i) % kinds.size()];
        r.at = now.addSecs(-qint64(i) * 365 * 24 * 3600 / n);
        r.speed = 200 + (i * 37) % 300;
        r.accuracy = 0.8 + (i % 20) / 100.0;
        r.characters = 20;
        r.seconds = 1 + i % 30;
        r.score = i % 100;
        r.place = 1 + i % 6;
        r.keys = {{{"q", true}, 2, i % 3 == 0 ? 1 : 0}, {{"k", false}, 3, 0}};
        batch.push_back(r);
        if (batch.size() == 5000) {
            store.insert(batch);
            batch.clear();
        }
    }
    store.insert(batch);
}

// The CPU time of the whole process so far: on a machine shared with others it changes less
// than the time on the clock.
double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Shows the window and waits for the paint of its first tab's charts.
qint64 firstPaint(RecordsWindow& window, QElapsedTimer& clock)
{
    bool painted = false;
    struct PaintWatch : QObject {
        bool* painted;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                *painted = true;
            return false;
        }
    } watch;
    watch.painted = &painted;
    window.tabs->currentWidget()->installEventFilter(&watch);
    for (QWidget* child : window.tabs->currentWidget()->findChildren<QWidget*>())
        child->installEventFilter(&watch);
    window.show();
    while (!painted)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    // The rest of the paints of that round of events.
    QApplication::processEvents();
    const qint64 ms = clock.elapsed();
    window.tabs->currentWidget()->removeEventFilter(&watch);
    for (QWidget* child : window.tabs->currentWidget()->findChildren<QWidget*>())
        child->removeEventFilter(&watch);
    return ms;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int n = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    if (mode == QLatin1String("write") && n > 0)
        return write(n);
    if (mode == QLatin1String("window") && n > 0 && argc > 3) {
        const QString path = QString::fromLocal8Bit(argv[3]) + QStringLiteral("/records.sqlite");
        fill(path, n);
        // The window opens from the running program: its first window has paid Qt's start (the
        // fonts, the display connection) already.
        QLabel menu(QStringLiteral("타자 프로그램"));
        menu.show();
        QElapsedTimer shown;
        shown.start();
        while (shown.elapsed() < 300)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        NoDialogs dialogs;
        QElapsedTimer clock;
        const double cpuBefore = processCpuMs();
        clock.start();
        RecordsWindow window(path, dialogs);
        const qint64 first = firstPaint(window, clock);
        const double firstCpu = processCpuMs() - cpuBefore;
        clock.start();
        window.setSpan(Span::All);
        QApplication::processEvents();
        std::printf("%lld %lld %.0f\n", first, clock.elapsed(), firstCpu);
        return 0;
    }
    if (mode == QLatin1String("open") && n > 0 && argc > 3) {
        const QString path = QString::fromLocal8Bit(argv[3]) + QStringLiteral("/records.sqlite");
        fill(path, n);
        QElapsedTimer clock;
        clock.start();
        RecordStore store;
        if (store.open(path) != RecordStore::Opened::Ready)
            return 1;
        const qint64 opened = clock.restart();
        const std::vector<KeyCount> totals = store.keyTotals();
        std::printf("%lld %lld\n", opened, clock.elapsed());
        return totals.empty() ? 1 : 0;
    }
    std::fprintf(stderr, "recordsbench write N | recordsbench window N FOLDER | recordsbench open N FOLDER\n");
    return 2;
}
