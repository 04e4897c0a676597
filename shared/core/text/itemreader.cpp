#include "shared/core/text/itemreader.h"

#include "shared/core/text/programfolder.h"
#include "shared/core/text/textencoding.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <initializer_list>

#include <unistd.h>

namespace suite {
namespace {

constexpr qint64 ChunkBytes = 64 * 1024;
// The bytes kept of an item: MaxItemLength characters in any encoding, as UTF-8 takes at most
// three bytes for a UTF-16 code unit and CP949 two.
constexpr qsizetype MaxItemBytes = 3 * MaxItemLength;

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


bool beyondAscii(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80; });
}

// Cuts bytes into items (the item rule) or lines as they come, a chunk at a time, keeping at
// most maxBytes of each: what lies beyond is passed over, looked at once and never held. The
// separators, quotes and blanks are ASCII, which is never part of a CP949 or UTF-8 character,
// so the bytes are cut before they are decoded.
class Splitter {
public:
    enum class Rules { Items, Lines };
    struct Piece {
        QByteArray bytes;
        bool quoted = false;
    };

    Splitter(Rules rules, int count, qsizetype maxBytes) : rules_(rules), count_(count), maxBytes_(maxBytes) {}

    bool done() const { return pieces_.size() >= count_; }
    const QList<Piece>& pieces() const { return pieces_; }
    // The file began with UTF-8's byte-order mark (items only), which is no part of an item.
    bool sawBom() const { return bom_; }
    // The bytes now coming are passed over unkept up to the next separator (or quote): a run of
    // zeros, which holds neither, may be jumped.
    bool passingOver() const
    {
        return state_ == State::AfterQuote
               || ((state_ == State::Plain || state_ == State::Quoted) && current_.bytes.size() >= maxBytes_);
    }

    void take(QByteArrayView bytes)
    {
        if (first_) {
            first_ = false;
            if (rules_ == Rules::Items && startsWithBom(bytes)) {
                bom_ = true;
                bytes = bytes.sliced(3);
            }
        }
        qsizetype i = 0;
        const qsizetype n = bytes.size();
        while (i < n && !done()) {
            const char c = bytes[i];
            switch (state_) {
            case State::AfterCr:  // a CR LF is one line end
                if (c == '\n')
                    ++i;
                state_ = State::Before;
                break;
            case State::Before:
                if (rules_ == Rules::Lines) {
                    state_ = State::Plain;
                } else if (c == ' ' || c == '\t') {
                    ++i;
                } else if (c == '"') {
                    ++i;
                    current_.quoted = true;
                    state_ = State::Quoted;
                } else {
                    state_ = State::Plain;
                }
                break;
            case State::Plain:
            case State::AfterQuote: {
                const qsizetype end = separatorFrom(bytes, i);
                if (state_ == State::Plain)
                    keep(bytes.sliced(i, end - i));
                i = end;
                if (i < n)
                    endPiece(bytes[i++]);
                break;
            }
            case State::Quoted: {
                const qsizetype end = firstOf(bytes, i, {'"'});
                keep(bytes.sliced(i, end - i));
                i = end;
                if (i < n) {
                    ++i;
                    state_ = State::AfterQuote;  // anything up to the separator is dropped
                }
                break;
            }
            }
        }
    }

    // The file ended: a piece it ended in is complete.
    void end()
    {
        if (!done() && state_ != State::Before && state_ != State::AfterCr)
            endPiece(0);
    }

private:
    enum class State { Before, Plain, Quoted, AfterQuote, AfterCr };

    static qsizetype firstOf(QByteArrayView bytes, qsizetype from, std::initializer_list<char> wanted)
    {
        const char* start = bytes.data() + from;
        size_t length = size_t(bytes.size() - from);
        for (const char c : wanted)
            if (const void* hit = std::memchr(start, c, length))
                length = size_t(static_cast<const char*>(hit) - start);
        return from + qsizetype(length);
    }

    qsizetype separatorFrom(QByteArrayView bytes, qsizetype from) const
    {
        return rules_ == Rules::Items ? firstOf(bytes, from, {',', '\r', '\n'}) : firstOf(bytes, from, {'\r', '\n'});
    }

    void keep(QByteArrayView part)
    {
        const qsizetype room = maxBytes_ - current_.bytes.size();
        if (room > 0)
            current_.bytes.append(part.first(std::min(room, part.size())));
    }

    void endPiece(char separator)
    {
        pieces_.append(std::move(current_));
        current_ = {};
        state_ = separator == '\r' ? State::AfterCr : State::Before;
    }

    Rules rules_;
    int count_;
    qsizetype maxBytes_;
    QList<Piece> pieces_;
    Piece current_;
    State state_ = State::Before;
    bool first_ = true;
    bool bom_ = false;
};

// Hands the file to the splitter a chunk at a time until it has its pieces, the file ends or
// MaxReadBytes have gone by. head: the first chunk that goes beyond ASCII, and whether the file
// ended with it, to judge the encoding by. False when the file can't be opened.
bool split(const QString& path, Splitter& splitter, QByteArray* head = nullptr, bool* headWhole = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    qint64 total = 0;
    while (!splitter.done() && total < MaxReadBytes) {
        const qint64 got = file.read(chunk.data(), std::min(ChunkBytes, MaxReadBytes - total));
        if (got <= 0)
            break;
        total += got;
        const QByteArrayView bytes(chunk.constData(), got);
        if (head && head->isEmpty() && beyondAscii(bytes)) {
            *head = bytes.toByteArray();
            *headWhole = file.atEnd();
        }
        splitter.take(bytes);
        // A hole of a sparse file reads as zeros that would cost their gigabytes in time: while
        // they are only passed over, the read goes on where data is stored again, or ends.
        if (splitter.passingOver() && file.handle() >= 0) {
            const off_t data = ::lseek(file.handle(), off_t(file.pos()), SEEK_DATA);
            if (data < 0 && errno == ENXIO)
                break;
            if (data > file.pos() && !file.seek(data))
                break;
        }
    }
    splitter.end();
    return true;
}

}  // namespace

QString cutText(QString text, qsizetype length)
{
    if (text.size() > length)
        text.truncate(length > 0 && text.at(length - 1).isHighSurrogate() ? length - 1 : length);
    return text;
}

QStringList readItems(const QString& relativePath, int count)
{
    return readItemsFromFile(dataPath(relativePath), count);
}

QStringList readItemsFromFile(const QString& path, int count)
{
    count = std::max(count, 0);
    QStringList items;
    items.reserve(count + 1);
    items.append(QString());  // position 0 stays empty
    Splitter splitter(Splitter::Rules::Items, count, MaxItemBytes);
    QByteArray head;
    bool headWhole = true;
    if (split(path, splitter, &head, &headWhole)) {
        const Encoding encoding = splitter.sawBom() ? Encoding::Utf8 : textEncoding(head, headWhole);
        for (const Splitter::Piece& piece : splitter.pieces()) {
            const QString item = cutText(decodeAs(piece.bytes, encoding), MaxItemLength);
            items.append(piece.quoted ? item : asNumberText(item));
        }
    }
    while (items.size() <= count)
        items.append(QString());
    return items;
}

QList<QByteArray> readLines(const QString& path, int count, qsizetype maxBytes)
{
    Splitter splitter(Splitter::Rules::Lines, count, maxBytes);
    QList<QByteArray> lines;
    if (split(path, splitter))
        for (const Splitter::Piece& piece : splitter.pieces())
            lines.append(piece.bytes);
    return lines;
}

}  // namespace suite
