#include "portavo/installers.h"

#include "shared/core/text/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace suite::portavo {
namespace {

// The folder a file lies in lies inside the program folder, links resolved.
bool insideProgramFolder(const QFileInfo& file)
{
    const QString folder = QFileInfo(programFolder()).canonicalFilePath();
    const QString parent = file.dir().canonicalPath();
    if (folder.isEmpty() || parent.isEmpty())
        return false;
    return parent == folder || parent.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

}  // namespace

const std::array<InstallerRow, Installers::Count>& Installers::rows()
{
    static const std::array<InstallerRow, Count> table{{
        {"Label2", QStringLiteral("\\util\\MSAgent.exe"), QStringLiteral("\\image\\a1.bmp")},
        {"Label4", QStringLiteral("\\util\\AgtX0412.exe"), QStringLiteral("\\image\\a2.bmp")},
        {"Label5", QStringLiteral("\\util\\Genie.exe"), QStringLiteral("\\image\\a3.bmp")},
        {"Label6", QStringLiteral("\\util\\lhttskok.exe"), QStringLiteral("\\image\\a4.bmp")},
        {"Label7", QStringLiteral("\\util\\spchapi.exe"), QStringLiteral("\\image\\a5.bmp")},
    }};
    return table;
}

bool Installers::allButFirstLaunched() const
{
    return std::all_of(launchMark_.begin() + 1, launchMark_.end(), [](bool b) { return b; });
}

void Installers::deleteFiles()
{
    for (const InstallerRow& row : rows()) {
        const QFileInfo file(programPath(row.program));
        // A link is removed itself, never what it points to.
        if (!file.isSymLink() && !file.isFile())
            continue;
        if (insideProgramFolder(file))
            QFile::remove(file.absoluteFilePath());
    }
}

}  // namespace suite::portavo
