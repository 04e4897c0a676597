#pragma once
#include <QByteArray>
#include <QString>

namespace suite {

// Code page 949 (Korean), through the C library's iconv: exact for every syllable, extension
// syllables included. Bytes that are not CP949 decode to U+FFFD; characters CP949 lacks encode
// to '?'.
QString decodeCp949(const QByteArray& bytes);
QByteArray encodeCp949(const QString& text);

}  // namespace suite
