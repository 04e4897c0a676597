// The typing records written by real processes (records_child, tests/recordschild.cpp, writing
// through the records writer as Tavomi does): one killed at moments from its start to hundreds of
// units in loses at most the unit it was writing and never damages the file; two writing the
// same file at once both keep every unit.
#include "tavomi/records/recordstore.h"
#include "tests/fixtures/records/sqlscript.h"
#include "tests/recordschild.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <random>
#include <set>
#include <thread>

using namespace suite::tavomi;

namespace {

// What a child said before it ended: the count of units it had handed over and had seen
// written (those numbered below), and the troubles it was told.
struct Said {
    qint64 handed = 0;
    qint64 written = 0;
    QStringList troubles;
    bool done = false;
};

Said saidBy(const QByteArray& output, qint64 first)
{
    Said said{first, first, {}, false};
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("handed "))
            said.handed = std::max(said.handed, line.mid(7).toLongLong() + 1);
        else if (line.startsWith("written "))
            said.written = std::max(said.written, line.mid(8).toLongLong() + 1);
        else if (line.startsWith("trouble "))
            said.troubles << QString::fromUtf8(line.mid(8));
        else if (line == "done")
            said.done = true;
    }
    return said;
}

// What the file holds, read on a plain connection of its own.
struct Held {
    QString integrity;                   // what PRAGMA integrity_check says
    std::map<QString, std::vector<qint64>> numbers;  // by a child's tag, the numbers of its units, in order
    std::map<QString, int> torn;         // by tag, units with other than every key's row
    std::map<KeyStroke, KeyCount> totals;  // the child's keys' totals
    int units = 0;                       // every unit, the children's or not
    std::vector<QString> order;          // the children's tags in the order their units were stored
};

Held heldIn(const QString& path)
{
    Held held;
    const QString name = QStringLiteral("held");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) {
            held.integrity = db.lastError().text();
        } else {
            QSqlQuery q(db);
            QStringList said;
            if (q.exec(QStringLiteral("PRAGMA integrity_check")))
                while (q.next())
                    said << q.value(0).toString();
            else
                said << q.lastError().text();
            held.integrity = said.join(QLatin1Char('\n'));
            const std::vector<KeyCount> keys = test::childUnitKeys();
            if (q.exec(QStringLiteral("SELECT count(*) FROM units")) && q.next())
                held.units = q.value(0).toInt();
            // The children's passages are "TAG n".
            q.exec(QStringLiteral("SELECT u.passage, (SELECT count(*) FROM key_errors k WHERE k.unit = u.id)"
                                  " FROM units u WHERE u.passage GLOB '[A-Z]* [0-9]*' ORDER BY u.id"));
            while (q.next()) {
                const QStringList parts = q.value(0).toString().split(QLatin1Char(' '));
                held.numbers[parts[0]].push_back(parts[1].toLongLong());
                held.order.push_back(parts[0]);
                if (q.value(1).toInt() != int(keys.size()))
                    ++held.torn[parts[0]];
            }
            q.exec(QStringLiteral("SELECT key, shift, expected, errors FROM key_totals"));
            while (q.next()) {
                const KeyStroke stroke{q.value(0).toString(), q.value(1).toInt() != 0};
                for (const KeyCount& k : keys)
                    if (k.stroke == stroke)
                        held.totals[stroke] = {stroke, q.value(2).toInt(), q.value(3).toInt()};
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return held;
}

// The child's keys' totals for this many units stored whole.
std::map<KeyStroke, KeyCount> totalsFor(qint64 units)
{
    std::map<KeyStroke, KeyCount> out;
    if (units == 0)
        return out;
    for (const KeyCount& k : test::childUnitKeys())
        out[k.stroke] = {k.stroke, int(k.expected * units), int(k.errors * units)};
    return out;
}

std::vector<qint64> numbersBelow(qint64 n)
{
    std::vector<qint64> out;
    for (qint64 i = 0; i < n; ++i)
        out.push_back(i);
    return out;
}


}  // namespace

