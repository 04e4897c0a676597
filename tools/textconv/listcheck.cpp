/*
 * Turns a UTF-8 list into code page 949 text with CR LF line ends, one item per line, or gives the
 * first reason it cannot. convertList decodes and splits the input and passes each line through
 * checkLine, which tests layout, then length, then encodability. Only a line that passes is
 * encoded and appended. The minimum item count is checked last.
 */
#include "tools/textconv/listcheck.h"

#include "shared/core/text/cp949.h"

#include <QStringDecoder>

namespace suite {
namespace {

QString where(qsizetype line) { return QStringLiteral("line %1: ").arg(line); }

// The first character of the line that code page 949 cannot hold, or -1.
char32_t firstUnencodable(const QString& line)
{
    // Each code point is encoded on its own, and one that comes back as just "?" counts as
    // unencodable; a literal '?' is skipped so it is never reported.
    for (const char32_t c : line.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (c != U'?' && encodeCp949(one) == "?")
            return c;
    }
    return char32_t(-1);
}

// The item text of a line as the programs read it: a quoted line holds whatever is inside the
// quotes, an unquoted one is cut at its first comma.
QString checkLine(const QString& line, const ListLimits& limits)
{
    if (line.trimmed().isEmpty())
        return QStringLiteral("empty line");
    if (line.front().isSpace() || line.back().isSpace())
        return QStringLiteral("blank at the start or end");
    QString item = line;
    if (line.front() == u'"') {
        // Exactly two quotes, one at each end, so "a"b" is rejected and a quoted item can never
        // hold a quote.
        if (line.size() < 2 || line.back() != u'"' || line.count(u'"') != 2)
            return QStringLiteral("unbalanced quotes");
        item = line.mid(1, line.size() - 2);
        if (item.trimmed().isEmpty())
            return QStringLiteral("empty item");
    } else if (line.contains(u',') || line.contains(u'"')) {
        return QStringLiteral("comma or quote in an unquoted line");
    }
    // Counts code points of the item without its quotes, so a quoted "ab" has length 2.
    const qsizetype length = item.toUcs4().size();
    if (limits.maxLength > 0 && length > limits.maxLength)
        return QStringLiteral("%1 characters, more than %2").arg(length).arg(limits.maxLength);
    const char32_t bad = firstUnencodable(line);
    if (bad != char32_t(-1))
        return QStringLiteral("U+%1 has no code page 949 form").arg(QString::number(uint(bad), 16).toUpper().rightJustified(4, u'0'));
    return {};
}

}  // namespace

ListConversion convertList(const QByteArray& utf8, const ListLimits& limits)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(utf8);
    // Any invalid byte sequence rejects the whole file before any line is checked.
    if (decoder.hasError())
        return {{}, QStringLiteral("not UTF-8")};
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Only one trailing line end is dropped, so a file ending in a blank line still yields an
    // empty last line, which checkLine rejects. A lone CR stays in its line and fails as a blank
    // at the end.
    if (text.endsWith(u'\n'))
        text.chop(1);
    const QStringList lines = text.isEmpty() ? QStringList() : text.split(u'\n');

    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString problem = checkLine(lines[i], limits);
        if (!problem.isEmpty())
            return {{}, where(i + 1) + problem};
        out += encodeCp949(lines[i]);
        out += "\r\n";
    }
    // This runs after every line has passed, so a bad line is reported before a short list. An
    // empty file gives zero items.
    if (lines.size() < limits.minItems)
        return {{}, QStringLiteral("%1 items, fewer than %2").arg(lines.size()).arg(limits.minItems)};
    return {out, {}};
}

}  // namespace suite
