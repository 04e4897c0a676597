#include "shared/core/text/writableplace.h"

#include "shared/core/text/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <unistd.h>

namespace suite {
namespace {

// A path as the file system resolves it, links followed, so a folder reached through a link
// still matches the folder it is.
QString resolved(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

bool isUnder(const QString& folder, const QString& top)
{
    return folder == top || folder.startsWith(top.endsWith(u'/') ? top : top + u'/');
}

// Whether this run can write in the folder, found out by creating (and dropping) a file there:
// permission bits say nothing of a read-only disk or of a user with more rights.
bool canWriteIn(const QString& folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.write-test-XXXXXX"));
    return probe.open();
}

// The user's copy starts as the shipped file's bytes. It appears whole or not at all, and
// never over a copy another of the three programs made meanwhile. With nothing shipped there
// is nothing to copy; the folder is still made so the first write can go there.
void seedFromShipped(const QString& shipped, const QString& own)
{
    if (!QDir().mkpath(QFileInfo(own).absolutePath()))
        return;
    QFile source(shipped);
    if (!source.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return;
    QTemporaryFile copy(own + QStringLiteral(".XXXXXX"));
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return;
    if (copy.rename(own))  // refuses to replace a file that is already there
        copy.setAutoRemove(false);
}

}  // namespace

WritablePlace writablePlace(const QString& folder, const QStringList& installFolders, uint userId)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return WritablePlace::ProgramFolder;
    const QString here = resolved(folder);
    for (const QString& installed : installFolders)
        if (!installed.isEmpty() && isUnder(here, resolved(installed)))
            return WritablePlace::UserData;
    if (info.ownerId() != userId || !canWriteIn(folder))
        return WritablePlace::UserData;
    return WritablePlace::ProgramFolder;
}

QStringList installFolders()
{
#ifdef SUITE_INSTALL_FOLDERS
    return QString::fromUtf8(SUITE_INSTALL_FOLDERS).split(u':', Qt::SkipEmptyParts);
#else
    return {};
#endif
}

QString userDataFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/tavomi-suite");
}

QString writablePath(const QString& relativePath)
{
    const QString shipped = dataPath(relativePath);
    if (writablePlace(programFolder(), installFolders(), uint(::geteuid())) == WritablePlace::ProgramFolder)
        return shipped;
    const QString own = userDataFolder();
    if (own.isEmpty())
        return shipped;
    const QString path = own + nativeRelative(relativePath);
    if (!QFileInfo::exists(path))
        seedFromShipped(shipped, path);
    return path;
}

}  // namespace suite
