// The launcher driven as a user would: the start by the flag file, Check1, the installer rows
// and the check they lead to, finish, exit, the dialogue line and its warnings, the hover
// picture.
#include "places/portavo_places.h"
#include "portavo/form1.h"
#include "portavo/form2.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/twips.h"
#include "tests/support/clicks.h"
#include "tests/support/fakes.h"
#include "tests/support/pinnedplaces.h"
#include "tests/support/unwritablefolder.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace suite;
using namespace suite::portavo;
using suite::test::clickAt;
using Launcher = suite::places::Portavo;
using Notice = suite::places::PortavoNotice;

namespace {

// Passed to every Form1 as its third argument; for any rectangle it returns an RGB32 image of that
// rectangle's size filled with one grey, so the picture handed back is the same on every run.
QImage plainScreen(const QRect& pixels)
{
    QImage image(pixels.size(), QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

// Paths relative to the program folder, in the same order as RowPlaces: index i of one belongs to
// index i of the other, so clicking RowPlaces[0] (Label2) is expected to start util/MSAgent.
const QStringList InstallerFiles{"util/MSAgent", "util/AgtX0412", "util/Genie", "util/lhttskok", "util/spchapi"};

// The installer rows' places, in table order.
const QList<QRect> RowPlaces{Launcher::Label2, Launcher::Label4, Launcher::Label5, Launcher::Label6,
                             Launcher::Label7};

}  // namespace

class TestPortavoForm1 : public QObject {
    Q_OBJECT

private:
    // Recreated by init for every test, so each test gets an empty program folder and the previous
    // one is removed with its QTemporaryDir.
    std::unique_ptr<QTemporaryDir> folder_;
    // Also recreated by init, so recorded messages, started programs, quits and queued answers
    // never carry over from one test to the next.
    std::unique_ptr<test::FakeServices> fakes_;

    QString path(const QString& relative) const { return folder_->filePath(relative); }
    // Makes the parent folders first, so a nested path such as "util/MSAgent" can be written into
    // an empty folder; Truncate means a second put replaces the content rather than appending.
    void put(const QString& relative, const QByteArray& bytes = "program")
    {
        QVERIFY(QDir().mkpath(QFileInfo(path(relative)).path()));
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // An installer as the build leaves it: a program that can be started.
    void putProgram(const QString& relative)
    {
        // Same bytes as put, plus the owner's execute bit; rows and the finish are expected to
        // start only files that carry it.
        put(relative);
        QFile file(path(relative));
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }
    // "(missing)" can never be real flag content, so a comparison tells an absent file apart from
    // an empty one.
    QByteArray flag() const
    {
        QFile file(path(QStringLiteral("체크.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    // Construction already reads the flag: with "1" the form hands over to Kairel before start
    // returns.
    std::unique_ptr<Form1> start()
    {
        return std::make_unique<Form1>(fakes_->dialogs, fakes_->programs, plainScreen);
    }
    // The dialogue line is driven by hand: its cycle does not start by itself meanwhile.
    std::unique_ptr<Form1> startByHand()
    {
        // Switched off right after construction, before any event loop runs, so only the ticks the
        // test calls by hand advance the line.
        auto form = start();
        form->Timer1->setEnabled(false);
        return form;
    }
    // Texts only, in the order the boxes were shown; titles, icons and buttons are checked through
    // fakes_->dialogs.messages directly.
    QStringList messages() const
    {
        QStringList out;
        for (const auto& m : fakes_->dialogs.messages)
            out << m.text;
        return out;
    }
    // Runs the dialogue line until its cycle is over and the next may begin.
    static void finishCycle(Form1& form)
    {
        // Timer1 comes back on only when a cycle is over, so the loop runs whichever of the letter
        // timer and the shading timer is on until then; at speed 15 one letter needs 34 shading
        // steps, and the 1000 cap turns a cycle that never ends into a failed check instead of a
        // hang.
        for (int i = 0; i < 1000 && !form.Timer1->isEnabled(); ++i) {
            if (form.순차->isEnabled())
                form.순차Tick();
            if (form.올라가라->isEnabled())
                form.올라가라Tick();
        }
        QVERIFY(form.Timer1->isEnabled());
    }

private slots:
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        // Every path the launcher builds, the flag and the installers alike, is resolved against
        // this folder.
        setProgramFolder(folder_->path());
        fakes_ = std::make_unique<test::FakeServices>();
    }

    void flagOneHandsOverToKairel()
    {
        put(QStringLiteral("체크.txt"), "1\r\n");
        auto form = start();
        QVERIFY(form->handedOver());
        // Kairel is looked for in the program folder itself, and the launcher asks to quit exactly
        // once.
        QCOMPARE(fakes_->programs.started, QStringList{path(QStringLiteral("Kairel"))});
        QCOMPARE(fakes_->programs.quits, 1);
        QVERIFY(!form->isVisible());
        QVERIFY(!form->form2());
        // With the hand-over done, the dialogue line's cycle is never armed.
        QVERIFY(!form->Timer1->isEnabled());
    }

    void otherFlagsShowTheLauncher_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("0") << true << QByteArray("0\r\n");
        QTest::newRow("missing") << false << QByteArray();
        QTest::newRow("empty") << true << QByteArray();
        // Bytes that are not a number count as not installed, like 0, a missing file or an empty
        // one.
        QTest::newRow("garbage") << true << QByteArray("\x01\xfe설치됨\r\n");
    }

    void otherFlagsShowTheLauncher()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, bytes);
        if (exists)
            put(QStringLiteral("체크.txt"), bytes);
        auto form = start();
        QVERIFY(!form->handedOver());
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(form->form2() && form->form2()->isVisible());
        QCOMPARE(form->size(), twipsRect(Launcher::Window).size());
        QVERIFY(fakes_->programs.started.isEmpty());
        QCOMPARE(fakes_->programs.quits, 0);
        QVERIFY(!form->Check1->isChecked());
        // Starting only reads the flag; an absent file is not created and an unreadable one is not
        // rewritten.
        QCOMPARE(flag(), exists ? bytes : QByteArray("(missing)"));  // reading changes nothing
        // The notice window closes from its close area; the launcher stays.
        clickAt(form->form2(), Notice::Image1);
        // The notice may go away only after the click has been handled, so the check polls.
        QTRY_VERIFY(!form->form2());
        QVERIFY(form->isVisible());
    }

    void check1WritesTheFlag()
    {
        auto form = start();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Each click writes at once, "1" CR LF when checked and "0" CR LF when cleared, and
        // installedFlag follows the file.
        test::click(form->Check1);
        QCOMPARE(flag(), QByteArray("1\r\n"));
        QCOMPARE(form->installedFlag(), qint16(1));
        test::click(form->Check1);
        QCOMPARE(flag(), QByteArray("0\r\n"));
        QCOMPARE(form->installedFlag(), qint16(0));
    }

    // Installers 2 to 5 started, here in the middle of a cycle: the first letter of the next
    // cycle checks Check1, and the next start goes straight to Kairel.
    void installersTwoToFiveCheckAtTheNextFirstLetter_data()
    {
        // Indexes into InstallerFiles and RowPlaces; only sets that contain every index from 1 to
        // 4 lead to a check, whether or not row 0 was clicked.
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<bool>("checked");
        QTest::newRow("2 to 5") << QList<int>{1, 2, 3, 4} << true;
        QTest::newRow("all five") << QList<int>{0, 1, 2, 3, 4} << true;
        QTest::newRow("1 to 4") << QList<int>{0, 1, 2, 3} << false;
        QTest::newRow("2 to 5 but 3") << QList<int>{1, 3, 4} << false;
    }

    void installersTwoToFiveCheckAtTheNextFirstLetter()
    {
        QFETCH(QList<int>, rows);
        QFETCH(bool, checked);
        for (const QString& file : InstallerFiles)
            putProgram(file);
        auto form = startByHand();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Starts a cycle: Timer1 turns itself off until the cycle ends.
        form->Timer1Tick();
        // The clicks below therefore come after this cycle's first letter, so it is the next
        // cycle's first letter that sees them.
        form->순차Tick();  // the first letter of this cycle

        QStringList expected;
        for (int row : rows) {
            clickAt(form.get(), RowPlaces[row]);
            expected << path(InstallerFiles[row]);
        }
        QCOMPARE(fakes_->programs.started, expected);
        // A later letter of the same cycle does not check the box, even though all the rows have
        // now been started.
        form->순차Tick();  // the second letter: no check yet
        QVERIFY(!form->Check1->isChecked());
        finishCycle(*form);
        QVERIFY(!form->Check1->isChecked());

        form->Timer1Tick();
        form->순차Tick();
        QCOMPARE(form->Check1->isChecked(), checked);
        // When the box stays clear nothing is written at all, so the file is still absent rather
        // than "0".
        QCOMPARE(flag(), checked ? QByteArray("1\r\n") : QByteArray("(missing)"));
        QCOMPARE(fakes_->programs.quits, 0);  // the launcher stays open

        fakes_->programs.started.clear();
        // A fresh launcher reads the flag the checked box wrote and hands over only when it says
        // installed.
        auto next = start();
        QCOMPARE(next->handedOver(), checked);
    }

    // Finish with Check2 and No: the five installer files are gone, nothing else is, and the
    // launcher stays open.
    void finishWithCheck2AndNo()
    {
        for (const QString& file : InstallerFiles)
            put(file);
        put(QStringLiteral("util/readme.txt"));
        put(QStringLiteral("Kairel"));
        QTemporaryDir outside;
        // A copy outside the program folder, to show the deletion touches only the names under
        // util and not files with the same contents elsewhere.
        QFile::copy(path(InstallerFiles[0]), outside.filePath(QStringLiteral("MSAgent")));
        put(QStringLiteral("체크.txt"), "0\r\n");
        auto form = start();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        test::click(form->Check2);
        fakes_->dialogs.answers = {Dialogs::Answer::No};
        // Check2 is set and the question is answered No: the installers are deleted, but nothing
        // is handed over and the flag keeps "0".
        clickAt(form.get(), Launcher::Image2);

        QCOMPARE(messages(), QStringList{"설치는 모두 하셨습니까?"});
        QCOMPARE(fakes_->dialogs.messages[0].title, QStringLiteral("설치"));
        QCOMPARE(fakes_->dialogs.messages[0].buttons, Dialogs::Buttons::YesNo);
        for (const QString& file : InstallerFiles)
            QVERIFY2(!QFileInfo::exists(path(file)), qPrintable(file));
        QVERIFY(QFileInfo::exists(path(QStringLiteral("util/readme.txt"))));
        QVERIFY(QFileInfo::exists(path(QStringLiteral("Kairel"))));
        QVERIFY(QFileInfo::exists(outside.filePath(QStringLiteral("MSAgent"))));
        QVERIFY(form->isVisible());
        QVERIFY(form->form2());
        QVERIFY(fakes_->programs.started.isEmpty());
        QCOMPARE(fakes_->programs.quits, 0);
        QCOMPARE(flag(), QByteArray("0\r\n"));

        // Files already gone are skipped the next time.
        fakes_->dialogs.answers = {Dialogs::Answer::No};
        clickAt(form.get(), Launcher::Image2);
        QCOMPARE(messages().size(), 2);
    }

    // The installers deleted by finish with Check2 and No: every row says in Korean that its
    // program is gone, every time, and starts nothing; rows whose program is there still start it.
    void rowsOfDeletedCheckersSaySo()
    {
        for (const QString& file : InstallerFiles)
            putProgram(file);
        auto form = start();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        clickAt(form.get(), RowPlaces[0]);
        QCOMPARE(fakes_->programs.started, QStringList{path(InstallerFiles[0])});
        QVERIFY(fakes_->dialogs.messages.empty());

        test::click(form->Check2);
        fakes_->dialogs.answers = {Dialogs::Answer::No};
        clickAt(form.get(), Launcher::Image2);
        // Only row 2's file exists again, so from here on it is the only row that starts anything.
        putProgram(InstallerFiles[2]);  // one brought back by hand
        fakes_->programs.started.clear();
        fakes_->dialogs.messages.clear();
        // Two rounds over all five rows, to show the warning is given every time and not only on
        // the first click.
        for (int round = 0; round < 2; ++round)
            for (int row = 0; row < InstallerFiles.size(); ++row)
                clickAt(form.get(), RowPlaces[row]);

        // Row 2 started once per round; the other four rows started nothing.
        QCOMPARE(fakes_->programs.started, QStringList(2, path(InstallerFiles[2])));
        // Four rows without a program, times two rounds, gives eight warnings.
        QCOMPARE(int(fakes_->dialogs.messages.size()), 8);
        for (const auto& shown : fakes_->dialogs.messages) {
            QVERIFY2(shown.text.contains(QStringLiteral("더 이상 없습니다")), qPrintable(shown.text));
            QCOMPARE(shown.icon, Dialogs::Icon::Warning);
        }
        // Boxes come in row order; in the first round rows 0, 1, 3 and 4 warn, so box 0 is row 0
        // (MSAgent) and box 3 is row 4 (spchapi).
        QVERIFY(fakes_->dialogs.messages[0].text.contains(QStringLiteral("MSAgent")));
        QVERIFY(fakes_->dialogs.messages[3].text.contains(QStringLiteral("spchapi")));
        QVERIFY(form->isVisible());
        QCOMPARE(fakes_->programs.quits, 0);
    }

    // "설치 마침" and Yes where the flag file can't be written: the user is told why, and
    // Kairel starts all the same.
    void finishTellsAFailedRecord_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder takes the name") << "folder" << "같은 이름의 폴더";
        // Program folder and data home both closed, so neither the shipped file nor the user's
        // copy can be written.
        QTest::newRow("read-only folder, unwritable home") << "read-only" << "만들 수도 없습니다";
    }

    void finishTellsAFailedRecord()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, reason);
        // Kairel has to be startable, since the finish is expected to hand over even after the
        // record fails.
        putProgram(QStringLiteral("Kairel"));
        std::unique_ptr<testing::UnwritableFolder> program, home;
        QTemporaryDir data;
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", dataHome); });
        if (blocker == QLatin1String("folder")) {
            // A folder under the flag's own name makes the write fail without any permission
            // change.
            QVERIFY(QDir().mkpath(path(QStringLiteral("체크.txt"))));
        } else {
            qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
            // Both folders are closed, so the fallback to the user's data folder fails as well.
            program = std::make_unique<testing::UnwritableFolder>(folder_->path());
            home = std::make_unique<testing::UnwritableFolder>(data.path());
            if (!program->whyNot().isEmpty() || !home->whyNot().isEmpty())
                QFAIL(qPrintable(QStringLiteral("no unwritable folder to test with: ") + program->whyNot()
                                 + home->whyNot()));
        }
        auto form = start();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // No answer is queued here; the test expects the finish to go on as it does after Yes.
        clickAt(form.get(), Launcher::Image2);

        // First the question, then one warning with only an OK button that names the cause; the
        // hand-over follows regardless.
        QCOMPARE(messages().size(), 2);
        QCOMPARE(messages()[0], QStringLiteral("설치는 모두 하셨습니까?"));
        const auto& told = fakes_->dialogs.messages[1];
        QVERIFY2(told.text.startsWith(QStringLiteral("설치를 마쳤는지를 기록하지 못했습니다")), qPrintable(told.text));
        QVERIFY2(told.text.contains(reason), qPrintable(told.text));
        QCOMPARE(told.icon, Dialogs::Icon::Warning);
        QCOMPARE(told.buttons, Dialogs::Buttons::Ok);
        QCOMPARE(fakes_->programs.started, QStringList{path(QStringLiteral("Kairel"))});
        QCOMPARE(fakes_->programs.quits, 1);
    }

