// Times the composing of a translucent window on the real screen: composebench SUITE_DIR
// [RUNS]. Prints the median, the fastest and the slowest composing in milliseconds.
#include "places/kairel_places.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/translucent/translucentwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SUITE_DIR [RUNS]\n", argv[0]);
        return 2;
    }
    suite::setProgramFolder(QString::fromLocal8Bit(argv[1]));
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 21;

    // Kairel's schedule window, whose picture it is.
    suite::TranslucentWindow window(suite::places::Aa::Window.width(), suite::places::Aa::Window.height());
    window.loadPicture(QStringLiteral("\\image\\aa.bmp"));
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        window.compose();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%.2f %.2f %.2f %dx%d\n", ms[ms.size() / 2], ms.front(), ms.back(), window.width(), window.height());
    return 0;
}
