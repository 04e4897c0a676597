// The typing records' database: one SQLite file, its schema and its migrations.
#include "tavomi/records/recordstore.h"

#include "tavomi/records/aggregation.h"
#include "tavomi/records/typingtally.h"

#include <QAtomicInt>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>
#include <map>

namespace suite::tavomi {
namespace {

const QString TimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// SQLite's result codes for a file another connection holds, and for a file that is not a
// database or is one no more.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

// Unique in the process: the records window's library has a copy of this code, and of the
// counter, of its own; the counter's address tells the copies apart.
QString newConnectionName()
{
    static QAtomicInt next;
    return QStringLiteral("tavomi-records-%1-%2").arg(quintptr(&next), 0, 16).arg(next.fetchAndAddRelaxed(1));
}

// The first schema: a row for every unit.
const char* const SchemaV1[] = {
    "CREATE TABLE units(id INTEGER PRIMARY KEY, kind TEXT NOT NULL, at TEXT NOT NULL,"
    " speed INTEGER, accuracy REAL, characters INTEGER, seconds REAL, passage TEXT,"
    " asked TEXT, pressed TEXT, language TEXT, level TEXT, outcome TEXT, score INTEGER,"
    " time_limit REAL, difficulty TEXT, place INTEGER)",
};

// The second: the keys each unit missed, every key's running totals, and indexes for reading the
// recent days.
const char* const SchemaV2[] = {
    "CREATE INDEX units_kind_at ON units(kind, at)",
    "CREATE INDEX units_at ON units(at)",
    "CREATE TABLE key_errors(unit INTEGER NOT NULL REFERENCES units(id) ON DELETE CASCADE,"
    " key TEXT NOT NULL, shift INTEGER NOT NULL, expected INTEGER NOT NULL, errors INTEGER NOT NULL)",
    "CREATE INDEX key_errors_unit ON key_errors(unit)",
    "CREATE TABLE key_totals(key TEXT NOT NULL, shift INTEGER NOT NULL, expected INTEGER NOT NULL,"
    " errors INTEGER NOT NULL, PRIMARY KEY(key, shift))",
};

// The third: the charts read the time, the kind and the numbers of every unit of the days they
// show from an index that holds them all, never the unit's row (whose text they do not need).
const char* const SchemaV3[] = {
    "CREATE INDEX units_days ON units(at, kind, speed, accuracy, score, seconds, place)",
};

// The key a target of the key drill asks for: its jamo's key, or its letter's.
std::optional<KeyStroke> keyOfTarget(const QString& asked)
{
    if (asked.size() != 1)
        return std::nullopt;
    if (const std::optional<KeyStroke> jamo = twoSetKey(asked[0]))
        return jamo;
    if (asked[0].unicode() < 128 && asked[0].isLetter())
        return KeyStroke{asked.toLower(), false};
    return std::nullopt;
}

QVariant textOrNull(const QString& text) { return text.isNull() ? QVariant() : QVariant(text); }

}  // namespace

RecordStore::RecordStore() : connection_(newConnectionName()) {}

RecordStore::~RecordStore()
{
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(connection_))
        QSqlDatabase::removeDatabase(connection_);
}

bool RecordStore::isOpen() const { return QSqlDatabase::database(connection_, false).isOpen(); }

