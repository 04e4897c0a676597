#include "shared/core/text/savewhole.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace suite {
namespace {

// A write killed between its finished copy and the rename leaves the copy beside the file, named
// as QSaveFile names it: the file's name, a dot and six letters or digits (on a disk without
// unnamed temporary files the copy bears that name from the start, so any kill leaves it). A
// copy untouched for a minute is no write still going on, which takes milliseconds. Nothing else
// there is touched.
void removeLeftCopies(const QString& path)
{
    const QFileInfo target(path);
    const QString prefix = target.fileName() + u'.';
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QFileInfoList candidates = target.absoluteDir().entryInfoList(
        {prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    const auto letterOrDigit = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    };
    for (const QFileInfo& left : candidates) {
        const QString name = left.fileName();
        const bool copyName = name.size() == prefix.size() + 6 && name.startsWith(prefix)
                              && std::all_of(name.begin() + prefix.size(), name.end(), letterOrDigit);
        if (copyName && left.lastModified() < before)
            QFile::remove(left.filePath());
    }
}

}  // namespace

bool saveWhole(const QString& path, const QByteArray& bytes)
{
    removeLeftCopies(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Flushed by hand: Qt 6.4's commit() renames a copy that a full disk cut short.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

}  // namespace suite
