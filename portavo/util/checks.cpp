/*
 * Five prerequisite checks, each returning a Report whose Findings say what was looked for,
 * whether it is there, what was seen, and which packages or remedy bring it. Each check tries the
 * real thing: it loads a Qt plugin or a shared library through QLibrary, reads font names from Qt
 * and fontconfig, loads a Qt translation, draws a character frame, and looks for the suite's
 * executables. The speech check shares the file-scope sample counter with its callback, so it
 * resets the counter just before synthesis and reads it right after. Its engine calls must run in
 * order: initialize first, then info, voice, callback and synth.
 */
#include "portavo/util/checks.h"

#include "shared/core/text/programfolder.h"
#include "shared/services/character/framecache.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLibrary>
#include <QPluginLoader>
#include <QTranslator>
#include <QVersionNumber>

#include <SDL_mixer.h>
#include <espeak-ng/speak_lib.h>
#include <fontconfig/fontconfig.h>

namespace suite::portavo {
namespace {

// Used only in the failure detail of library(). For example, name "espeak-ng" and version 1 give
// "libespeak-ng.so.1".
QString libraryFile(const QString& name, int version)
{
    return QStringLiteral("lib%1.so.%2").arg(name).arg(version);
}

// The caller owns the QLibrary, so on success it stays loaded and the caller can resolve symbols
// from it afterwards. The detail is the loaded file's name on success and the expected file name
// on failure; the finding names one package and no remedy.
Finding library(QLibrary& lib, const QString& what, const QString& name, int version, const QString& package)
{
    lib.setFileNameAndVersion(name, version);
    const bool loaded = lib.load();
    return {what, loaded,
            loaded ? lib.fileName() : QStringLiteral("%1 을(를) 불러올 수 없습니다").arg(libraryFile(name, version)),
            {package}, {}};
}

// Present only when the path is a regular file with the executable bit set. The remedy is set
// either way, but Report::text prints remedies only for missing findings. No package is named,
// because these are the suite's own files.
Finding program(const QString& relativeExe, const QString& name)
{
    const QFileInfo file(programPath(relativeExe));
    const bool present = file.isFile() && file.isExecutable();
    return {name, present,
            present ? file.absoluteFilePath() : QStringLiteral("%1 이(가) 없습니다").arg(file.absoluteFilePath()),
            {},
            QStringLiteral("프로그램 폴더가 온전하지 않습니다. 프로그램 모음의 원본 폴더에서 ./run 으로 다시 "
                           "만들거나 cmake --install 로 다시 설치하세요.")};
}

// Every name of every installed font, in each language it has one: fontconfig lists 나눔고딕
// first in a Korean locale and NanumGothic elsewhere, and Qt's database keeps only one of them.
QStringList installedFontNames()
{
    // Qt's names are kept even when the fontconfig calls below fail.
    QStringList names = QFontDatabase::families();
    // An empty pattern matches every font, and the object set asks only for the family.
    FcPattern* any = FcPatternCreate();
    FcObjectSet* family = FcObjectSetBuild(FC_FAMILY, nullptr);
    // The list is taken only when both allocations succeeded; otherwise only Qt's names are
    // returned.
    if (FcFontSet* fonts = any && family ? FcFontList(nullptr, any, family) : nullptr) {
        for (int i = 0; i < fonts->nfont; ++i) {
            FcChar8* name = nullptr;
            // A font stores each localized family name as a separate value, so k walks them until
            // none is left.
            for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &name) == FcResultMatch; ++k)
                names << QString::fromUtf8(reinterpret_cast<const char*>(name));
        }
        FcFontSetDestroy(fonts);
    }
    if (family)
        FcObjectSetDestroy(family);
    if (any)
        FcPatternDestroy(any);
    // The same family comes from both sources and from every style of a font.
    names.removeDuplicates();
    return names;
}

// The samples the engine has spoken into the check's callback.
int spokenSamples = 0;
// Returning 0 tells espeak-ng to go on synthesizing.
int countSamples(short*, int count, espeak_EVENT*)
{
    spokenSamples += count;
    return 0;
}

}  // namespace

// For example, Qt 6.2.4 fails and Qt 6.4.0 or later passes. The detail shows the version either
// way.
Report checkCharacterRuntime(const CharacterRuntimeProbe& probe)
{
    Report report{QStringLiteral("캐릭터 실행 환경"), {}};
    const QVersionNumber qt = QLibraryInfo::version();
    const bool recent = qt >= QVersionNumber(6, 4);
    report.findings.push_back({QStringLiteral("Qt 6 위젯 라이브러리"), recent,
                               recent ? QStringLiteral("판 %1").arg(qt.toString())
                                      : QStringLiteral("판 %1, 6.4 이상이 필요합니다").arg(qt.toString()),
                               {QStringLiteral("libqt6widgets6")}, {}});
    // The plugin that puts windows on an X11 desktop; loading it shows that its own libraries
    // are there too.
    const QString xcb = QDir(probe.pluginsPath).filePath(QStringLiteral("platforms/libqxcb.so"));
    QPluginLoader plugin(xcb);
    // The file's existence is checked first, so a missing plugin is never handed to the loader.
    const bool loads = QFileInfo::exists(xcb) && plugin.load();
    report.findings.push_back({QStringLiteral("화면 플러그인 (X11)"), loads,
                               loads ? xcb
                                     : QStringLiteral("%1 을(를) 불러올 수 없습니다").arg(xcb),
                               {QStringLiteral("libqt6gui6"), QStringLiteral("qt6-qpa-plugins")}, {}});
    return report;
}

