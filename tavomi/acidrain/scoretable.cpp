// Acid Rain's table of the ten best hit counts: reading, placing and writing it.
#include "scoretable.h"

#include "cp949.h"
#include "programfolder.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace suite::tavomi {
namespace {

constexpr int RecordCount = 10;
// More than any table the suite writes: a larger file is read only as far as its records go.
constexpr qint64 MaxTableBytes = 64 * 1024;

// A listed score: a number, rounded to a whole one and held inside the 16-bit range; anything
// that is no number counts as 0, so a damaged score never costs the record its name.
int scoreOf(const QString& item)
{
    bool ok = false;
    const double value = item.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(std::round(value), double(ScoreMin), double(ScoreMax)));
}

// The score as the listing shows it: five digits, padded with zeros.
QString fiveDigits(int score)
{
    const QString digits = QStringLiteral("%1").arg(std::abs(score), 5, 10, QChar(u'0'));
    return score < 0 ? u'-' + digits : digits;
}

}  // namespace

QString noName() { return QStringLiteral("이름없음"); }

ScoreTable parseScoreTable(const QStringList& items)
{
    ScoreTable table;
    for (int i = 0; i < RecordCount; ++i) {
        const QString name = items.value(2 * i + 1);
        table[static_cast<size_t>(i)] = {name.isEmpty() ? noName() : recordName(name), scoreOf(items.value(2 * i + 2))};
    }
    return table;
}

ScoreTable readScoreTable(const QString& relativePath)
{
    // The suite writes the table in CP949, and a table whose only names beyond ASCII are such as
    // "짱" or "渼" is valid UTF-8 as well: read as an item file, it would come back as "¯" or
    // "ڴ". So a file that decodes from CP949 without a fault is taken as CP949; only another
    // (a table a user saved in UTF-8, or a damaged one) is read as any item file is.
    const QString path = writablePath(relativePath);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.size() <= MaxTableBytes) {
        const QString text = decodeCp949(file.readAll());
        if (!text.contains(QChar(u'\uFFFD')))
            return parseScoreTable(parseItems(text, 2 * RecordCount));
    }
    return parseScoreTable(readItemsFromFile(path, 2 * RecordCount));
}

bool qualifies(const ScoreTable& table, int hits)
{
    for (const ScoreRecord& record : table)
        if (hits > record.score)
            return true;
    return false;
}

QString recordName(const QString& typed)
{
    QString name = typed;
    name.replace(u'"', u'\'');
    name.replace(u'\r', u' ');
    name.replace(u'\n', u' ');
    return name;
}

int recordScore(int hits) { return std::clamp(hits, ScoreMin, ScoreMax); }

int placeNewcomer(ScoreTable& table, const ScoreRecord& newcomer)
{
    std::array<ScoreRecord, RecordCount + 1> work;
    std::copy(table.begin(), table.end(), work.begin());
    work.back() = newcomer;
    size_t at = RecordCount;  // where the newcomer stands
    for (int pass = 0; pass < RecordCount; ++pass) {
        for (size_t i = 0; i < RecordCount; ++i) {
            if (work[i].score >= work[i + 1].score)
                continue;
            std::swap(work[i], work[i + 1]);
            if (at == i + 1)
                at = i;
            else if (at == i)
                at = i + 1;
        }
    }
    std::copy(work.begin(), work.begin() + RecordCount, table.begin());
    return at < RecordCount ? static_cast<int>(at) + 1 : 0;
}

QByteArray formatScoreTable(const ScoreTable& table)
{
    QString text;
    for (const ScoreRecord& record : table)
        text += u'"' + recordName(record.name) + QStringLiteral("\",") + QString::number(recordScore(record.score))
                + QStringLiteral("\r\n");
    return encodeCp949(text);
}

bool writeScoreTable(const QString& relativePath, const ScoreTable& table)
{
    const QByteArray bytes = formatScoreTable(table);
    return saveWhole(writablePath(relativePath), bytes);
}

QString scoreListing(const ScoreTable& table, int newcomerPlace)
{
    QString listing = QStringLiteral("높은 점수\r");
    for (int place = 1; place <= RecordCount; ++place) {
        const ScoreRecord& record = table[static_cast<size_t>(place - 1)];
        listing += u'\r';
        if (place == newcomerPlace)
            listing += QStringLiteral("-> ");
        listing += record.name + QStringLiteral(" - ") + fiveDigits(record.score);
    }
    return listing;
}

}  // namespace suite::tavomi
