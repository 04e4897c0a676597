/*
 * Report turns a check's findings into a pass or fail, the missing packages, an apt-get command
 * and the text shown to the user. text() builds on complete() and installCommand(), and
 * installCommand() builds on missingPackages().
 */
#include "portavo/util/report.h"

#include <algorithm>

namespace suite::portavo {

bool Report::complete() const
{
    // A report with no findings counts as complete.
    return std::all_of(findings.begin(), findings.end(), [](const Finding& f) { return f.present; });
}

QStringList Report::missingPackages() const
{
    QStringList packages;
    // Packages are kept in first-seen order, and a package shared by several missing findings
    // appears once.
    for (const Finding& f : findings)
        if (!f.present)
            for (const QString& p : f.packages)
                if (!packages.contains(p))
                    packages << p;
    return packages;
}

QString Report::installCommand() const
{
    const QStringList packages = missingPackages();
    // An empty result makes text() leave out the command line.
    if (packages.isEmpty())
        return {};
    return QStringLiteral("sudo apt-get install ") + packages.join(u' ');
}

QString Report::text() const
{
    QString out = component + QStringLiteral(" 확인\n\n");
    for (const Finding& f : findings) {
        out += (f.present ? QStringLiteral("있음  ") : QStringLiteral("없음  ")) + f.name;
        if (!f.detail.isEmpty())
            out += QStringLiteral(": ") + f.detail;
        out += u'\n';
    }
    out += u'\n';
    // A complete report ends here, with no command and no remedies.
    if (complete())
        return out + QStringLiteral("모두 갖추어져 있습니다. 더 설치할 것이 없습니다.\n");
    const QString command = installCommand();
    if (!command.isEmpty())
        out += QStringLiteral("빠진 것은 터미널에서 다음 명령으로 설치합니다:\n") + command + u'\n';
    QStringList remedies;
    // Remedies are deduplicated: two missing programs with the same remedy print it once.
    for (const Finding& f : findings)
        if (!f.present && !f.remedy.isEmpty() && !remedies.contains(f.remedy))
            remedies << f.remedy;
    for (const QString& remedy : remedies)
        out += remedy + u'\n';
    return out;
}

}  // namespace suite::portavo
