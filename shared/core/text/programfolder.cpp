#include "programfolder.h"

#include "cp949.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>

namespace suite {
namespace {

QString& folderOverride()
{
    static QString folder;
    return folder;
}

// Whether this run can write in the program folder, found out by creating (and dropping) a
// file there: permission bits say nothing of a read-only disk or of a user with more rights.
bool programFolderWritable(const QString& folder)
{
    static QMutex mutex;
    static QString probed;
    static bool writable = false;
    const QMutexLocker lock(&mutex);
    if (probed != folder) {
        QTemporaryFile probe(folder + QStringLiteral("/.write-test-XXXXXX"));
        writable = probe.open();
        probed = folder;
    }
    return writable;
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

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

bool isSpace(QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Whether an item is a plain number: blanks around it, a sign, digits with at most one point
// (at least one digit), and an exponent.
bool isNumberText(const QString& item)
{
    qsizetype at = 0;
    const qsizetype end = item.size();
    const auto digits = [&] {
        const qsizetype from = at;
        while (at < end && isDigit(item[at]))
            ++at;
        return at - from;
    };
    while (at < end && isSpace(item[at]))
        ++at;
    if (at < end && (item[at] == u'+' || item[at] == u'-'))
        ++at;
    qsizetype mantissa = digits();
    if (at < end && item[at] == u'.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (at < end && (item[at] == u'e' || item[at] == u'E')) {
        ++at;
        if (at < end && (item[at] == u'+' || item[at] == u'-'))
            ++at;
        if (digits() == 0)
            return false;
    }
    while (at < end && isSpace(item[at]))
        ++at;
    return at == end;
}

// An unquoted item that reads as a number is held as that number, so it reads back in the
// number's own form.
QString asNumberText(const QString& item)
{
    if (!isNumberText(item))
        return item;
    bool ok = false;
    const double value = item.trimmed().toDouble(&ok);
    if (!ok)
        return item;
    return QString::number(value == 0.0 ? 0.0 : value, 'g', 15);
}

}  // namespace

QString programFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) { folderOverride() = folder; }

QString dataPath(const QString& relativePath)
{
    QString relative = relativePath;
    relative.replace(u'\\', u'/');
    return programFolder() + relative;
}

QString programPath(const QString& relativeExe)
{
    QString path = dataPath(relativeExe);
#ifndef Q_OS_WIN
    if (path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        path.chop(4);
#endif
    return path;
}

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

QString userDataFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/tavomi-suite");
}

QString writablePath(const QString& relativePath)
{
    const QString shipped = dataPath(relativePath);
    const QString folder = programFolder();
    // A program folder that isn't there is no installed copy: its files stay where they'd be.
    if (!QFileInfo(folder).isDir() || programFolderWritable(folder))
        return shipped;
    const QString own = userDataFolder();
    if (own.isEmpty())
        return shipped;
    QString relative = relativePath;
    relative.replace(u'\\', u'/');
    const QString path = own + relative;
    if (!QFileInfo::exists(path))
        seedFromShipped(shipped, path);
    return path;
}

QStringList parseItems(const QString& text, int count) { return parseItems(text, count, nullptr); }

QStringList parseItems(const QString& text, int count, bool* endedEarly)
{
    QStringList items;
    items.reserve(count + 1);
    items.append(QString());  // position 0 stays empty
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto skipDelimiter = [&] {
        if (i >= n)
            return;
        if (text[i] == u'\r') {
            ++i;
            if (i < n && text[i] == u'\n')
                ++i;
        } else {
            ++i;  // comma or line feed
        }
    };
    while (items.size() <= count && i < n) {
        while (i < n && isBlank(text[i]))
            ++i;
        QString item;
        if (i < n && text[i] == u'"') {
            const qsizetype close = text.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? n : close;
            item = text.mid(i + 1, end - i - 1);
            i = close < 0 ? n : close + 1;
            // Anything between the closing quote and the next delimiter is dropped.
            while (i < n && text[i] != u',' && !isLineEnd(text[i]))
                ++i;
        } else {
            const qsizetype start = i;
            while (i < n && text[i] != u',' && !isLineEnd(text[i]))
                ++i;
            item = asNumberText(text.mid(start, i - start));
        }
        skipDelimiter();
        items.append(item);
    }
    if (endedEarly)
        *endedEarly = i < n;
    while (items.size() <= count)
        items.append(QString());
    return items;
}

// Read a growing head of the file until it holds every item asked for: a huge file costs no
// more than the part the items are in.
QStringList readItems(const QString& relativePath, int count)
{
    return readItemsFromFile(dataPath(relativePath), count);
}

QStringList readItemsFromFile(const QString& path, int count)
{
    if (count < 0)
        count = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return parseItems(QString(), count);
    QByteArray bytes;
    qint64 chunk = 64 * 1024;
    for (;;) {
        const QByteArray more = file.read(chunk);
        bytes += more;
        const bool whole = file.atEnd() || more.isEmpty();
        bool endedEarly = false;
        QStringList items = parseItems(decodeItemText(bytes, whole), count, &endedEarly);
        if (whole || endedEarly)
            return items;
        chunk *= 2;
    }
}

QString decodeItemText(const QByteArray& bytes, bool whole)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    if (bytes.startsWith(bom))
        return QString::fromUtf8(bytes.mid(bom.size()));
    bool beyondAscii = false;
    if (isUtf8(bytes, whole, &beyondAscii) && beyondAscii)
        return QString::fromUtf8(bytes);
    return decodeCp949(bytes);
}

bool isUtf8(const QByteArray& bytes, bool whole, bool* beyondAscii)
{
    if (beyondAscii)
        *beyondAscii = false;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char lead = b[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (beyondAscii)
            *beyondAscii = true;
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the second byte's range, which rules out
        if (lead >= 0xC2 && lead <= 0xDF) {     // overlong forms, surrogates and code points
            length = 2;                         // past U+10FFFF
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            if (i + k >= n)
                return !whole;  // cut off where the read stopped, not by the file
            const unsigned char c = b[i + k];
            if (k == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF))
                return false;
        }
        i += length;
    }
    return true;
}

}  // namespace suite
