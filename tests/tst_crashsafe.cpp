// The two files the suite writes, Acid Rain's score table and the launcher's flag file, while
// the program writing them is killed at any moment: the file is always the old content or the
// new one, whole, and reads back as such. Also what killed writes leave beside the file, and a
// disk that fills up in mid-write.
#include "portavo/flagfile.h"
#include "shared/core/text/programfolder.h"
#include "tavomi/acidrain/scoretable.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <cmath>
#include <csignal>
#include <functional>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace suite;
using namespace suite::tavomi;
using suite::portavo::FlagFile;

namespace {

constexpr int Kills = 200;

// One file the suite writes, with two contents of different lengths.
struct Written {
    QString name;                              // its name in the program folder
    std::function<bool(int which)> write;      // writes content 0 or 1 with the suite's writer
    std::function<int()> read;                 // what the suite's reader sees: 0, 1, or -1 for neither
    std::array<QByteArray, 2> bytes;           // each content as the file holds it
};

ScoreTable table(int which)
{
    ScoreTable full{{{u"가람"_qs, 90}, {u"나래"_qs, 80}, {u"다솜"_qs, 70}, {u"라온"_qs, 60}, {u"마루"_qs, 50},
                     {u"바다"_qs, 40}, {u"사랑"_qs, 30}, {u"아라"_qs, 30}, {u"자람"_qs, 20}, {u"차오름"_qs, 20}}};
    if (which == 1) {
        // A newcomer with a long name at the top, and longer scores: the file grows.
        placeNewcomer(full, {u"새로운 최고 기록의 주인공"_qs, 12345});
        full[5].score = 32767;
    }
    return full;
}

Written scoreTable()
{
    const QString path = QStringLiteral("\\xkwk.txt");
    return {QStringLiteral("xkwk.txt"), [path](int which) { return writeScoreTable(path, table(which)); },
            [path] {
                const ScoreTable read = readScoreTable(path);
                return read == table(0) ? 0 : read == table(1) ? 1 : -1;
            },
            {formatScoreTable(table(0)), formatScoreTable(table(1))}};
}

Written flagFile()
{
    static constexpr std::array<qint16, 2> values{FlagFile::Installed, -32768};
    return {QStringLiteral("체크.txt"), [](int which) { return FlagFile().write(values[size_t(which)]); },
            [] {
                const qint16 read = FlagFile().read();
                return read == values[0] ? 0 : read == values[1] ? 1 : -1;
            },
            {QByteArray("1\r\n"), QByteArray("-32768\r\n")}};
}

Written written(const QString& which) { return which == QLatin1String("score table") ? scoreTable() : flagFile(); }

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Which of the two contents the file holds, whole: 0, 1, or -1 for anything else.
int contentOf(const Written& w, const QString& path)
{
    const QByteArray bytes = bytesOf(path);
    return bytes == w.bytes[0] ? 0 : bytes == w.bytes[1] ? 1 : -1;
}

// Every file in the folder but the one written, sorted.
QStringList othersIn(const QString& folder, const QString& name)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    files.removeAll(name);
    files.sort();
    return files;
}

// A file last touched this many seconds ago.
bool putAged(const QString& path, const QByteArray& bytes, int secondsAgo)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    return file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-secondsAgo), QFileDevice::FileModificationTime);
}

}  // namespace

class TestCrashSafe : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder_;

    QString pathOf(const Written& w) const { return folder_->filePath(w.name); }

    // The rows of every test: each file the suite writes.
    static void files_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("score table") << QStringLiteral("score table");
        QTest::newRow("flag file") << QStringLiteral("flag file");
    }

