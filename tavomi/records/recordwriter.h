#pragma once
// Writes the typing records on a thread of their own, so no key waits for the disk.
#include "tavomi/records/practicerecord.h"

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace suite::tavomi {

// The records file of this program folder: "records.sqlite" where the score table lives (the
// program folder of a portable copy, the suite's folder among the user's data for an installed one).
QString recordsPath();

// The recorder the program hands its screens. record() only stamps the unit and queues it; a
// thread of the writer's own opens the database (so start-up never waits for it), then writes
// each unit in a transaction of its own as soon as it comes. A unit still queued when the
// program is killed is the one lost.
//
// Opened WhenNeeded, the thread waits for the first unit, keyTotals() or prepare() before it
// opens the file: a program resting at its menu holds neither SQLite nor the file (about 1.3 MB).
class RecordWriter : public QObject, public Recorder {
    Q_OBJECT
public:
    enum class Opening { AtOnce, WhenNeeded };

    // now stamps the units that come without a time; the present by default.
    explicit RecordWriter(const QString& path, std::function<QDateTime()> now = {},
                          Opening opening = Opening::AtOnce);
    ~RecordWriter() override;  // writes what is queued first

    void record(PracticeRecord record) override;
    // What this run has recorded, and once the file is open what it held; asks for the file.
    std::vector<KeyCount> keyTotals() const override;
    // Opens the file in the background now, if it is not open yet: a screen that will record or
    // ask for the totals says so when it opens, so they are there by the time it needs them.
    void prepare() const;

    QString path() const { return path_; }
    // Returns once every unit handed over so far has been written, or given up.
    void flush();
    // False once the database could not be opened: units are dropped.
    bool working() const;

signals:
    // Something the user must know, in Korean, said once for each kind of trouble: the file was
    // damaged and set aside, it could not be opened, a unit could not be written. Emitted from the
    // writer's thread: connect it queued.
    void trouble(const QString& message);

private:
    void run();
    void tell(const QString& text);  // emits trouble on the writer's own thread

    QString path_;
    std::function<QDateTime()> now_;
    mutable std::mutex mutex_;
    mutable std::condition_variable wake_;
    std::condition_variable written_;
    std::deque<PracticeRecord> queue_;
    std::map<KeyStroke, KeyCount> totals_;
    qint64 handedOver_ = 0;
    qint64 done_ = 0;
    bool stopping_ = false;
    bool working_ = true;
    mutable bool wanted_ = true;  // the file is to be opened
    std::thread thread_;
};

}  // namespace suite::tavomi
