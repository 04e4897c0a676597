#include "shared/core/text/textencoding.h"

#include "shared/core/text/cp949.h"

namespace suite {
namespace {

const QByteArrayView Bom("\xEF\xBB\xBF");

// Few enough faulty sequences among valid ones that the file is UTF-8 with some damage.
constexpr qsizetype ValidPerFault = 8;

struct Utf8Count {
    qsizetype valid = 0;   // multi-byte sequences that are valid UTF-8
    qsizetype faulty = 0;  // bytes beyond ASCII that start no valid sequence
};

// Walks the bytes as UTF-8: a faulty byte is counted and skipped, and the walk goes on at the
// next one. A sequence cut at the end counts only when the bytes are the whole file.
Utf8Count countUtf8(QByteArrayView bytes, bool whole)
{
    Utf8Count count;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char lead = b[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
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
        }
        int k = 1;
        while (length > 0 && k < length && i + k < n) {
            const unsigned char c = b[i + k];
            if (k == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF))
                break;
            ++k;
        }
        if (length > 0 && k == length) {
            ++count.valid;
            i += length;
        } else if (length > 0 && i + k == n && !whole) {
            break;  // cut off where the read stopped, not by the file
        } else {
            ++count.faulty;
            ++i;
        }
    }
    return count;
}

}  // namespace

bool startsWithBom(QByteArrayView bytes) { return bytes.startsWith(Bom); }

Encoding textEncoding(QByteArrayView bytes, bool whole)
{
    if (startsWithBom(bytes))
        return Encoding::Utf8;
    const Utf8Count count = countUtf8(bytes, whole);
    return count.valid > 0 && count.faulty * ValidPerFault <= count.valid ? Encoding::Utf8 : Encoding::Cp949;
}

QString decodeAs(QByteArrayView bytes, Encoding encoding)
{
    if (encoding == Encoding::Cp949)
        return decodeCp949(bytes.toByteArray());
    return QString::fromUtf8(startsWithBom(bytes) ? bytes.sliced(Bom.size()) : bytes);
}

bool isUtf8(const QByteArray& bytes, bool whole) { return countUtf8(bytes, whole).faulty == 0; }

}  // namespace suite
