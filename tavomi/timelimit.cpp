/*
 * Reads the typing test's limit from its field and formats seconds for the countdown captions.
 */
#include "timelimit.h"

#include <QRegularExpression>

namespace suite::tavomi {

double timeLimit(const QString& field)
{
    if (field.isEmpty())
        return 300;
    QString text = field;
    // Spaces and tabs go first, so "1 20" reads 120.
    text.remove(QRegularExpression(QStringLiteral("[ \\t]")));
    // An optional sign, then digits with an optional point: "2.5초" reads 2.5, "abc" reads 0.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(0).toDouble() : 0;
}

QString secondsText(double seconds)
{
    // Fifteen significant digits: 0.3 - 1 shows "-0.7", not its binary tail.
    return QString::number(seconds, 'g', 15);
}

}  // namespace suite::tavomi
