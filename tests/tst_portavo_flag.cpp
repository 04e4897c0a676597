// The launcher's flag file: what counts as installed, and a write that replaces it whole.
#include "portavo/flagfile.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/text/writableplace.h"
#include "tests/support/unwritablefolder.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace suite;
using suite::portavo::FlagFile;

namespace {

// A small disk of the process's own, filled to the last block, in a mount namespace of its own
// so it never shows outside. Root mounts it as it is; an ordinary user first maps itself to root
// in a user namespace of its own (only a process of one thread may make one).
bool mountFullDisk(const QString& disk)
{
    const auto put = [](const char* path, const QByteArray& text) {
        QFile file(QString::fromLatin1(path));
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush();
    };
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0 ? ::unshare(CLONE_NEWNS) != 0
                 : ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !put("/proc/self/setgroups", "deny")
                       || !put("/proc/self/uid_map", "0 " + QByteArray::number(uint(uid)) + " 1")
                       || !put("/proc/self/gid_map", "0 " + QByteArray::number(uint(gid)) + " 1"))
        return false;
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=16k") != 0)
        return false;
    QFile fill(disk + QStringLiteral("/fill"));
    if (!fill.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(4096, 'x');
    while (fill.write(block) == block.size() && fill.flush()) {
    }
    return true;
}

// Where no disk may be mounted: the kernel answers every write but to `keep` and stderr as a
// full disk does, with ENOSPC (a seccomp filter, which any process may set on itself).
bool refuseWritesAsAFullDisk(int keep)
{
#if defined(__x86_64__)
    constexpr __u32 arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr __u32 arch = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, arch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_write, 4, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_pwrite64, 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_writev, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_pwritev, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __u32(keep), 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, STDERR_FILENO, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSPC),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
           && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

// The flag written onto a full disk, in a child process: QtTest's watchdog is a second thread of
// this process, and the namespaces and the filter stay with the child. The child fills a small
// disk of its own where it may mount one, else has the kernel refuse its writes as a full disk
// does; it tries the flag there and hands back what the flag file says, with " / written" or
// " / left behind" when the write went through or left its trial copy. Null when the child could
// do neither. mayMount false goes straight to the refused writes.
QString fullDiskInAChild(const QString& disk, bool mayMount)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const bool mounted = mayMount && mountFullDisk(disk);
        if (!mounted && !refuseWritesAsAFullDisk(pipeEnds[1]))
            ::_exit(77);
        setProgramFolder(disk);
        QByteArray said = FlagFile().write(FlagFile::Installed) ? QByteArray(" / written") : QByteArray();
        said.prepend(FlagFile().whyNotWritten().toUtf8());
        if (QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
            != (mounted ? QStringList{"fill"} : QStringList{}))
            said += " / left behind";
        const bool sent = ::write(pipeEnds[1], said.constData(), size_t(said.size())) == said.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    QByteArray said;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 77)
        return {};
    return WEXITSTATUS(status) == 0 ? QString::fromUtf8(said) : QStringLiteral("the child failed / written");
}

