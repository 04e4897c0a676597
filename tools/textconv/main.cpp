// suite_textconv [--min-items N] [--max-length N] <in.txt> <out.txt>
// Writes the UTF-8 list <in.txt> as code page 949 with CR LF line ends; any line the programs
// could not read back as written stops the build.
#include "tools/textconv/listcheck.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

// Every failure after option parsing goes through here: the message goes to stderr under the
// tool's name, with exit status 1.
int fail(const QString& message)
{
    std::fprintf(stderr, "suite_textconv: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("UTF-8 list to code page 949"));
    parser.addHelpOption();
    const QCommandLineOption minItems(QStringLiteral("min-items"), QStringLiteral("Fewest lines."),
                                      QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption maxLength(QStringLiteral("max-length"), QStringLiteral("Longest line in characters."),
                                       QStringLiteral("N"), QStringLiteral("0"));
    parser.addOption(minItems);
    parser.addOption(maxLength);
    parser.addPositionalArgument(QStringLiteral("in"), QStringLiteral("UTF-8 list"));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("code page 949 file"));
    // Handles --help and unknown options by itself and ends the program, so the checks below never
    // see them.
    parser.process(app);

    const QStringList files = parser.positionalArguments();
    if (files.size() != 2)
        return fail(QStringLiteral("expected <in.txt> <out.txt>"));
    suite::ListLimits limits;
    bool minOk = false;
    bool maxOk = false;
    // Both options default to "0", which turns that limit off. A value that is not a whole number,
    // such as "3x", leaves the flag false and the tool fails.
    limits.minItems = parser.value(minItems).toInt(&minOk);
    limits.maxLength = parser.value(maxLength).toInt(&maxOk);
    if (!minOk || !maxOk || limits.minItems < 0 || limits.maxLength < 0)
        return fail(QStringLiteral("--min-items and --max-length take a whole number"));

    QFile in(files[0]);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(files[0]));
    const suite::ListConversion result = suite::convertList(in.readAll(), limits);
    if (!result.error.isEmpty())
        return fail(QStringLiteral("%1: %2").arg(files[0], result.error));

    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed run
    // leaves any earlier output file as it was.
    QSaveFile out(files[1]);
    // The write must return the full byte count, so a partial write fails before commit is
    // reached.
    if (!out.open(QIODevice::WriteOnly) || out.write(result.cp949) != result.cp949.size() || !out.commit())
        return fail(QStringLiteral("cannot write %1").arg(files[1]));
    return 0;
}
