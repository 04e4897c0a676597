#include "shared/core/text/cp949.h"

#include <QList>

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace suite {
namespace {

// Converts in one pass, replacing what the source code page cannot take with `replacement`
// and moving on one source byte (decoding) or one source character (encoding).
std::string convert(const char* to, const char* from, const std::string& in, const std::string& replacement,
                    size_t unitOnError)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    std::string out;
    out.reserve(in.size() * 2);
    char buffer[4096];
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<size_t>(dst - buffer));
        if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
            // EILSEQ, or EINVAL for a truncated sequence at the end: skip it.
            out += replacement;
            size_t skip = std::min(unitOnError, srcLeft);
            src += skip;
            srcLeft -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

QString decodeCp949(const QByteArray& bytes)
{
    // Plain ASCII reads the same in CP949: no converter to open (it loads its tables from disk).
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    const std::string utf8 = convert("UTF-8", "CP949", bytes.toStdString(), "\xEF\xBF\xBD", 1);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QByteArray encodeCp949(const QString& text)
{
    // Host-order UTF-32 (glibc's WCHAR_T) so that one error skips exactly one character.
    const QList<uint> ucs4 = text.toUcs4();
    const std::string wide(reinterpret_cast<const char*>(ucs4.constData()), ucs4.size() * sizeof(uint));
    const std::string cp949 = convert("CP949", "WCHAR_T", wide, "?", sizeof(uint));
    return QByteArray(cp949.data(), static_cast<qsizetype>(cp949.size()));
}

bool cp949CanHold(char32_t character)
{
    if (character < 0x80)
        return true;
    return cp949CanHold(QString::fromUcs4(&character, 1));
}

bool cp949CanHold(const QString& text)
{
    // Every character CP949 lacks comes out as '?', and '?' never appears inside a two-byte
    // character, so a count tells.
    return encodeCp949(text).count('?') == text.count(u'?');
}

}  // namespace suite
