/*
 * Turns a UTF-8 fixture into the form the program folder stores: each LF becomes CR LF, then the
 * whole text is encoded as code page 949 and written out.
 */
#include "tests/support/fixturefiles.h"

#include "shared/core/text/cp949.h"

#include <QDir>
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

bool placeWordList(const QString& fixturePath, const QString& folder)
{
    // mkpath also succeeds when txt already exists, and WriteOnly truncates the target, so placing
    // a list twice overwrites it.
    return QDir(folder).mkpath(QStringLiteral("txt"))
           && copyAsCp949(fixturePath, folder + QStringLiteral("/txt/타자글.txt"));
}

}  // namespace suite::test