RecordStore::Opened RecordStore::open(const QString& path, bool readOnly)
{
    path_ = path;
    damaged_.clear();
    if (!readOnly && !QDir().mkpath(QFileInfo(path).absolutePath())) {
        error_ = QStringLiteral("cannot create the folder of %1").arg(path);
        return Opened::Failed;
    }
    if (readOnly && !QFileInfo::exists(path)) {
        error_ = QStringLiteral("%1 does not exist").arg(path);
        return Opened::Failed;
    }
    const auto connect = [&] {
        QSqlDatabase db = QSqlDatabase::contains(connection_) ? QSqlDatabase::database(connection_, false)
                                                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db.setDatabaseName(path);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs);
        if (readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
        if (!db.open()) {
            error_ = db.lastError().text();
            return false;
        }
        return true;
    };
    if (!connect())
        return Opened::Failed;
    if (readOnly) {
        // SQLite reads the file at the first statement: one that needs its header tells a
        // database from anything else.
        QSqlQuery probe(QSqlDatabase::database(connection_, false));
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            error_ = probe.lastError().text();
            QSqlDatabase::database(connection_, false).close();
            return Opened::Failed;
        }
        return Opened::Ready;
    }

    bool replaced = false;
    if (isDamaged()) {
        if (!setAside() || !connect())
            return Opened::Failed;
        replaced = true;
    }
    if (!configure() || !migrate()) {
        // A file that reads as a database but whose tables are not ours is damage too; a write
        // refused for another reason (a read-only file, a full disk) is not.
        const QSqlError error = QSqlDatabase::database(connection_, false).lastError();
        const int code = error.nativeErrorCode().toInt();
        if (replaced || (code != SqliteCorrupt && code != SqliteNotADatabase && code != 1))
            return Opened::Failed;
        if (!setAside() || !connect() || !configure() || !migrate())
            return Opened::Failed;
        replaced = true;
    }
    return replaced ? Opened::Replaced : Opened::Ready;
}

bool RecordStore::isDamaged() const
{
    QSqlQuery check(QSqlDatabase::database(connection_, false));
    if (!check.exec(QStringLiteral("PRAGMA quick_check"))) {
        const int code = check.lastError().nativeErrorCode().toInt();
        error_ = check.lastError().text();
        return code == SqliteCorrupt || code == SqliteNotADatabase;
    }
    return !check.next() || check.value(0).toString() != QLatin1String("ok");
}

// The damaged file goes aside with its journal, under a name of its own, and the connection is
// ready to make a new one.
bool RecordStore::setAside()
{
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QString aside = path_ + QStringLiteral(".damaged-") + QDate::currentDate().toString(Qt::ISODate);
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path_ + QStringLiteral(".damaged-%1-%2").arg(QDate::currentDate().toString(Qt::ISODate)).arg(n);
    if (!QFile::rename(path_, aside)) {
        error_ = QStringLiteral("cannot move %1 aside").arg(path_);
        return false;
    }
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFileInfo::exists(path_ + suffix))
            QFile::rename(path_ + suffix, aside + suffix);
    damaged_ = aside;
    return true;
}

bool RecordStore::configure()
{
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    // WAL: readers never block the writer, and a killed writer loses only its open transaction.
    // Turning a file to WAL takes it alone for a moment, and SQLite answers "busy" there at once
    // instead of waiting: two programs starting on a new file (or on one of the first schema's
    // days) meet there. The one that comes second waits its turn as for any write.
    QElapsedTimer waiting;
    waiting.start();
    while (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.next()) {
        const int code = q.lastError().nativeErrorCode().toInt() & 0xff;
        if ((code != SqliteBusy && code != SqliteLocked) || waiting.elapsed() > BusyTimeoutMs) {
            error_ = q.lastError().text();
            return false;
        }
        q.finish();
        QThread::msleep(5);
    }
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // A unit at a time needs few pages in memory: a small cache keeps the program's footprint.
    q.exec(QStringLiteral("PRAGMA cache_size=-512"));
    q.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    return true;
}

