// The five prerequisite checks, one for each installer row of the launcher. Each looks at the
// real thing the suite uses (a library that loads, a file that is there, a voice that speaks),
// and where to look can be pointed elsewhere to see what a missing piece looks like.
#pragma once
#include "portavo/util/report.h"

#include <QLibraryInfo>
#include <QString>
#include <QStringList>

namespace suite::portavo {

// 1. What shows the character's window: Qt's widget libraries and the X11 platform plugin.
struct CharacterRuntimeProbe {
    QString pluginsPath = QLibraryInfo::path(QLibraryInfo::PluginsPath);
};
Report checkCharacterRuntime(const CharacterRuntimeProbe& probe = {});

// 2. Its Korean: the fonts that stand in for 굴림, 돋움 and 바탕체, and Qt's Korean buttons.
struct KoreanDataProbe {
    QStringList fontFamilies;  // every name of every font; empty: the fonts installed
    QString translationsPath = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
};
Report checkKoreanData(const KoreanDataProbe& probe = {});

// 3. The character itself: drawn by the suite's own code, in the two programs that show it.
Report checkCharacter();

// 4. The Korean speech engine and its voice: espeak-ng, its data and the voice "ko".
struct SpeechProbe {
    QString library = QStringLiteral("espeak-ng");
    int version = 1;
    QString voice = QStringLiteral("ko");
};
Report checkSpeechEngine(const SpeechProbe& probe = {});

// 5. The speech and sound runtime: SDL2, SDL2_mixer, FluidSynth and the General MIDI soundfont.
struct SoundProbe {
    QString sdl = QStringLiteral("SDL2-2.0");
    QString mixer = QStringLiteral("SDL2_mixer-2.0");
    QString fluidSynth = QStringLiteral("fluidsynth");
    int fluidSynthVersion = 3;
    QString soundFont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
};
Report checkSoundRuntime(const SoundProbe& probe = {});

}  // namespace suite::portavo