class TestRecordProcesses : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    QString pathIn() const { return dir->filePath(QStringLiteral("records.sqlite")); }
    void removeFile()
    {
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(pathIn() + suffix);
    }
    QStringList setAside() const
    {
        return QDir(dir->path()).entryList({QStringLiteral("*damaged*")}, QDir::Files);
    }

    // The file as the program finds it at its next start: opened as it is, not set aside, at
    // the schema of this build.
    void opensAsItIs()
    {
        RecordStore store;
        QCOMPARE(store.open(pathIn()), RecordStore::Opened::Ready);
        QVERIFY(store.damagedCopy().isEmpty());
        QCOMPARE(store.schemaVersion(), RecordStore::SchemaVersion);
        QCOMPARE(setAside(), QStringList());
    }

private slots:
    void init()
    {
        // In memory where there is such a folder: the kills need not wait for the disk, and the
        // writes make the same calls as anywhere else.
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/tst_recordprocesses-XXXXXX"));
        QVERIFY(dir->isValid());
    }

    // A child writes units one after another, each written before the next is handed over, as a
    // typist's units come, and is killed with SIGKILL some time after a moment: its start (on a
    // new file each time, so the kills fall while the file is made and its schema written), or
    // its first unit written (on the file the kills before left, a child taking up the numbers
    // where the file ends). The times are drawn evenly on a log scale between the row's bounds,
    // from a seeded generator. After every kill the file checks whole, every unit in it has all
    // its key rows and counts in the keys' totals, and its units are those handed over but for
    // the last at most: none of those seen written is missing.
    void killedInMidWrite_data()
    {
        QTest::addColumn<bool>("fromStart");
        QTest::addColumn<int>("fromUs");
        QTest::addColumn<int>("toUs");
        QTest::newRow("while it starts, a new file each time") << true << 200 << 150000;
        QTest::newRow("at its first unit") << false << 1 << 1000;
        QTest::newRow("a few units in") << false << 1000 << 10000;
        QTest::newRow("tens of units in") << false << 10000 << 60000;
        QTest::newRow("hundreds of units in") << false << 100000 << 300000;
    }
    void killedInMidWrite()
    {
        QFETCH(bool, fromStart);
        QFETCH(int, fromUs);
        QFETCH(int, toUs);
        constexpr int Kills = 8;
        std::mt19937 draw(20261214u + uint(fromUs));
        qint64 stored = 0;
        int lost = 0;
        int made = 0;
        for (int kill = 0; kill < Kills; ++kill) {
            if (fromStart) {
                removeFile();
                stored = 0;
            }
            const auto delay = std::chrono::microseconds(qint64(
                fromUs * std::pow(double(toUs) / fromUs, draw() / double(std::mt19937::max()))));
            QProcess child;
            child.start(QStringLiteral(RECORDS_CHILD), {pathIn(), QStringLiteral("K"), QString::number(stored), "0"});
            QVERIFY(child.waitForStarted(10000));
            QByteArray output;
            if (!fromStart) {
                const QByteArray firstWritten = "written " + QByteArray::number(stored) + '\n';
                while (!output.contains(firstWritten)) {
                    QVERIFY2(child.waitForReadyRead(10000), output.constData());
                    output += child.readAllStandardOutput();
                }
            }
            // Reading on as the time runs: a child whose output is not read would stop at a full
            // pipe, and every kill would find it there.
            QElapsedTimer clock;
            clock.start();
            for (qint64 left; (left = delay.count() - clock.nsecsElapsed() / 1000) > 0;) {
                if (left > 2000)
                    child.waitForReadyRead(int(left / 1000) - 1);
                else
                    std::this_thread::sleep_for(std::chrono::microseconds(left));
                output += child.readAllStandardOutput();
            }
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            output += child.readAllStandardOutput();
            const Said said = saidBy(output, stored);
            QCOMPARE(said.troubles, QStringList());

            const QString where = QStringLiteral("kill %1 after %2 µs, %3 handed, %4 written")
                                      .arg(kill)
                                      .arg(delay.count())
                                      .arg(said.handed)
                                      .arg(said.written);
            if (fromStart && !QFileInfo::exists(pathIn()))
                continue;  // killed before it made the file
            ++made;
            Held held = heldIn(pathIn());
            QVERIFY2(held.integrity == QLatin1String("ok"), qPrintable(where + ": " + held.integrity));
            const std::vector<qint64>& numbers = held.numbers["K"];
            const qint64 now = qint64(numbers.size());
            // Whole units only, numbered on from the last, as many as the counts tell.
            QVERIFY2(held.torn["K"] == 0, qPrintable(where));
            QVERIFY2(numbers == numbersBelow(now), qPrintable(where));
            QVERIFY2(held.totals == totalsFor(now), qPrintable(where));
            QVERIFY2(now >= said.written, qPrintable(where + QStringLiteral(": %1 stored").arg(now)));
            QVERIFY2(now >= said.handed - 1, qPrintable(where + QStringLiteral(": %1 stored").arg(now)));
            // The next may have been handed over and written before it was told.
            QVERIFY2(now <= said.handed + 1, qPrintable(where + QStringLiteral(": %1 stored").arg(now)));
            lost += now < said.handed;
            stored = now;
            opensAsItIs();
        }
        qInfo("%d of %d kills found a file, %lld units kept at the last; %d kills took the unit being written with them",
              made, Kills, stored, lost);
    }

    // Two children, each a program of its own, write their units to one file at the same time,
    // each unit in a transaction of its own: the second waits for the first's write (the busy
    // timeout) and neither is told of a trouble. The file is new (both make it and write its
    // schema), has records already, or is of the first schema (both migrate it).
    void twoProgramsAtOnce_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("a new file") << QStringLiteral("new");
        QTest::newRow("a file with records") << QStringLiteral("records");
        QTest::newRow("a file of the first schema") << QStringLiteral("first schema");
    }
    void twoProgramsAtOnce()
    {
        QFETCH(QString, file);
        constexpr int Each = 300;
        int before = 0;
        if (file == QLatin1String("records")) {
            RecordStore store;
            QCOMPARE(store.open(pathIn()), RecordStore::Opened::Ready);
            std::vector<PracticeRecord> kept(40);
            for (PracticeRecord& r : kept) {
                r.practice = Practice::War;
                r.at = QDateTime(QDate(2026, 3, 1), QTime(10, 0));
                r.keys = {{{"q", false}, 1, 1}};
            }
            QVERIFY(store.insert(kept));
            before = 40;
        } else if (file == QLatin1String("first schema")) {
            QVERIFY(suite::test::runScript(QStringLiteral(RECORDS_FIXTURES "/schema-v1.sql"), pathIn()));
            before = 6;
        }

        std::array<QProcess, 2> children;
        const std::array<QString, 2> tags{QStringLiteral("A"), QStringLiteral("B")};
        for (size_t i = 0; i < children.size(); ++i)
            children[i].start(QStringLiteral(RECORDS_CHILD), {pathIn(), tags[i], "0", QString::number(Each)});
        // Both started, then both let go at once.
        std::array<QByteArray, 2> outputs;
        for (size_t i = 0; i < children.size(); ++i) {
            QVERIFY(children[i].waitForStarted(10000));
            while (!outputs[i].contains("ready\n")) {
                QVERIFY2(children[i].waitForReadyRead(10000), outputs[i].constData());
                outputs[i] += children[i].readAllStandardOutput();
            }
        }
        for (QProcess& child : children)
            child.write("go\n");
        for (QProcess& child : children)
            QVERIFY(child.waitForBytesWritten(10000));
        for (size_t i = 0; i < children.size(); ++i) {
            QVERIFY(children[i].waitForFinished(60000));
            outputs[i] += children[i].readAllStandardOutput();
            QCOMPARE(children[i].exitStatus(), QProcess::NormalExit);
            QCOMPARE(children[i].exitCode(), 0);
            const QByteArray errors = children[i].readAllStandardError();
            QVERIFY2(errors.isEmpty(), (outputs[i] + errors).constData());
            const Said said = saidBy(outputs[i], 0);
            QCOMPARE(said.troubles, QStringList());
            QVERIFY(said.done);
            QCOMPARE(said.written, Each);
        }

        Held held = heldIn(pathIn());
        QCOMPARE(held.integrity, u"ok"_qs);
        for (const QString& tag : tags) {
            QCOMPARE(held.numbers.at(tag), numbersBelow(Each));
            QCOMPARE(held.torn[tag], 0);
        }
        QCOMPARE(held.units, before + 2 * Each);
        QCOMPARE(held.totals, totalsFor(2 * Each));
        opensAsItIs();
        int turns = 0;
        for (size_t i = 1; i < held.order.size(); ++i)
            turns += held.order[i] != held.order[i - 1];
        qInfo("the two programs' units changed hands %d times in the file", turns);
    }
};

QTEST_GUILESS_MAIN(TestRecordProcesses)
#include "tst_recordprocesses.moc"
