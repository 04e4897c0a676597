/*
 * Builds paths by putting a relative path straight after the program folder, with backslashes
 * turned into slashes: "\txt\a.txt" gives folder + "/txt/a.txt". A path without a leading
 * separator runs into the folder's name.
 */
#include "shared/core/text/programfolder.h"

#include <QCoreApplication>

namespace suite {
namespace {

QString& folderOverride()
{
    static QString folder;
    return folder;
}

}  // namespace

QString programFolder()
{
    // Empty means unset, so setProgramFolder with an empty string returns to the executable's
    // folder.
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) { folderOverride() = folder; }

QString nativeRelative(const QString& relativePath)
{
    QString relative = relativePath;
    relative.replace(u'\\', u'/');
    return relative;
}

QString dataPath(const QString& relativePath) { return programFolder() + nativeRelative(relativePath); }

QString programPath(const QString& relativeExe)
{
    QString path = dataPath(relativeExe);
#ifndef Q_OS_WIN
    if (path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        path.chop(4);
#endif
    return path;
}

}  // namespace suite
