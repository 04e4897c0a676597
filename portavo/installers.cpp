/*
 * Holds the five installer rows and which of them were started, and deletes the installer files.
 * deleteFiles resolves each row's program through programPath and removes it only when its folder,
 * with links resolved, lies inside the program folder.
 */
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
    // canonicalFilePath is empty for a path that does not exist, so a missing folder refuses every
    // removal.
    const QString folder = QFileInfo(programFolder()).canonicalFilePath();
    const QString parent = file.dir().canonicalPath();
    if (folder.isEmpty() || parent.isEmpty())
        return false;
    // The added slash stops a sibling from matching: with folder /opt/app, parent /opt/app/util
    // passes but /opt/app2 does not.
    return parent == folder || parent.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

}  // namespace

const std::array<InstallerRow, Installers::Count>& Installers::rows()
{
    // A function-local static, built on the first call and shared by every caller after it.
    static const std::array<InstallerRow, Count> table{{
        {"Label2", QStringLiteral("\\util\\MSAgent.exe"), QStringLiteral("\\image\\a1.bmp"),
         QStringLiteral("1. 캐릭터 실행 환경"),
         QStringLiteral("캐릭터 창을 띄우는 Qt 6 라이브러리와 화면 플러그인을 확인하는 프로그램을 엽니다")},
        {"Label4", QStringLiteral("\\util\\AgtX0412.exe"), QStringLiteral("\\image\\a2.bmp"),
         QStringLiteral("2. 캐릭터 한국어 데이터"),
         QStringLiteral("한글 글꼴과 한국어 단추 글자를 확인하는 프로그램을 엽니다")},
        {"Label5", QStringLiteral("\\util\\Genie.exe"), QStringLiteral("\\image\\a3.bmp"),
         QStringLiteral("3. 도우미 캐릭터"),
         QStringLiteral("타자 프로그램과 시계에 나오는 도우미 캐릭터를 확인하는 프로그램을 엽니다")},
        {"Label6", QStringLiteral("\\util\\lhttskok.exe"), QStringLiteral("\\image\\a4.bmp"),
         QStringLiteral("4. 한국어 음성 엔진과 목소리"),
         QStringLiteral("캐릭터가 한국어로 말하는 음성 엔진 espeak-ng와 한국어 목소리를 확인하는 프로그램을 엽니다")},
        {"Label7", QStringLiteral("\\util\\spchapi.exe"), QStringLiteral("\\image\\a5.bmp"),
         QStringLiteral("5. 음성·소리 실행 환경"),
         QStringLiteral("음성과 음악을 들려주는 SDL2_mixer와 FluidSynth, 음색 파일을 확인하는 프로그램을 엽니다")},
    }};
    return table;
}

bool Installers::allButFirstLaunched() const
{
    // Starting at begin() + 1 checks rows 1 to 4 only.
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