class TestFlagFile : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QString flagPath() const { return folder_.filePath(QStringLiteral("체크.txt")); }
    void put(const QByteArray& bytes)
    {
        QFile file(flagPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray content() const
    {
        QFile file(flagPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

private slots:
    void init()
    {
        QVERIFY(folder_.isValid());
        setProgramFolder(folder_.path());
        QDir(flagPath()).removeRecursively();  // a folder left in its place
        QFile::remove(flagPath());
    }

    void read_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("value");
        QTest::newRow("1") << true << QByteArray("1\r\n") << 1;
        QTest::newRow("0") << true << QByteArray("0\r\n") << 0;
        QTest::newRow("1 without a line end") << true << QByteArray("1") << 1;
        QTest::newRow("blanks before the item") << true << QByteArray("  1\r\n") << 1;
        QTest::newRow("only the first item") << true << QByteArray("0\r\n1\r\n") << 0;
        QTest::newRow("quoted") << true << QByteArray("\"1\"\r\n") << 1;
        QTest::newRow("another number") << true << QByteArray("2\r\n") << 2;
        QTest::newRow("negative") << true << QByteArray("-1\r\n") << -1;
        QTest::newRow("missing") << false << QByteArray() << 0;
        QTest::newRow("empty") << true << QByteArray() << 0;
        QTest::newRow("empty line") << true << QByteArray("\r\n1\r\n") << 0;
        QTest::newRow("words") << true << QByteArray("yes\r\n") << 0;
        QTest::newRow("digits then words") << true << QByteArray("1abc\r\n") << 0;
        QTest::newRow("a fraction") << true << QByteArray("1.5\r\n") << 0;
        QTest::newRow("past 16 bits") << true << QByteArray("65537\r\n") << 0;
        QTest::newRow("binary") << true << QByteArray("\xff\xfe\x01\x00\x9c", 5) << 0;
    }

    void read()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, bytes);
        QFETCH(int, value);
        if (exists)
            put(bytes);
        QCOMPARE(int(FlagFile().read()), value);
    }

    // A write leaves exactly the value and CR LF, whatever was there before, and reads back.
    void writeReplacesTheWholeFile_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("value");
        QTest::newRow("1 over a longer file") << QByteArray("0\r\ngarbage that was here\r\n") << 1;
        QTest::newRow("0 over 1") << QByteArray("1\r\n") << 0;
        QTest::newRow("1 where there was none") << QByteArray() << 1;
    }

    void writeReplacesTheWholeFile()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, value);
        if (!before.isEmpty())
            put(before);
        QVERIFY(FlagFile().write(qint16(value)));
        QCOMPARE(content(), QByteArray::number(value) + "\r\n");
        QCOMPARE(int(FlagFile().read()), value);
    }

    // A folder that can't be written: the write says so, nothing is left behind and nothing
    // crashes.
    void writeToAMissingFolderFails()
    {
        setProgramFolder(folder_.filePath(QStringLiteral("gone")));
        QVERIFY(!FlagFile().write(1));
        QVERIFY(!QFileInfo::exists(folder_.filePath(QStringLiteral("gone"))));
        QCOMPARE(int(FlagFile().read()), 0);
    }

    // A flag file made read-only is no failure: the flag is written beside it and renamed over it,
    // which the folder allows. Tried as an ordinary user, since root writes anything.
    void aReadOnlyFlagFileIsReplacedWhole()
    {
        put("0\r\n");
        QVERIFY(QFile::setPermissions(flagPath(), QFileDevice::ReadOwner | QFileDevice::ReadOther));
        bool asUser = false;
        const auto asRootAgain = qScopeGuard([&] {
            if (asUser)
                ::setfsuid(0);
        });
        if (::geteuid() == 0) {
            // Root writes anything: the file is tried as "nobody", in a folder open to everyone.
            QVERIFY(::chmod(QFile::encodeName(folder_.path()).constData(), 0777) == 0);
            ::setfsuid(65534);
            asUser = int(::setfsuid(uid_t(-1))) == 65534;
            QVERIFY(asUser);
        }
        QVERIFY(FlagFile().write(FlagFile::Installed));
        QCOMPARE(FlagFile().read(), FlagFile::Installed);
    }

    // A write that fails says why, as the user can act on it: the name taken by a folder, a
    // folder that isn't there, one closed to this user, and a full disk.
    void aFailedWriteSaysWhy_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder takes the name") << "folder" << "같은 이름의 폴더";
        QTest::newRow("no folder") << "no folder" << "없고 만들 수도 없습니다";
        // A program folder this user cannot write leaves the flag to the user's data folder; with
        // the home closed as well, that is the folder the message names.
        QTest::newRow("a folder closed to this user") << "closed folder" << "data/tavomi-suite 이(가) 없고 만들 수도 없습니다";
        QTest::newRow("a full disk") << "full disk" << "디스크에 빈 자리가 없습니다";
        QTest::newRow("writes refused as by a full disk") << "refused writes" << "디스크에 빈 자리가 없습니다";
    }

    void aFailedWriteSaysWhy()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, reason);
        const auto restore = qScopeGuard([this] { setProgramFolder(folder_.path()); });
        QTemporaryDir disk;
        std::function<void()> restoreData = [] {};
        const auto restoreDataAtEnd = qScopeGuard([&] { restoreData(); });
        std::unique_ptr<testing::UnwritableFolder> closed;
        if (blocker == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(flagPath()));
        } else if (blocker == QLatin1String("no folder")) {
            setProgramFolder(folder_.filePath(QStringLiteral("gone")));
        } else if (blocker == QLatin1String("closed folder")) {
            // A folder writable when the run starts, then closed to this user along with the home.
            QVERIFY(QDir().mkpath(folder_.filePath(QStringLiteral("closed"))));
            setProgramFolder(folder_.filePath(QStringLiteral("closed")));
            QCOMPARE(writablePath(QStringLiteral("\\체크.txt")), folder_.filePath(QStringLiteral("closed/체크.txt")));
            // The user's data folder would be made inside it, so it cannot be made either.
            const QByteArray data = qgetenv("XDG_DATA_HOME");
            qputenv("XDG_DATA_HOME", QFile::encodeName(folder_.filePath(QStringLiteral("closed/data"))));
            restoreData = [data] { data.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", data); };
            closed = std::make_unique<testing::UnwritableFolder>(folder_.filePath(QStringLiteral("closed")),
                                                                 QStringList{folder_.path()});
            if (!closed->whyNot().isEmpty())
                QFAIL(qPrintable(QStringLiteral("no unwritable folder to test with: ") + closed->whyNot()));
        } else {
            const QString said = fullDiskInAChild(disk.path(), blocker == QLatin1String("full disk"));
            if (said.isNull())
                QFAIL("no full disk to test with: the child could neither mount a disk nor filter its writes");
            QVERIFY2(said.contains(reason) && !said.contains(QStringLiteral(" / ")), qPrintable(said));
            return;
        }
        QVERIFY(!FlagFile().write(FlagFile::Installed));
        const QString why = FlagFile().whyNotWritten();
        QVERIFY2(why.contains(reason), qPrintable(why));
        closed.reset();
    }

    // An installed copy, whose folder can't be written: the flag is read from the shipped file
    // at first, then written to the user's data folder and read from there; the shipped file
    // stays as shipped.
    void installedCopyKeepsTheFlagInTheUserFolder()
    {
        QTemporaryDir program, data;
        QVERIFY(program.isValid() && data.isValid());
        const QString shipped = program.filePath(QStringLiteral("체크.txt"));
        {
            QFile file(shipped);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("0\r\n");
        }
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        setProgramFolder(program.path());
        const auto restore = qScopeGuard([this] { setProgramFolder(folder_.path()); });
        testing::UnwritableFolder readOnly(program.path(), {data.path()});
        if (!readOnly.whyNot().isEmpty())
            QFAIL(qPrintable(QStringLiteral("no unwritable program folder to test with: ") + readOnly.whyNot()));

        QCOMPARE(int(FlagFile().read()), 0);
        QVERIFY(FlagFile().write(FlagFile::Installed));
        QCOMPARE(int(FlagFile().read()), int(FlagFile::Installed));
        QFile own(data.filePath(QStringLiteral("tavomi-suite/체크.txt")));
        QVERIFY(own.open(QIODevice::ReadOnly));
        QCOMPARE(own.readAll(), QByteArray("1\r\n"));
        QFile kept(shipped);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("0\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestFlagFile)
#include "tst_portavo_flag.moc"
