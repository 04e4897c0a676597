// suite_musiclevel [--seconds N] <track.mid>...: how loud each track leaves the mixer, rendered
// offline through the programs' own music set-up. Exits 1 when a track cannot be measured.
#include "tools/musiclevel/musiclevel.h"

#include <QFileInfo>
#include <QStringList>
#include <cstdio>

int main(int argc, char* argv[])
{
    double maxSeconds = 3600;
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--seconds") && i + 1 < argc)
            maxSeconds = QString::fromLocal8Bit(argv[++i]).toDouble();
        else
            files << arg;
    }
    if (files.isEmpty() || maxSeconds <= 0) {
        std::fprintf(stderr, "usage: suite_musiclevel [--seconds N] <track.mid>...\n");
        return 2;
    }
    suite::renderAudioOffline();
    int failures = 0;
    for (const QString& file : files) {
        const std::optional<suite::MusicLevel> level = suite::measureMusic(file, maxSeconds);
        const QByteArray name = QFileInfo(file).fileName().toUtf8();
        if (!level) {
            std::printf("%s: not measured\n", name.constData());
            ++failures;
            continue;
        }
        std::printf("%s: peak %.1f dBFS at %.1f s, RMS %.1f dBFS, %lld full-scale samples, %.0f s\n",
                    name.constData(), level->peakDbfs, level->peakAtSeconds, level->rmsDbfs,
                    level->fullScale, level->seconds);
    }
    return failures == 0 ? 0 : 1;
}