    // Names that lead out of the program folder: a linked util folder is left alone, and a
    // linked installer loses the link, never what it points to.
    void deletingStaysInTheProgramFolder()
    {
        QTemporaryDir outside;
        for (const char* name : {"MSAgent", "AgtX0412", "Genie", "lhttskok", "spchapi"}) {
            QFile file(outside.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The whole util folder is a link pointing outside, and deleting the installer names must
        // not reach through it.
        QVERIFY(QFile::link(outside.path(), path(QStringLiteral("util"))));
        Installers::deleteFiles();
        for (const char* name : {"MSAgent", "AgtX0412", "Genie", "lhttskok", "spchapi"})
            QVERIFY2(QFileInfo::exists(outside.filePath(name)), qPrintable(name));

        // Removes only the link itself; util then becomes a real folder holding one link named
        // like an installer.
        QVERIFY(QFile::remove(path(QStringLiteral("util"))));
        QVERIFY(QDir().mkpath(path(QStringLiteral("util"))));
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("Genie")), path(QStringLiteral("util/Genie"))));
        Installers::deleteFiles();
        // The link is removed, or at least is no longer a link, while its target outside survives.
        QVERIFY(!QFileInfo(path(QStringLiteral("util/Genie"))).isSymLink());
        QVERIFY(QFileInfo::exists(outside.filePath(QStringLiteral("Genie"))));
    }

    void finishWithYesHandsOver()
    {
        for (const QString& file : InstallerFiles)
            put(file);
        auto form = start();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Check2 stays clear and no answer is queued; the finish checks Check1, writes "1" and
        // hands over to Kairel.
        clickAt(form.get(), Launcher::Image2);
        QVERIFY(form->Check1->isChecked());
        QCOMPARE(flag(), QByteArray("1\r\n"));
        QCOMPARE(fakes_->programs.started, QStringList{path(QStringLiteral("Kairel"))});
        QCOMPARE(fakes_->programs.quits, 1);
        QVERIFY(!form->form2());
        for (const QString& file : InstallerFiles)
            QVERIFY(QFileInfo::exists(path(file)));  // Check2 clear: the installers stay
    }

    void exitAsks_data()
    {
        QTest::addColumn<bool>("fromWindowManager");
        QTest::addColumn<int>("answer");
        QTest::newRow("exit, No") << false << int(Dialogs::Answer::No);
        QTest::newRow("exit, Yes") << false << int(Dialogs::Answer::Yes);
        QTest::newRow("closed, No") << true << int(Dialogs::Answer::No);
        QTest::newRow("closed, Yes") << true << int(Dialogs::Answer::Yes);
    }

    void exitAsks()
    {
        QFETCH(bool, fromWindowManager);
        QFETCH(int, answer);
        auto form = start();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // One answer queued for the single question; closing through the window manager must ask
        // the same way as the exit picture.
        fakes_->dialogs.answers = {Dialogs::Answer(answer)};
        if (fromWindowManager)
            form->close();
        else
            clickAt(form.get(), Launcher::Image3);
        QCOMPARE(messages(), QStringList{"종료하시겠습니까?"});
        QCOMPARE(fakes_->dialogs.messages[0].title, QStringLiteral("종료"));
        QCOMPARE(fakes_->dialogs.messages[0].icon, Dialogs::Icon::Error);
        // Yes asks to quit once, No does not; the quit is only counted, so the window stays
        // visible either way.
        QCOMPARE(fakes_->programs.quits, answer == int(Dialogs::Answer::Yes) ? 1 : 0);
        QVERIFY(fakes_->programs.started.isEmpty());
        QVERIFY(form->isVisible());
        // Leaving never writes the flag.
        QCOMPARE(flag(), QByteArray("(missing)"));
    }

    // The letters run below the window's edge, one after the other, and shade as the boxes
    // say; when the cycle is over they go and the boxes open again.
    void dialogueLineBelowTheEdge()
    {
        auto form = startByHand();
        // The cycle's start disables Timer1 and Text1 until the cycle is over.
        form->Timer1Tick();
        QVERIFY(!form->Timer1->isEnabled());
        QVERIFY(!form->Text1->isEnabled());
        form->순차Tick();
        form->순차Tick();
        // Two letters plus the template at index 0, which the letters are laid out from.
        QCOMPARE(form->Label1.size(), size_t(3));
        QCOMPARE(form->Label1[1]->text(), QStringLiteral("프"));
        QCOMPARE(form->Label1[2]->text(), QStringLiteral("로"));
        // Each letter is placed right after the one before, starting from the template's right
        // edge.
        QCOMPARE(form->Label1[2]->x(), form->Label1[1]->x() + form->Label1[1]->width());
        QCOMPARE(form->Label1[1]->x(), form->Label1[0]->x() + form->Label1[0]->width());
        // The letters sit at or below the window's bottom edge.
        QVERIFY(form->Label1[2]->y() >= form->height());
        // Seventeen shading steps at speed 15 reach 17 × 15 = 255, the first white.
        for (int i = 0; i < 17; ++i)
            form->올라가라Tick();
        QCOMPARE(form->Label1[1]->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        finishCycle(*form);
        // At the end of the cycle the letters are removed and only the template is left, with the
        // three boxes usable again.
        QCOMPARE(form->Label1.size(), size_t(1));
        QVERIFY(form->Text1->isEnabled() && form->Text2->isEnabled() && form->Text3->isEnabled());
    }

    void warnings_data()
    {
        QTest::addColumn<QString>("speed1");
        QTest::addColumn<QString>("speed2");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("cycleStarts");
        // Only an empty second speed keeps the cycle from starting; an empty first speed warns but
        // the cycle still begins.
        QTest::newRow("speed 1 empty") << "" << "15" << QStringList{"속도 1의 값을 넣어주세요."} << true;
        QTest::newRow("speed 2 empty") << "15" << "" << QStringList{"속도 2의 값을 넣어주세요."} << false;
        QTest::newRow("both empty") << "" << ""
                                    << QStringList{"속도 1의 값을 넣어주세요.", "속도 2의 값을 넣어주세요."} << false;
        QTest::newRow("both filled") << "15" << "15" << QStringList{} << true;
    }

    // A box at each tick, and ticks that come while one is open (the timer keeps running)
    // wait for it to close instead of stacking boxes.
    void warnings()
    {
        QFETCH(QString, speed1);
        QFETCH(QString, speed2);
        QFETCH(QStringList, boxes);
        QFETCH(bool, cycleStarts);
        auto form = start();  // nothing here lets its timers run
        form->Text2->setText(speed1);
        form->Text3->setText(speed2);
        // Each box runs another tick while it is open; the tick is expected to see the open box
        // and show nothing, so the count stays exactly the expected boxes.
        fakes_->dialogs.whileOpen = [&] { form->Timer1Tick(); };
        form->Timer1Tick();
        QCOMPARE(messages(), boxes);
        for (const auto& m : fakes_->dialogs.messages) {
            QCOMPARE(m.title, QStringLiteral("에러"));
            QCOMPARE(m.icon, Dialogs::Icon::Warning);
        }
        QCOMPARE(form->순차->isEnabled(), cycleStarts);
        // When the cycle cannot start, Timer1 stays on and the boxes stay usable, so the warnings
        // repeat at each tick.
        QCOMPARE(form->Timer1->isEnabled(), !cycleStarts);
        QCOMPARE(form->Text1->isEnabled(), !cycleStarts);
        if (!cycleStarts) {
            form->Timer1Tick();  // the next tick warns again
            QCOMPARE(messages(), boxes + boxes);
        }
    }

    // The one place the layouts of the launcher and its notice are held to the system's own
    // numbers, in twips; everything else reads them by name.
    void controlsStandWhereTheSystemPutsThem()
    {
        auto form = start();
        QVERIFY(form->form2());
        // Expected geometries are given in twips as x, y, width, height; misplaced returns a text
        // naming each control that differs, or an empty one when all match.
        const QString wrong = test::misplaced({
            {"Image1", form->Image1, {0, 0, 7500, 8850}},
            {"Image4", form->Image4, {45, 4500, 4260, 4350}},
            {"Image2", form->Image2, {3720, 360, 3000, 750}},
            {"Image3", form->Image3, {4320, 1200, 3000, 750}},
            {"Label2", form->Label2, {360, 5290, 3855, 255}},
            {"Label4", form->Label4, {360, 5800, 3855, 255}},
            {"Label5", form->Label5, {360, 6300, 3855, 255}},
            {"Label6", form->Label6, {240, 7080, 3735, 255}},
            {"Label7", form->Label7, {360, 7600, 3615, 255}},
            {"Line1", form->Line1, {840, 8160, 5400, 15}},
            {"Check2", form->Check2, {3820, 8280, 187, 187}},
            {"Check1", form->Check1, {3820, 8520, 187, 187}},
            {"Text1", form->Text1, {1440, 8880, 2535, 270}},
            {"Text2", form->Text2, {4800, 8880, 375, 230}},
            {"Text3", form->Text3, {6000, 9000, 375, 230}},
            {"Label1(0)", form->Label1.front(), {720, 9000, 375, 255}},
            {"notice Image1", form->form2()->Image1, {2640, 3720, 1575, 495}},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Only the position is held for Label3, since its size follows its text.
        QCOMPARE(form->Label3->pos(), QPoint(px(3960), px(7800)));  // as large as its text
        QCOMPARE(form->size(), QSize(px(7515), px(8865)));
        QCOMPARE(form->form2()->size(), QSize(px(3960), px(4710)));
    }

    // Back and forth within one row loads its picture once; the background brings back its own.
    void hoverPictureOncePerEntry()
    {
        auto form = start();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QRect row = twipsRect(Launcher::Label2);
        QTest::mouseMove(form->windowHandle(), row.center());
        // Paths are compared as the launcher writes them, with backslashes, whatever the platform.
        QTRY_COMPARE(form->Image4->loadedPath(), QStringLiteral("\\image\\a1.bmp"));
        QVERIFY(!form->Image4->pixmap().isNull());
        // The pixmap is cleared by hand; any load on the moves that follow would fill it again.
        form->Image4->setPixmap(QPixmap());  // a picture loaded again would show here
        for (int x : {row.left() + 2, row.right() - 2, row.center().x()})
            QTest::mouseMove(form->windowHandle(), QPoint(x, row.center().y()));
        // The moves all stay within the row; the short wait lets any queued load or timer show
        // before the pixmap is checked.
        QTest::qWait(50);
        QVERIFY(form->Image4->pixmap().isNull());
        QVERIFY(!form->Timer2->isEnabled());

        QTest::mouseMove(form->windowHandle(), twipsRect(Launcher::Label5).center());
        QTRY_COMPARE(form->Image4->loadedPath(), QStringLiteral("\\image\\a3.bmp"));
        // A point outside every row brings back the background picture.
        QTest::mouseMove(form->windowHandle(), QPoint(px(6000), px(7000)));  // bare background
        QTRY_COMPARE(form->Image4->loadedPath(), QStringLiteral("\\image\\2.bmp"));
    }
};

// QTEST_MAIN rather than the GUI-less form, since these tests build widgets and show windows.
QTEST_MAIN(TestPortavoForm1)
#include "tst_portavo_form1.moc"
