// The prerequisite checks of util/: what they find on this machine, what a missing piece looks
// like and the command that installs it, and the five programs as the launcher starts them.
#include "portavo/util/checks.h"
#include "shared/core/text/programfolder.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace suite;
using namespace suite::portavo;

class TestChecks : public QObject {
    Q_OBJECT

private slots:
    // Everything the suite builds with is installed here: each check finds all it looks for.
    void allPresentHere_data()
    {
        QTest::addColumn<std::function<Report()>>("check");
        QTest::newRow("character runtime") << std::function<Report()>([] { return checkCharacterRuntime(); });
        QTest::newRow("Korean data") << std::function<Report()>([] { return checkKoreanData(); });
        QTest::newRow("speech engine") << std::function<Report()>([] { return checkSpeechEngine(); });
        QTest::newRow("sound runtime") << std::function<Report()>([] { return checkSoundRuntime(); });
    }

    void allPresentHere()
    {
        QFETCH(std::function<Report()>, check);
        const Report report = check();
        QVERIFY2(report.complete(), qPrintable(report.text()));
        QVERIFY(report.installCommand().isEmpty());
        QVERIFY(report.text().contains(QStringLiteral("모두 갖추어져 있습니다")));
        QVERIFY(!report.text().contains(QStringLiteral("없음")));
    }

    // A piece pointed at where it is not: it is told as missing, with the command naming
    // exactly the packages that bring it.
    void missingPiecesNameTheirPackages_data()
    {
        QTest::addColumn<std::function<Report()>>("check");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("command");
        QTest::newRow("X11 plugin")
            << std::function<Report()>([] { return checkCharacterRuntime({QStringLiteral("/nonexistent")}); })
            << "화면 플러그인 (X11)" << "sudo apt-get install libqt6gui6 qt6-qpa-plugins";
        QTest::newRow("Korean fonts")
            << std::function<Report()>([] { return checkKoreanData({{QStringLiteral("DejaVu Sans")}}); })
            << "한글 글꼴 NanumGothic (굴림, 돋움 대신)" << "sudo apt-get install fonts-nanum";
        QTest::newRow("Korean buttons") << std::function<Report()>([] {
            KoreanDataProbe probe;
            probe.translationsPath = QStringLiteral("/nonexistent");
            return checkKoreanData(probe);
        }) << "한국어 단추 글자 (예, 아니요, 확인)" << "sudo apt-get install qt6-translations-l10n";
        QTest::newRow("speech engine") << std::function<Report()>([] {
            SpeechProbe probe;
            probe.library = QStringLiteral("suite-no-such-engine");
            return checkSpeechEngine(probe);
        }) << "espeak-ng 음성 엔진" << "sudo apt-get install libespeak-ng1 espeak-ng-data";
        QTest::newRow("Korean voice") << std::function<Report()>([] {
            SpeechProbe probe;
            probe.voice = QStringLiteral("suite-no-such-voice");
            return checkSpeechEngine(probe);
        }) << "한국어 목소리 (suite-no-such-voice)" << "sudo apt-get install espeak-ng-data";
        QTest::newRow("mixer") << std::function<Report()>([] {
            SoundProbe probe;
            probe.mixer = QStringLiteral("suite-no-such-mixer");
            return checkSoundRuntime(probe);
        }) << "SDL2_mixer 소리 섞개" << "sudo apt-get install libsdl2-mixer-2.0-0";
        QTest::newRow("soundfont") << std::function<Report()>([] {
            SoundProbe probe;
            probe.soundFont = QStringLiteral("/nonexistent/TimGM6mb.sf2");
            return checkSoundRuntime(probe);
        }) << "General MIDI 음색 파일 TimGM6mb" << "sudo apt-get install timgm6mb-soundfont";
    }

    void missingPiecesNameTheirPackages()
    {
        QFETCH(std::function<Report()>, check);
        QFETCH(QString, missing);
        QFETCH(QString, command);
        const Report report = check();
        QVERIFY(!report.complete());
        QCOMPARE(report.installCommand(), command);
        const QString text = report.text();
        QVERIFY2(text.contains(QStringLiteral("없음  ") + missing), qPrintable(text));
        QVERIFY2(text.contains(command), qPrintable(text));
    }

    // The character is the suite's own: it draws here, and the two programs that show it must be
    // in the program folder; no package brings them back, so no apt-get command is offered.
    void characterLivesInTheProgramFolder()
    {
        QTemporaryDir folder;
        setProgramFolder(folder.path());
        const Report without = checkCharacter();
        QVERIFY(!without.complete());
        QVERIFY(without.findings[0].present);  // the drawing
        QVERIFY(without.installCommand().isEmpty());
        QVERIFY(without.text().contains(QStringLiteral("./run")));

        for (const char* name : {"Kairel", "Tavomi"}) {
            QFile program(folder.filePath(name));
            QVERIFY(program.open(QIODevice::WriteOnly));
            program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
        }
        const Report with = checkCharacter();
        QVERIFY2(with.complete(), qPrintable(with.text()));
    }

    // The five programs of the assembled program folder, as the launcher starts them: each
    // says in Korean which component it checked and what it found, and looks for the suite's
    // programs in the folder above util/.
    // In a Korean locale too, where fontconfig names the fonts in Korean first; whether that
    // locale is generated on the machine or not, LANG is what the libraries read.
    void programsOfTheFolder_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"C.UTF-8", "ko_KR.UTF-8"}) {
            const auto row = [locale](const char* program, const char* component) {
                QTest::addRow("%s %s", program, locale) << program << component << locale;
            };
            row("MSAgent", "캐릭터 실행 환경");
            row("AgtX0412", "캐릭터 한국어 데이터");
            row("Genie", "도우미 캐릭터");
            row("lhttskok", "한국어 음성 엔진과 목소리");
            row("spchapi", "음성·소리 실행 환경");
        }
    }

    void programsOfTheFolder()
    {
        QFETCH(QString, program);
        QFETCH(QString, component);
        QFETCH(QString, locale);
        const QString suite = qEnvironmentVariable("SUITE_DIR");
        QVERIFY(!suite.isEmpty());
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("LC_ALL"));
        environment.insert(QStringLiteral("LANG"), locale);
        process.setProcessEnvironment(environment);
        process.start(suite + QStringLiteral("/util/") + program, {});
        QVERIFY(process.waitForFinished(60000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(out.startsWith(component + QStringLiteral(" 확인")), qPrintable(out));
        // Everything the suite builds with is here, and the programs beside util/.
        QVERIFY2(out.contains(QStringLiteral("모두 갖추어져 있습니다")), qPrintable(out));
        QVERIFY2(!out.contains(QStringLiteral("없음")), qPrintable(out));
        QCOMPARE(process.exitCode(), 0);
    }
};

QTEST_MAIN(TestChecks)
#include "tst_portavo_checks.moc"
