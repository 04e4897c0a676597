// suite_scoreconv <in.txt> <out folder>
// Writes the UTF-8 score table <in.txt> as the program folder's "\xkwk.txt", with the same code
// the game reads and rewrites it with. A source that is not ten records in the record format
// stops the build.
#include "shared/core/text/cp949.h"
#include "shared/core/text/programfolder.h"
#include "tavomi/acidrain/scoretable.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "suite_scoreconv: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("expected <in.txt> <out folder>"));
    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(args[1]));
    QString source = QString::fromUtf8(in.readAll());
    source.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    source.replace(u'\n', QStringLiteral("\r\n"));

    using namespace suite::tavomi;
    const ScoreTable table = scoreTableFromLines(source.split(QStringLiteral("\r\n")));
    if (formatScoreTable(table) != suite::encodeCp949(source))
        return fail(QStringLiteral("%1: not ten records of \"name\",score").arg(args[1]));
    suite::setProgramFolder(args[2]);
    if (!writeScoreTable(QStringLiteral("\\xkwk.txt"), table))
        return fail(QStringLiteral("cannot write %1/xkwk.txt").arg(args[2]));
    return 0;
}