Report checkKoreanData(const KoreanDataProbe& probe)
{
    Report report{QStringLiteral("캐릭터 한국어 데이터"), {}};
    // A non-empty list given in the probe replaces the lookup of installed fonts.
    const QStringList families = probe.fontFamilies.isEmpty() ? installedFontNames() : probe.fontFamilies;
    // Adds one finding per family. The match is exact and case-sensitive, so it succeeds if either
    // the localized name or the Latin name is listed.
    const auto font = [&](const QString& family, const QString& standsFor) {
        const bool present = families.contains(family);
        report.findings.push_back({QStringLiteral("한글 글꼴 %1 (%2 대신)").arg(family, standsFor), present,
                                   present ? QString() : QStringLiteral("글꼴이 설치되어 있지 않습니다"),
                                   {QStringLiteral("fonts-nanum")}, {}});
    };
    font(QStringLiteral("NanumGothic"), QStringLiteral("굴림, 돋움"));
    font(QStringLiteral("NanumMyeongjo"), QStringLiteral("바탕체"));
    QTranslator translator;
    // Looks in translationsPath for the Korean qtbase translation file and its locale variants.
    // filePath() then gives the file it actually found.
    const bool korean = translator.load(QLocale(QLocale::Korean), QStringLiteral("qtbase"), QStringLiteral("_"),
                                        probe.translationsPath);
    report.findings.push_back({QStringLiteral("한국어 단추 글자 (예, 아니요, 확인)"), korean,
                               korean ? translator.filePath()
                                      : QStringLiteral("%1 에 qtbase_ko.qm 이 없습니다").arg(probe.translationsPath),
                               {QStringLiteral("qt6-translations-l10n")}, {}});
    return report;
}

Report checkCharacter()
{
    Report report{QStringLiteral("도우미 캐릭터"), {}};
    // The character is drawn by the suite's own code: a frame with a figure in it shows that
    // the drawing works here.
    FrameCache frames;
    // Draws the first frame of "Greet" through the suite's drawing code. An empty opaque shape
    // means nothing was drawn.
    const Frame& greeting = frames.frame(QStringLiteral("Greet"), 0);
    const bool drawn = !greeting.shape.isEmpty();
    report.findings.push_back({QStringLiteral("캐릭터 그림"), drawn,
                               drawn ? QStringLiteral("인사하는 모습을 그렸습니다")
                                     : QStringLiteral("캐릭터를 그릴 수 없습니다"),
                               {QStringLiteral("libqt6gui6")}, {}});
    // The program finding carries the rebuild and reinstall remedy, not a package.
    report.findings.push_back(program(QStringLiteral("\\Kairel.exe"), QStringLiteral("캐릭터가 나오는 시계 Kairel")));
    report.findings.push_back(
        program(QStringLiteral("\\Tavomi.exe"), QStringLiteral("캐릭터가 나오는 타자 프로그램 Tavomi")));
    return report;
}

