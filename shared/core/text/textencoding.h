#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace suite {

// The two encodings a text file of the suite comes in: code page 949, as the suite writes its
// files, or UTF-8, as a user's editor saves them.
enum class Encoding { Cp949, Utf8 };

// UTF-8's byte-order mark, which some editors put at the head of a file.
bool startsWithBom(QByteArrayView bytes);

// The encoding of a file judged from its bytes (its head, or the whole of it: whole, so that a
// sequence cut at the end is a fault rather than the edge of what was read). A byte-order mark
// means UTF-8. Otherwise it is UTF-8 when its multi-byte sequences are valid UTF-8 with few
// exceptions, at most one faulty sequence in eight valid ones: CP949 Hangul almost never forms
// valid UTF-8, so a CP949 file fails about every other sequence, while a UTF-8 file with a few
// damaged bytes still reads as the UTF-8 it is. Plain ASCII is CP949 (the two read alike).
Encoding textEncoding(QByteArrayView bytes, bool whole = true);

// The text of bytes in that encoding: faulty sequences become U+FFFD, each alone, and a UTF-8
// byte-order mark at the head is dropped.
QString decodeAs(QByteArrayView bytes, Encoding encoding);

// Whether every sequence is valid UTF-8: no overlong forms, surrogates or code points past
// U+10FFFF, the rules textEncoding() counts sequences by.
bool isUtf8(const QByteArray& bytes, bool whole = true);

}  // namespace suite