int RecordStore::schemaVersion() const
{
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// Each step runs in a transaction that holds the write lock from its start, so two programs
// opening the same new file migrate it once: the second reads the version after the first is done.
bool RecordStore::migrate()
{
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    const auto fail = [&] {
        error_ = q.lastError().text();
        q.exec(QStringLiteral("ROLLBACK"));
        return false;
    };
    for (;;) {
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return fail();
        const int version = schemaVersion();
        if (version < 0)
            return fail();
        if (version >= SchemaVersion) {
            // A newer program's file keeps its schema: it only ever adds to ours.
            q.exec(QStringLiteral("COMMIT"));
            return true;
        }
        if (version == 0) {
            for (const char* statement : SchemaV1)
                if (!q.exec(QString::fromLatin1(statement)))
                    return fail();
        } else if (version == 2) {
            for (const char* statement : SchemaV3)
                if (!q.exec(QString::fromLatin1(statement)))
                    return fail();
        } else if (version == 1) {
            for (const char* statement : SchemaV2)
                if (!q.exec(QString::fromLatin1(statement)))
                    return fail();
            // The first schema kept the key drill's presses: they start the keys' totals.
            std::map<KeyStroke, KeyCount> totals;
            if (!q.exec(QStringLiteral("SELECT asked, pressed FROM units WHERE kind = 'key'")))
                return fail();
            while (q.next()) {
                const std::optional<KeyStroke> key = keyOfTarget(q.value(0).toString());
                if (!key)
                    continue;
                KeyCount& total = totals[*key];
                total.stroke = *key;
                ++total.expected;
                total.errors += q.value(1).toString().toLower() == key->key ? 0 : 1;
            }
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("INSERT INTO key_totals(key, shift, expected, errors) VALUES(?, ?, ?, ?)"));
            for (const auto& [key, total] : totals) {
                insert.addBindValue(key.key);
                insert.addBindValue(key.shift ? 1 : 0);
                insert.addBindValue(total.expected);
                insert.addBindValue(total.errors);
                if (!insert.exec()) {
                    error_ = insert.lastError().text();
                    q.exec(QStringLiteral("ROLLBACK"));
                    return false;
                }
            }
        }
        if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(version + 1)) || !q.exec(QStringLiteral("COMMIT")))
            return fail();
    }
}

