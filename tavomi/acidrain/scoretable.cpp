// Acid Rain's table of the ten best hit counts: reading, placing and writing it.
#include "tavomi/acidrain/scoretable.h"

#include "shared/core/text/cp949.h"
#include "shared/core/text/itemreader.h"
#include "shared/core/text/savewhole.h"
#include "shared/core/text/textencoding.h"
#include "shared/core/text/writableplace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace suite::tavomi {
namespace {

constexpr int RecordCount = 10;
// The bytes of a line that can hold a record: the longest name, at three bytes a character in
// UTF-8 (two in CP949), its quotes, a comma and a score. What lies beyond is no record's.
constexpr qsizetype MaxLineBytes = 3 * MaxNameLength + 16;

// A listed score: a number, rounded to a whole one and held inside the 16-bit range; anything
// that is no number counts as 0, so a damaged score never costs the record its name.
int scoreOf(QStringView item)
{
    bool ok = false;
    const double value = item.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(std::round(value), double(ScoreMin), double(ScoreMax)));
}

QStringView withoutLeadingBlanks(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    return text.sliced(start);
}

// The score as the listing shows it: five digits, padded with zeros.
QString fiveDigits(int score)
{
    const QString digits = QStringLiteral("%1").arg(std::abs(score), 5, 10, QChar(u'0'));
    return score < 0 ? u'-' + digits : digits;
}

}  // namespace

QString noName() { return QStringLiteral("이름없음"); }

ScoreRecord parseRecord(QStringView line)
{
    const QStringView text = withoutLeadingBlanks(line);
    QStringView name = text;
    QStringView score;
    if (text.startsWith(u'"')) {
        // The closing quote is the line's last: a quote or comma inside the name stays in it.
        const qsizetype close = text.lastIndexOf(u'"');
        name = close > 0 ? text.sliced(1, close - 1) : text.sliced(1);
        if (close > 0) {
            const QStringView after = text.sliced(close + 1);
            const qsizetype comma = after.indexOf(u',');
            score = comma < 0 ? QStringView() : after.sliced(comma + 1);
        }
    } else if (const qsizetype comma = text.lastIndexOf(u','); comma >= 0) {
        name = text.first(comma);
        score = text.sliced(comma + 1);
    }
    return {name.isEmpty() ? noName() : recordName(name.toString()), scoreOf(score)};
}

ScoreTable scoreTableFromLines(const QStringList& lines)
{
    ScoreTable table;
    for (int i = 0; i < RecordCount; ++i)
        table[static_cast<size_t>(i)] = parseRecord(lines.value(i));
    return table;
}

ScoreTable readScoreTable(const QString& relativePath)
{
    const QList<QByteArray> raw = readLines(writablePath(relativePath), RecordCount, MaxLineBytes);
    // The suite writes the table in CP949, and a table whose only names beyond ASCII are such as
    // "짱" or "渼" is valid UTF-8 as well: read as an item file, it would come back as "¯" or
    // "ڴ". So lines that decode from CP949 without a fault are taken as CP949; only others (a
    // table a user saved in UTF-8, or a damaged one) are judged as any item file is.
    const QByteArray all = raw.join('\n');
    const bool cp949 = !startsWithBom(all) && !decodeCp949(all).contains(QChar(u'\uFFFD'));
    const Encoding encoding = cp949 ? Encoding::Cp949 : textEncoding(all);
    QStringList lines;
    for (const QByteArray& bytes : raw)
        lines.append(decodeAs(bytes, encoding));
    return scoreTableFromLines(lines);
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
    QString name = cutText(typed, MaxNameLength);
    name.replace(u'"', u'\'');
    name.replace(u'\r', u' ');
    name.replace(u'\n', u' ');
    // What code page 949 lacks is stored as '?': it is that from the start, so the listing
    // shows what the file keeps and a rewritten table reads back as it was.
    if (!cp949CanHold(name))
        name = decodeCp949(encodeCp949(name));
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
