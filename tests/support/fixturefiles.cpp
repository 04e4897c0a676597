#include "fixturefiles.h"

#include "cp949.h"

#include <QFile>

namespace suite::test {

bool copyAsCp949(const QString& fixturePath, const QString& target)
{
    QFile in(fixturePath);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    QString text = QString::fromUtf8(in.readAll());
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return out.write(encodeCp949(text)) >= 0;
}

}  // namespace suite::test