bool RecordStore::writeOne(const PracticeRecord& r)
{
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO units(kind, at, speed, accuracy, characters, seconds, passage, asked, pressed, language,"
        " level, outcome, score, time_limit, difficulty, place) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const bool typing = r.practice == Practice::Sentence || r.practice == Practice::Page || r.practice == Practice::Test;
    const bool key = r.practice == Practice::Key;
    const bool scored = r.practice == Practice::AcidRain || r.practice == Practice::War || r.practice == Practice::WordCatch;
    const bool race = r.practice == Practice::Race;
    q.addBindValue(practiceId(r.practice));
    q.addBindValue(r.at.toString(TimeFormat));
    q.addBindValue(typing ? QVariant(r.speed) : QVariant());
    q.addBindValue(typing || key ? QVariant(r.accuracy) : QVariant());
    q.addBindValue(typing ? QVariant(r.characters) : QVariant());
    q.addBindValue(typing || key || race ? QVariant(r.seconds) : QVariant());
    q.addBindValue(textOrNull(r.passage));
    q.addBindValue(textOrNull(r.asked));
    q.addBindValue(textOrNull(r.pressed));
    q.addBindValue(textOrNull(r.language));
    q.addBindValue(textOrNull(r.level));
    q.addBindValue(textOrNull(r.outcome));
    q.addBindValue(scored ? QVariant(r.score) : QVariant());
    q.addBindValue(r.practice == Practice::WordCatch ? QVariant(r.timeLimit) : QVariant());
    q.addBindValue(textOrNull(r.difficulty));
    q.addBindValue(race ? QVariant(r.place) : QVariant());
    if (!q.exec()) {
        error_ = q.lastError().text();
        return false;
    }
    const qlonglong unit = q.lastInsertId().toLongLong();
    if (r.keys.empty())
        return true;
    QSqlQuery errors(db);
    errors.prepare(QStringLiteral("INSERT INTO key_errors(unit, key, shift, expected, errors) VALUES(?, ?, ?, ?, ?)"));
    QSqlQuery totals(db);
    totals.prepare(QStringLiteral(
        "INSERT INTO key_totals(key, shift, expected, errors) VALUES(?, ?, ?, ?) ON CONFLICT(key, shift)"
        " DO UPDATE SET expected = expected + excluded.expected, errors = errors + excluded.errors"));
    for (const KeyCount& k : r.keys) {
        if (k.errors > 0) {
            errors.addBindValue(unit);
            errors.addBindValue(k.stroke.key);
            errors.addBindValue(k.stroke.shift ? 1 : 0);
            errors.addBindValue(k.expected);
            errors.addBindValue(k.errors);
            if (!errors.exec()) {
                error_ = errors.lastError().text();
                return false;
            }
        }
        totals.addBindValue(k.stroke.key);
        totals.addBindValue(k.stroke.shift ? 1 : 0);
        totals.addBindValue(k.expected);
        totals.addBindValue(k.errors);
        if (!totals.exec()) {
            error_ = totals.lastError().text();
            return false;
        }
    }
    return true;
}

bool RecordStore::insert(const PracticeRecord& record) { return insert(std::vector<PracticeRecord>{record}); }

bool RecordStore::insert(const std::vector<PracticeRecord>& records)
{
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (!isOpen() || !q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        error_ = q.lastError().text();
        return false;
    }
    for (const PracticeRecord& r : records)
        if (!writeOne(r)) {
            q.exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    if (!q.exec(QStringLiteral("COMMIT"))) {
        error_ = q.lastError().text();
        q.exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}

std::vector<KeyCount> RecordStore::keyTotals() const
{
    std::vector<KeyCount> out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (!q.exec(QStringLiteral("SELECT key, shift, expected, errors FROM key_totals ORDER BY key, shift")))
        return out;
    while (q.next())
        out.push_back({{q.value(0).toString(), q.value(1).toInt() != 0}, q.value(2).toInt(), q.value(3).toInt()});
    return out;
}

int RecordStore::count() const
{
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    return q.exec(QStringLiteral("SELECT count(*) FROM units")) && q.next() ? q.value(0).toInt() : 0;
}

void RecordStore::forEach(const std::function<void(const PracticeRecord&)>& visit, bool withKeys) const
{
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral(
            "SELECT id, kind, at, speed, accuracy, characters, seconds, passage, asked, pressed, language, level,"
            " outcome, score, time_limit, difficulty, place FROM units ORDER BY at, id")))
        return;
    QSqlQuery keys(db);
    keys.setForwardOnly(true);
    const bool haveKeys = withKeys && schemaVersion() >= 2;
    if (haveKeys)
        keys.prepare(QStringLiteral("SELECT key, shift, expected, errors FROM key_errors WHERE unit = ?"));
    while (q.next()) {
        const std::optional<Practice> practice = practiceFromId(q.value(1).toString());
        if (!practice)
            continue;  // a kind a newer program keeps
        PracticeRecord r;
        r.practice = *practice;
        r.at = QDateTime::fromString(q.value(2).toString(), TimeFormat);
        r.speed = q.value(3).toInt();
        r.accuracy = q.value(4).toDouble();
        r.characters = q.value(5).toInt();
        r.seconds = q.value(6).toDouble();
        r.passage = q.value(7).toString();
        r.asked = q.value(8).toString();
        r.pressed = q.value(9).toString();
        r.language = q.value(10).toString();
        r.level = q.value(11).toString();
        r.outcome = q.value(12).toString();
        r.score = q.value(13).toInt();
        r.timeLimit = q.value(14).toDouble();
        r.difficulty = q.value(15).toString();
        r.place = q.value(16).toInt();
        if (haveKeys) {
            keys.addBindValue(q.value(0));
            if (keys.exec())
                while (keys.next())
                    r.keys.push_back({{keys.value(0).toString(), keys.value(1).toInt() != 0},
                                      keys.value(2).toInt(), keys.value(3).toInt()});
        }
        visit(r);
    }
}

void RecordStore::chartRows(QDate since, const std::function<void(const PracticeRecord&)>& visit) const
{
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT kind, substr(at, 1, 10), speed, accuracy, score, seconds, place FROM units"
                             " WHERE at >= ? ORDER BY at"));
    // Every stored time sorts after "0": the whole table when no day is given.
    q.addBindValue(since.isNull() ? QStringLiteral("0") : since.toString(Qt::ISODate));
    if (!q.exec())
        return;
    std::optional<Practice> practice;
    QString lastKind;
    QString lastDay;
    QDate day;
    PracticeRecord r;
    while (q.next()) {
        // Most rows repeat the kind and the day of the one before: read them again only when they change.
        const QString kind = q.value(0).toString();
        if (kind != lastKind) {
            practice = practiceFromId(kind);
            lastKind = kind;
        }
        if (!practice)
            continue;
        const QString dayText = q.value(1).toString();
        if (dayText != lastDay) {
            day = QDate::fromString(dayText, Qt::ISODate);
            r.at = QDateTime(day, QTime(0, 0));
            lastDay = dayText;
        }
        r.practice = *practice;
        r.speed = q.value(2).toInt();
        r.accuracy = q.value(3).toDouble();
        r.score = q.value(4).toInt();
        r.seconds = q.value(5).toDouble();
        r.place = q.value(6).toInt();
        visit(r);
    }
}

