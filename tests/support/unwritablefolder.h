// A program folder as an installed copy has it: there and readable, but not writable by this run.
#pragma once
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QTemporaryFile>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace suite::testing {

// Makes the folder read-only (0555) for as long as the guard lives. Run as root, permission bits
// bind nobody, so the guard also makes file access that of an ordinary user ("nobody", through
// Linux's setfsuid) until it ends; the folders such a user must write in are opened to everyone.
class UnwritableFolder {
public:
    explicit UnwritableFolder(QString folder, const QStringList& openToAll = {}) : folder_(std::move(folder))
    {
        for (const QString& open : openToAll) {
            ::chmod(QFile::encodeName(open).constData(), 0777);
            QDirIterator it(open, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                ::chmod(QFile::encodeName(path).constData(), it.fileInfo().isDir() ? 0777 : 0666);
            }
        }
        ::chmod(QFile::encodeName(folder_).constData(), 0555);
        if (::geteuid() == 0) {
            ::setfsuid(Nobody);
            switched_ = int(::setfsuid(uid_t(-1))) == int(Nobody);
        }
        QTemporaryFile probe(folder_ + QStringLiteral("/probe-XXXXXX"));
        if (probe.open())
            whyNot_ = switched_ || ::geteuid() != 0 ? QStringLiteral("the folder can still be written")
                                                    : QStringLiteral("running as root, and setfsuid failed");
    }
    ~UnwritableFolder()
    {
        if (switched_)
            ::setfsuid(0);
        ::chmod(QFile::encodeName(folder_).constData(), 0755);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    // Empty when the folder truly can't be written; otherwise why not (the test then fails).
    QString whyNot() const { return whyNot_; }

private:
    static constexpr uid_t Nobody = 65534;
    QString folder_;
    QString whyNot_;
    bool switched_ = false;
};

}  // namespace suite::testing
