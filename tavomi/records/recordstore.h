#pragma once
// The typing records' database: one SQLite file, its schema and its migrations.
#include "tavomi/records/practicerecord.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace suite::tavomi {

// The records in "records.sqlite": a row for every finished unit, the keys each unit missed, and
// the running totals of every key. Written through Qt SQL's SQLite driver in WAL mode, so a reader
// never waits for a writer and a killed program loses at most the transaction it was in; a second
// writer waits its turn (busy timeout) instead of failing. The schema's number is kept in
// user_version; every earlier version is migrated forward when the file is opened.
//
// A store is used on the thread that opened it (Qt SQL's rule for a connection).
class RecordStore {
public:
    static constexpr int SchemaVersion = 3;
    // How long a writer waits for another program's write to finish.
    static constexpr int BusyTimeoutMs = 10000;

    enum class Opened {
        Ready,     // opened, migrated when it was older
        Replaced,  // the file was damaged: kept aside as damagedCopy(), a new one started
        Failed,    // could not be opened or created: nothing is kept
    };

    RecordStore();
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // Opens (creating it and its folder when missing) the database at path. readOnly opens an
    // existing file for reading alone, without checking or migrating it.
    Opened open(const QString& path, bool readOnly = false);
    bool isOpen() const;
    QString path() const { return path_; }
    // Where a damaged file was put: "<path>.damaged-<yyyy-MM-dd>" (a number added when taken).
    QString damagedCopy() const { return damaged_; }
    // What went wrong last, for the log.
    QString lastError() const { return error_; }
    int schemaVersion() const;

    // Writes one record with its keys in one transaction. False when it could not be written.
    bool insert(const PracticeRecord& record);
    // Many records in one transaction (the benchmark's fixture, an import).
    bool insert(const std::vector<PracticeRecord>& records);

    // Every key's totals.
    std::vector<KeyCount> keyTotals() const;
    // The records of a practice (every practice when none) ended on or after since (every one when
    // null), oldest first. The keys each missed come only with withKeys.
    std::vector<PracticeRecord> records(std::optional<Practice> practice = std::nullopt, QDate since = {},
                                        bool withKeys = false) const;
    // Calls visit for every record, oldest first, without holding them all.
    void forEach(const std::function<void(const PracticeRecord&)>& visit, bool withKeys) const;
    int count() const;
    // For the charts, light: every record ended on or after since (all when null), oldest first,
    // with its practice, its day (at midnight), speed, accuracy, score, seconds and place only.
    void chartRows(QDate since, const std::function<void(const PracticeRecord&)>& visit) const;
    // For the charts, leanest: the same records, in no order, as their practice, their day and
    // the values of the measures the charts show of them (measuresOf(), first and second, the
    // second 0 where there is none), read as chartRows() reads them. The database picks the
    // values and turns the kinds and days into numbers, so a record costs a few numbers to read.
    void chartValues(QDate since, const std::function<void(Practice, QDate, double, double)>& visit) const;

private:
    bool configure();
    bool migrate();
    bool isDamaged() const;
    bool setAside();
    bool writeOne(const PracticeRecord& record);

    QString connection_;
    QString path_;
    QString damaged_;
    mutable QString error_;
};

}  // namespace suite::tavomi
