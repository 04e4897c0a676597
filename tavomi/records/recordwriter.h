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
class RecordWriter : public QObject, public Recorder {
    Q_OBJECT
public:
    // now stamps the units that come without a time; the present by default.
    explicit RecordWriter(const QString& path, std::function<QDateTime()> now = {});
    ~RecordWriter() override;  // writes what is queued first

    void record(PracticeRecord record) override;
    std::vector<KeyCount> keyTotals() const override;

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
    std::condition_variable wake_;
    std::condition_variable written_;
    std::deque<PracticeRecord> queue_;
    std::map<KeyStroke, KeyCount> totals_;
    qint64 handedOver_ = 0;
    qint64 done_ = 0;
    bool stopping_ = false;
    bool working_ = true;
    std::thread thread_;
};

}  // namespace suite::tavomi
