// The launcher's five installer rows: what each starts, its hover picture, whether it was
// started, and the deletion of their files.
#pragma once
#include <QString>
#include <array>

namespace suite::portavo {

struct InstallerRow {
    const char* label;    // the hot area on the launcher: "Label2"
    QString program;      // in the program folder: "\util\MSAgent.exe"
    QString hoverPicture; // "\image\a1.bmp"
    QString name;         // the words drawn on the row: "1. 캐릭터 실행 환경"
    QString description;  // what the program it starts looks at
};

class Installers {
public:
    static constexpr int Count = 5;
    static const std::array<InstallerRow, Count>& rows();

    // A row's label was clicked (row 0 to 4); its installer was started.
    void markLaunched(int row) { launchMark_.at(size_t(row)) = true; }
    // Installers 2 to 5 have been started; the first one does not count.
    bool allButFirstLaunched() const;

    // Deletes the five installer files of the program folder. Only those files go, and only
    // where they really lie inside the program folder: a file already gone is skipped, and a
    // name that leads elsewhere (through a linked folder) or to a folder is left alone.
    static void deleteFiles();

private:
    std::array<bool, Count> launchMark_{};
};

}  // namespace suite::portavo
