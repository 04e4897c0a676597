/*
 * Resolves data files against the program folder, or a folder set in its place, and splits code
 * page 949 item files into numbered items. readItems reads and decodes the bytes; parseItems walks
 * the text once, taking quoted items as they stand and turning unquoted numbers into their plain
 * form.
 */
#include "programfolder.h"

#include "cp949.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace suite {
namespace {

QString& folderOverride()
{
    // Empty until setProgramFolder is called; setting it back to empty restores the application's
    // own folder.
    static QString folder;
    return folder;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

// An unquoted item that reads as a number is held as that number, so it reads back in the
// number's own form.
QString asNumberText(const QString& item)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    if (!number.match(item).hasMatch())
        return item;
    bool ok = false;
    const double value = item.trimmed().toDouble(&ok);
    if (!ok)
        return item;
    // Zero is written as 0.0 so "-0" reads back as "0"; 'g' with 15 digits turns "007" into "7"
    // and "1.50" into "1.5".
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
    // No separator is added, so the relative path must start with one: "\txt\a.txt" becomes the
    // folder followed by "/txt/a.txt".
    return programFolder() + relative;
}

QStringList parseItems(const QString& text, int count)
{
    QStringList items;
    items.reserve(count + 1);
    items.append(QString());  // position 0 stays empty
    qsizetype i = 0;
    const qsizetype n = text.size();
    // A CR LF pair counts as one delimiter, so "a\r\nb" gives two items, not an empty one between
    // them.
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
    // Stops once count items are held or the text runs out; nothing after the count-th item is
    // read.
    while (items.size() <= count && i < n) {
        while (i < n && isBlank(text[i]))
            ++i;
        QString item;
        if (i < n && text[i] == u'"') {
            const qsizetype close = text.indexOf(u'"', i + 1);
            // An unclosed quote runs to the end of the text.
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
    while (items.size() <= count)
        items.append(QString());
    return items;
}

QStringList readItems(const QString& relativePath, int count)
{
    if (count < 0)
        count = 0;
    QFile file(dataPath(relativePath));
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    return parseItems(decodeCp949(bytes), count);
}

}  // namespace suite