namespace {

// The column a measure is kept in, and whether it is read as a whole number (as chartRows()
// reads it into PracticeRecord's int fields).
std::pair<const char*, bool> columnOf(Measure measure)
{
    switch (measure) {
    case Measure::Speed: return {"speed", true};
    case Measure::Accuracy: return {"accuracy", false};
    case Measure::Score: return {"score", true};
    case Measure::Seconds: return {"seconds", false};
    case Measure::Place: return {"place", true};
    }
    return {"NULL", false};
}

// The chart values' query: each practice's kind as its number, the day as yyyymmdd, and the
// first and second measure of each practice, written out from measuresOf().
const QString& chartValuesQuery()
{
    static const QString query = [] {
        QString kind = QStringLiteral("CASE kind");
        std::array<QString, 2> slot{QStringLiteral("CASE kind"), QStringLiteral("CASE kind")};
        for (int p = 0; p < PracticeKinds; ++p) {
            const QString id = practiceId(Practice(p));
            kind += QStringLiteral(" WHEN '%1' THEN %2").arg(id).arg(p);
            const std::vector<Measure> measures = measuresOf(Practice(p));
            for (size_t i = 0; i < slot.size() && i < measures.size(); ++i)
                slot[i] += QStringLiteral(" WHEN '%1' THEN %2").arg(id, QLatin1String(columnOf(measures[i]).first));
        }
        return QStringLiteral("SELECT %1 END, CAST(substr(at, 1, 4) AS INTEGER) * 10000 + CAST(substr(at, 6, 2) AS INTEGER)"
                              " * 100 + CAST(substr(at, 9, 2) AS INTEGER), %2 END, %3 END FROM units WHERE at >= ?")
            .arg(kind, slot[0], slot[1]);
    }();
    return query;
}

}  // namespace

void RecordStore::chartValues(QDate since, const std::function<void(Practice, QDate, double, double)>& visit) const
{
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    q.prepare(chartValuesQuery());
    q.addBindValue(since.isNull() ? QStringLiteral("0") : since.toString(Qt::ISODate));
    if (!q.exec())
        return;
    // Each practice's measures read as whole numbers or not, looked up once.
    std::array<std::array<bool, 2>, PracticeKinds> whole{};
    for (int p = 0; p < PracticeKinds; ++p) {
        const std::vector<Measure> measures = measuresOf(Practice(p));
        for (size_t i = 0; i < 2 && i < measures.size(); ++i)
            whole[size_t(p)][i] = columnOf(measures[i]).second;
    }
    int lastDay = -1;
    QDate day;
    while (q.next()) {
        const QVariant kind = q.value(0);
        if (kind.isNull())
            continue;  // a kind a newer program keeps
        const int p = kind.toInt();
        const int yyyymmdd = q.value(1).toInt();
        if (yyyymmdd != lastDay) {
            day = QDate(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
            lastDay = yyyymmdd;
        }
        const QVariant first = q.value(2);
        const QVariant second = q.value(3);
        visit(Practice(p), day, whole[size_t(p)][0] ? double(first.toInt()) : first.toDouble(),
              whole[size_t(p)][1] ? double(second.toInt()) : second.toDouble());
    }
}

std::vector<PracticeRecord> RecordStore::records(std::optional<Practice> practice, QDate since, bool withKeys) const
{
    std::vector<PracticeRecord> out;
    forEach(
        [&](const PracticeRecord& r) {
            if ((!practice || r.practice == *practice) && (since.isNull() || r.at.date() >= since))
                out.push_back(r);
        },
        withKeys);
    return out;
}

}  // namespace suite::tavomi