private slots:
    void init()
    {
        // In memory where there is such a folder: a kill there never waits for the disk to sync,
        // and a write makes the same calls as anywhere else.
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        folder_ = std::make_unique<QTemporaryDir>(base + QStringLiteral("/tst_crashsafe-XXXXXX"));
        QVERIFY(folder_->isValid());
        setProgramFolder(folder_->path());
    }

    // A child rewrites the file over and over, alternating the two contents from the one the
    // file does not hold, and is killed 1 µs to 4 ms (drawn from a seeded generator) after its
    // first write: kills land in every step of a write. Whatever the moment, the file is one of
    // the two contents, whole, and the suite's reader reads that one. What the kills leave
    // beside it is gone after the next ordinary write, an hour later.
    void killedWritesLeaveTheOldOrTheNewFile_data() { files_data(); }
    void killedWritesLeaveTheOldOrTheNewFile()
    {
        QFETCH(QString, file);
        const Written w = written(file);
        QCOMPARE_NE(w.bytes[0].size(), w.bytes[1].size());
        QVERIFY(w.write(0));
        int current = 0;
        int changed = 0;
        std::mt19937 delays(20261213);
        for (int k = 0; k < Kills; ++k) {
            const auto delay = std::chrono::microseconds(
                static_cast<int>(std::exp2(12.0 * delays() / double(std::mt19937::max()))));
            int started[2];
            QCOMPARE(pipe(started), 0);
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                // The first write pays for the fresh process (its memory copied as it is
                // touched); the kill is timed from the end of it, where writes run at their pace.
                ::close(started[0]);
                w.write(1 - current);
                const char go = 1;
                if (::write(started[1], &go, 1) != 1)
                    _exit(1);
                // Never past a few seconds, should the kill never come.
                QElapsedTimer running;
                running.start();
                for (int i = 0; running.elapsed() < 5000; ++i)
                    w.write((current + i) % 2);
                _exit(0);
            }
            ::close(started[1]);
            char go = 0;
            const bool began = ::read(started[0], &go, 1) == 1;
            ::close(started[0]);
            if (began)
                std::this_thread::sleep_for(delay);
            ::kill(child, SIGKILL);
            QCOMPARE(waitpid(child, nullptr, 0), child);
            QVERIFY(began);

            const int found = contentOf(w, pathOf(w));
            if (found < 0)
                QFAIL(qPrintable(QStringLiteral("kill %1 after %2 µs left %3 bytes: %4")
                                     .arg(k)
                                     .arg(delay.count())
                                     .arg(bytesOf(pathOf(w)).size())
                                     .arg(QString::fromLatin1(bytesOf(pathOf(w)).toHex(' ')))));
            QCOMPARE(w.read(), found);
            changed += found != current;
            current = found;
        }
        const QStringList left = othersIn(folder_->path(), w.name);
        qInfo("%d of %d kills found the other content than the last; they left %lld files beside it", changed, Kills,
              left.size());

        // An hour later, as far as the leftovers can tell, the next write leaves the file alone.
        for (const QString& name : left) {
            QFile leftover(folder_->filePath(name));
            QVERIFY(leftover.open(QIODevice::ReadWrite));
            QVERIFY(leftover.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                         QFileDevice::FileModificationTime));
        }
        QVERIFY(w.write(1 - current));
        QCOMPARE(othersIn(folder_->path(), w.name), QStringList());
        QCOMPARE(w.read(), 1 - current);
    }

    // What a killed write leaves, planted: copies named as the file with a dot and six letters
    // or digits. The next write clears those left a while ago; a copy that may be another
    // program's write in progress, and every other file, stay as they are.
    void leftoversOfKilledWritesAreCleared_data() { files_data(); }
    void leftoversOfKilledWritesAreCleared()
    {
        QFETCH(QString, file);
        const Written w = written(file);
        QVERIFY(w.write(0));
        const QString dir = folder_->path() + u'/';
        const QStringList stale{w.name + QStringLiteral(".AbC123"), w.name + QStringLiteral(".zz9YY0")};
        const QStringList kept{
            w.name + QStringLiteral(".Qr5tUv"),   // written just now: maybe a write in progress
            w.name + QStringLiteral(".bak"),      // the user's own copy
            w.name + QStringLiteral(".AbC12"),    // not six characters
            w.name + QStringLiteral(".AbC1234"),  // nor this
            w.name + QStringLiteral(".AbC-12"),   // not letters and digits
            QStringLiteral("other.txt.AbC123"),   // another file's
        };
        for (const QString& name : stale)
            QVERIFY(putAged(dir + name, w.bytes[1].left(2), 3600));
        for (const QString& name : kept)
            QVERIFY(putAged(dir + name, "mine", name.endsWith(QLatin1String(".Qr5tUv")) ? 0 : 3600));

        QVERIFY(w.write(1));

        QCOMPARE(contentOf(w, pathOf(w)), 1);
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(othersIn(folder_->path(), w.name), expected);
        for (const QString& name : kept)
            QCOMPARE(bytesOf(dir + name), QByteArray("mine"));
    }

    // A disk that fills up in mid-write (a file size limit below the new content's length):
    // the write says it failed, and the old content stays whole, with nothing left beside it.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("room");  // bytes a file may hold
        QTest::newRow("score table, no room") << QStringLiteral("score table") << 0;
        QTest::newRow("score table, half") << QStringLiteral("score table") << 100;
        QTest::newRow("flag file, no room") << QStringLiteral("flag file") << 0;
        QTest::newRow("flag file, two bytes") << QStringLiteral("flag file") << 2;
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(QString, file);
        QFETCH(int, room);
        const Written w = written(file);
        QVERIFY(w.write(0));
        QVERIFY(room < w.bytes[1].size());

        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = saved;
        tiny.rlim_cur = rlim_t(room);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
        const bool written = w.write(1);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!written);
        QCOMPARE(contentOf(w, pathOf(w)), 0);
        QCOMPARE(w.read(), 0);
        QCOMPARE(othersIn(folder_->path(), w.name), QStringList());
        QVERIFY(w.write(1));  // and with room again, the next write works
        QCOMPARE(w.read(), 1);
    }
};

QTEST_GUILESS_MAIN(TestCrashSafe)
#include "tst_crashsafe.moc"
