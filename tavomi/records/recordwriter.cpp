// Writes the typing records on a thread of their own, so no key waits for the disk.
#include "tavomi/records/recordwriter.h"

#include "shared/core/text/writableplace.h"
#include "tavomi/records/recordstore.h"

#include <QDebug>
#include <QMetaObject>

namespace suite::tavomi {

QString recordsPath() { return writablePath(QStringLiteral("\\records.sqlite")); }

// An empty now falls back to the current time. Only AtOnce sets wanted_, so with WhenNeeded the
// thread sleeps until something asks for the file.
RecordWriter::RecordWriter(const QString& path, std::function<QDateTime()> now, Opening opening)
    : path_(path), now_(now ? std::move(now) : [] { return QDateTime::currentDateTime(); }),
      wanted_(opening == Opening::AtOnce)
{
    // The thread starts in the body, after every member initializer has run, because run() reads
    // those members.
    thread_ = std::thread([this] { run(); });
}

RecordWriter::~RecordWriter()
{
    {
        std::lock_guard lock(mutex_);
        // Setting stopping_ under the lock lets run() see it in its wait condition. run() still
        // drains a non-empty queue before it returns.
        stopping_ = true;
    }
    wake_.notify_all();
    // Joining blocks until the units still queued are written.
    thread_.join();
}

void RecordWriter::record(PracticeRecord record)
{
    // The time is stamped outside the lock, so a slow now_ never holds up the writer thread.
    if (record.at.isNull())
        record.at = now_();
    {
        std::lock_guard lock(mutex_);
        // Once opening has failed, units are dropped and the totals no longer grow.
        if (!working_)
            return;
        // Totals grow at hand-over, not at write, so keyTotals() counts units still queued.
        for (const KeyCount& k : record.keys) {
            KeyCount& total = totals_[k.stroke];
            total.stroke = k.stroke;
            total.expected += k.expected;
            total.errors += k.errors;
        }
        queue_.push_back(std::move(record));
        // flush() waits for done_ to reach this count.
        ++handedOver_;
        wanted_ = true;
    }
    wake_.notify_one();
}

void RecordWriter::prepare() const
{
    {
        std::lock_guard lock(mutex_);
        // Only the first request notifies; wanted_ is mutable because prepare() is const.
        if (wanted_)
            return;
        wanted_ = true;
    }
    wake_.notify_one();
}

std::vector<KeyCount> RecordWriter::keyTotals() const
{
    // Before the file opens, only this run's totals are returned; the stored ones are added in
    // later by run().
    prepare();
    std::lock_guard lock(mutex_);
    std::vector<KeyCount> out;
    out.reserve(totals_.size());
    for (const auto& [stroke, total] : totals_)
        out.push_back(total);
    return out;
}

bool RecordWriter::working() const
{
    std::lock_guard lock(mutex_);
    return working_;
}

void RecordWriter::flush()
{
    std::unique_lock lock(mutex_);
    // The target is captured so that units handed over after this call do not lengthen the wait.
    const qint64 target = handedOver_;
    written_.wait(lock, [&] { return done_ >= target || !working_; });
}

// From the writer's thread, said on the thread the writer belongs to, once its event loop runs:
// by then whoever made the writer has connected to it, and nothing said at the start is lost.
void RecordWriter::tell(const QString& text)
{
    QMetaObject::invokeMethod(this, [this, text] { emit trouble(text); }, Qt::QueuedConnection);
}

void RecordWriter::run()
{
    {
        std::unique_lock lock(mutex_);
        // If shutdown comes before any request, the file is never opened.
        wake_.wait(lock, [&] { return wanted_ || stopping_; });
        if (!wanted_)
            return;  // ended before anything asked for the file: nothing to write
    }
    RecordStore store;
    const RecordStore::Opened opened = store.open(path_);
    // A replaced file still leads on to writing, into a fresh store.
    if (opened == RecordStore::Opened::Replaced)
        tell(QStringLiteral("타자 기록 파일이 손상되어 %1(으)로 옮겨 두고 새 기록을 시작합니다.")
                         .arg(store.damagedCopy()));
    if (opened == RecordStore::Opened::Failed) {
        qWarning() << "records:" << store.lastError();
        {
            std::lock_guard lock(mutex_);
            working_ = false;
            queue_.clear();
        }
        // Waking flush() waiters lets them return through !working_.
        written_.notify_all();
        tell(QStringLiteral("타자 기록 파일(%1)을 열 수 없어 이번에는 기록이 남지 않습니다.\r"
                                    "연습과 게임은 그대로 할 수 있습니다.")
                         .arg(path_));
        return;
    }
    {
        // The totals kept so far, beneath what this run has already added.
        const std::vector<KeyCount> kept = store.keyTotals();
        std::lock_guard lock(mutex_);
        for (const KeyCount& k : kept) {
            KeyCount& total = totals_[k.stroke];
            total.stroke = k.stroke;
            total.expected += k.expected;
            total.errors += k.errors;
        }
    }
    bool told = false;
    for (;;) {
        std::deque<PracticeRecord> batch;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            // When stopping, the loop ends only once the queue is empty.
            if (queue_.empty())
                return;
            // Swapping out the whole queue lets record() keep queuing during the inserts.
            batch.swap(queue_);
        }
        for (const PracticeRecord& r : batch) {
            if (!store.insert(r)) {
                qWarning() << "records:" << store.lastError();
                if (!told)
                    tell(QStringLiteral("타자 기록을 저장하지 못했습니다.\r연습과 게임은 그대로 할 수 있습니다."));
                told = true;
            }
        }
        {
            std::lock_guard lock(mutex_);
            // Failed inserts count as done too, so flush() returns for units that were given up.
            done_ += qint64(batch.size());
        }
        written_.notify_all();
    }
}

}  // namespace suite::tavomi
