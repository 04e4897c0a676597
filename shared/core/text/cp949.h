#pragma once
#include <QByteArray>
#include <QString>

namespace suite {

// Code page 949 (Korean), through the C library's iconv: exact for every syllable, extension
// syllables included. Bytes that are not CP949 decode to U+FFFD; characters CP949 lacks encode
// to '?'.
QString decodeCp949(const QByteArray& bytes);
QByteArray encodeCp949(const QString& text);

// Whether CP949 has the character, or every character of the text: what a file in it (the
// score table) can store as it is.
bool cp949CanHold(char32_t character);
bool cp949CanHold(const QString& text);

}  // namespace suite
