/*
 * whyNotWritten checks in order whether the path is a folder, whether its parent folder exists,
 * and whether an existing file is read-only. It then makes a trial file in the folder, and
 * errorText turns the errno of that write into a message. A generic message is left for the case
 * where everything checks out.
 */
#include "portavo/writefailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace suite::portavo {
namespace {

// Maps the errno classes a user can act on to words; any other code keeps the system's own text.
QString errorText(int error, const QString& folder)
{
    switch (error) {
    case EACCES:
    case EPERM: return QStringLiteral("폴더 %1 에 쓸 권한이 없습니다").arg(folder);
    case EROFS: return QStringLiteral("폴더 %1 이(가) 읽기 전용 디스크에 있습니다").arg(folder);
    case ENOSPC:
    case EDQUOT: return QStringLiteral("디스크에 빈 자리가 없습니다 (%1)").arg(folder);
    default: return QStringLiteral("폴더 %1 에 쓰지 못했습니다 (%2)").arg(folder, QString::fromLocal8Bit(std::strerror(error)));
    }
}

// A copy written beside the file as a whole-file save writes it; the error it meets, or 0.
int trialWrite(const QString& folder)
{
    // mkostemp overwrites the XXXXXX in place, so the name must sit in a writable buffer. The
    // leading dot keeps the trial file out of ordinary listings.
    QByteArray name = QFile::encodeName(folder + QStringLiteral("/.write-check-XXXXXX"));
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    const char bytes[] = "1\r\n";
    // The write counts as done only when all three bytes are written; the NUL is excluded.
    int error = ::write(fd, bytes, sizeof bytes - 1) == ssize_t(sizeof bytes - 1) ? 0 : errno;
    // close can report a delayed write error. It is kept only when the write itself succeeded, so
    // the first error wins.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    ::unlink(name.constData());
    return error;
}

}  // namespace

QString whyNotWritten(const QString& path)
{
    const QFileInfo file(path);
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    // A folder with the file's name is checked first, because it exists and may well be writable.
    if (file.isDir())
        return QStringLiteral("같은 이름의 폴더 %1 이(가) 자리를 차지하고 있습니다").arg(QDir::toNativeSeparators(path));
    if (!QFileInfo(file.absolutePath()).isDir())
        return QStringLiteral("폴더 %1 이(가) 없고 만들 수도 없습니다").arg(folder);
    if (file.exists() && !file.isWritable())
        return QStringLiteral("파일 %1 이(가) 읽기 전용입니다").arg(QDir::toNativeSeparators(path));
    // A non-zero errno from the trial picks the message.
    if (const int error = trialWrite(file.absolutePath()))
        return errorText(error, folder);
    // Every check passed, so no more precise cause is known.
    return QStringLiteral("파일 %1 을(를) 쓰는 중에 오류가 났습니다").arg(QDir::toNativeSeparators(path));
}

}  // namespace suite::portavo