Report checkSpeechEngine(const SpeechProbe& probe)
{
    Report report{QStringLiteral("한국어 음성 엔진과 목소리"), {}};
    // Both the data finding and the voice finding point to this package.
    const QStringList data{QStringLiteral("espeak-ng-data")};
    QLibrary engine;
    report.findings.push_back(library(engine, QStringLiteral("espeak-ng 음성 엔진"), probe.library, probe.version,
                                      QStringLiteral("libespeak-ng1")));
    // Without the engine the other two findings are recorded as missing with a "could not check"
    // reason. The report still has three lines and still names the data package.
    if (!engine.isLoaded()) {
        const QString unseen = QStringLiteral("음성 엔진이 없어 확인할 수 없습니다");
        report.findings.push_back({QStringLiteral("espeak-ng 음성 데이터"), false, unseen, data, {}});
        report.findings.push_back({QStringLiteral("한국어 목소리 (%1)").arg(probe.voice), false, unseen, data, {}});
        return report;
    }
    using Initialize = int (*)(espeak_AUDIO_OUTPUT, int, const char*, int);
    using Info = const char* (*)(const char**);
    using SetCallback = void (*)(t_espeak_callback*);
    using SetVoice = espeak_ERROR (*)(const char*);
    using Synth = espeak_ERROR (*)(const void*, size_t, unsigned int, espeak_POSITION_TYPE, unsigned int,
                                   unsigned int, unsigned int*, void*);
    // Each entry point is resolved by name and may be null. The four that speaking needs are
    // checked before initialize is called; info is optional.
    const auto initialize = reinterpret_cast<Initialize>(engine.resolve("espeak_Initialize"));
    const auto info = reinterpret_cast<Info>(engine.resolve("espeak_Info"));
    const auto setCallback = reinterpret_cast<SetCallback>(engine.resolve("espeak_SetSynthCallback"));
    const auto setVoice = reinterpret_cast<SetVoice>(engine.resolve("espeak_SetVoiceByName"));
    const auto synth = reinterpret_cast<Synth>(engine.resolve("espeak_Synth"));
    // Without its data the engine would end the program unless told not to.
    const int rate = initialize && setCallback && setVoice && synth
                         ? initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT)
                         : -1;
    QString where;
    if (rate > 0 && info) {
        const char* path = nullptr;
        // espeak_Info returns the version string and sets path to the data folder.
        const char* version = info(&path);
        where = QStringLiteral("판 %1, %2").arg(QString::fromUtf8(version), QString::fromLocal8Bit(path));
    }
    report.findings.push_back({QStringLiteral("espeak-ng 음성 데이터"), rate > 0,
                               rate > 0 ? where : QStringLiteral("음성 데이터를 읽을 수 없습니다"), data, {}});
    bool speaks = false;
    // Speaking is tried only if the engine started and accepts the voice name.
    if (rate > 0 && setVoice(probe.voice.toUtf8().constData()) == EE_OK) {
        setCallback(countSamples);
        spokenSamples = 0;
        const QByteArray text = QStringLiteral("안녕하세요").toUtf8();
        // The size counts the terminating NUL. Speaking counts only when synth returns EE_OK and
        // the callback actually received samples.
        speaks = synth(text.constData(), size_t(text.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                       nullptr)
                     == EE_OK
                 && spokenSamples > 0;
    }
    report.findings.push_back({QStringLiteral("한국어 목소리 (%1)").arg(probe.voice), speaks,
                               speaks ? QStringLiteral("\"안녕하세요\"를 %1초 길이로 읽었습니다")
                                            .arg(double(spokenSamples) / rate, 0, 'f', 1)
                                      : QStringLiteral("이 목소리로 읽을 수 없습니다"),
                               data, {}});
    return report;
}

Report checkSoundRuntime(const SoundProbe& probe)
{
    Report report{QStringLiteral("음성·소리 실행 환경"), {}};
    // Version 0 makes the SDL libraries resolve to files such as libSDL2-2.0.so.0.
    QLibrary sdl, mixer, fluidSynth;
    report.findings.push_back(
        library(sdl, QStringLiteral("SDL2 소리 장치 라이브러리"), probe.sdl, 0, QStringLiteral("libsdl2-2.0-0")));
    report.findings.push_back(library(mixer, QStringLiteral("SDL2_mixer 소리 섞개"), probe.mixer, 0,
                                      QStringLiteral("libsdl2-mixer-2.0-0")));
    report.findings.push_back(library(fluidSynth, QStringLiteral("FluidSynth 음악 연주기"), probe.fluidSynth,
                                      probe.fluidSynthVersion, QStringLiteral("libfluidsynth3")));
    // The soundfont is only checked to be a regular file; its contents are not read.
    const QFileInfo soundFont(probe.soundFont);
    report.findings.push_back({QStringLiteral("General MIDI 음색 파일 TimGM6mb"), soundFont.isFile(),
                               soundFont.isFile() ? soundFont.absoluteFilePath()
                                                  : QStringLiteral("%1 이(가) 없습니다").arg(probe.soundFont),
                               {QStringLiteral("timgm6mb-soundfont")}, {}});
    // The MIDI finding is added only when the mixer loaded, because otherwise the mixer's own
    // finding already reports it missing.
    if (mixer.isLoaded()) {
        // The mixer plays MIDI only when it finds a player for it.
        using Init = int (*)(int);
        using Quit = void (*)();
        const auto init = reinterpret_cast<Init>(mixer.resolve("Mix_Init"));
        const auto quit = reinterpret_cast<Quit>(mixer.resolve("Mix_Quit"));
        // Mix_Init returns the flags it managed to initialize, so the MID bit is present only when
        // a MIDI player was found.
        const bool midi = init && quit && (init(MIX_INIT_MID) & MIX_INIT_MID);
        if (quit)
            quit();
        report.findings.push_back({QStringLiteral("SDL2_mixer 의 MIDI 연주"), midi,
                                   midi ? QString() : QStringLiteral("MIDI 를 연주할 수 없습니다"),
                                   {QStringLiteral("libfluidsynth3")}, {}});
    }
    return report;
}

}  // namespace suite::portavo
