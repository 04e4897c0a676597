#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace suite {

// Limits a list must keep: at least minItems lines, none longer than maxLength characters
// (code points; 0 means no limit).
struct ListLimits {
    int minItems = 0;
    int maxLength = 0;
};

// The lines of a UTF-8 list turned into code page 949 with CR LF line ends, or the first reason
// the list cannot be used as one item per line.
struct ListConversion {
    QByteArray cp949;
    QString error;  // empty on success
};

ListConversion convertList(const QByteArray& utf8, const ListLimits& limits);

}  // namespace suite
