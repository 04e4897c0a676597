// What the screens hand to the typing records when a unit ends: a sentence judged, a page left, a
// test run timed out, a key pressed at a target, a game over. The main menu is given a real
// writer on a temporary file; the rows are read back from it.
#include "places/acidrain_places.h"
#include "places/menu_places.h"
#include "places/race_places.h"
#include "places/war_places.h"
#include "shared/core/screenwindow.h"
#include "tavomi/acidrain/form1.h"
#include "tavomi/drills/form3.h"
#include "tavomi/drills/form4.h"
#include "tavomi/drills/form5.h"
#include "tavomi/drills/form6.h"
#include "tavomi/drills/passages.h"
#include "tavomi/race/form9.h"
#include "tavomi/records/recordstore.h"
#include "tavomi/records/recordwriter.h"
#include "tavomi/war/form7.h"
#include "tavomi/wordcatch/form8.h"
#include "tests/drilltest.h"

#include <QTemporaryDir>

#include <QtTest>

using namespace suite;
using namespace suite::tavomi;

class TestRecordedUnits : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<test::FakeServices> fakes;
    std::unique_ptr<RecordWriter> writer;
    std::unique_ptr<mumain> menu;
    const QDateTime stamp{QDate(2026, 3, 4), QTime(9, 15)};

    QString path() const { return dir.filePath(QStringLiteral("records.sqlite")); }

    std::vector<PracticeRecord> stored()
    {
        writer->flush();
        RecordStore store;
        if (store.open(path(), true) != RecordStore::Opened::Ready)
            return {};
        return store.records(std::nullopt, {}, true);
    }

    template <class Form>
    Form* open(Screen screen)
    {
        auto* form = qobject_cast<Form*>(menu->openScreen(screen));
        return form && QTest::qWaitForWindowExposed(form) ? form : nullptr;
    }

    // The records windows shown; by class name: the window's library has its own copy of the class.
    static int recordsWindows()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->inherits("suite::tavomi::RecordsWindow") && w->isVisible() ? 1 : 0;
        return n;
    }

    static int errorsOf(const PracticeRecord& r, const KeyStroke& key)
    {
        for (const KeyCount& k : r.keys)
            if (k.stroke == key)
                return k.errors;
        return -1;
    }

private slots:
    void init()
    {
        setProgramFolder(qEnvironmentVariable("SUITE_DIR"));
        QFile::remove(path());
        fakes = std::make_unique<test::FakeServices>();
        writer = std::make_unique<RecordWriter>(path(), [this] { return stamp; }, RecordWriter::Opening::WhenNeeded);
        menu = std::make_unique<mumain>(fakes->services, createScreen, QSize(1024, 768), writer.get());
        menu->showMenu();
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        QVERIFY(!QFile::exists(path()));  // the menu at rest leaves the records alone
    }
    void cleanup()
    {
        menu.reset();
        writer.reset();
        fakes.reset();
        for (const QString& f : {path(), path() + "-wal", path() + "-shm"})
            QFile::remove(f);
    }

    // The first mode opened asks for the records: the file is made while the mode is in use, before
    // its first unit.
    void theFileOpensWithTheFirstMode()
    {
        QVERIFY(open<QWidget>(Screen::Form6));
        QTRY_VERIFY(QFile::exists(path()));
        QVERIFY(stored().empty());
    }

    // Each line judged is a unit: its speed as the drill shows it, how right it was against the
    // sentence, the sentence's characters and the seconds counted.
    void sentences_data()
    {
        QTest::addColumn<bool>("slip");
        QTest::newRow("typed right") << false;
        QTest::newRow("one character wrong") << true;
    }
    void sentences()
    {
        QFETCH(bool, slip);
        auto* form = open<Form3>(Screen::Form3);
        QVERIFY(form);
        form->Label16Click();
        const QString sentence = form->Label6->text();
        QVERIFY(sentence.size() > 3);
        QString typed = sentence;
        if (slip)
            typed[1] = typed[1] == u'가' ? u'나' : u'가';
        test::typeKorean(form->Text1, typed);
        for (int s = 0; s < 5; ++s)
            form->Timer3Tick();
        QTest::keyClick(form->Text1, Qt::Key_Return);

        const std::vector<PracticeRecord> rows = stored();
        QCOMPARE(rows.size(), size_t(1));
        const PracticeRecord& r = rows[0];
        QCOMPARE(r.practice, Practice::Sentence);
        QCOMPARE(r.at, stamp);
        QCOMPARE(r.passage, sentence);
        QCOMPARE(r.speed, form->Label10->text().toInt());
        QCOMPARE(r.characters, int(sentence.size()));
        QCOMPARE(r.seconds, 5.0);
        QCOMPARE(r.accuracy, slip ? double(sentence.size() - 1) / sentence.size() : 1.0);
        QCOMPARE(r.keys.empty(), !slip);  // only the keys missed come back with a unit
    }

    // A page left by Enter on its last line: the four lines against what their boxes hold.
    void page()
    {
        menu->passages.passageText = tavomi::passage(1);
        auto* form = open<Form4>(Screen::Form4);
        QVERIFY(form);
        form->fillPage();
        form->Label1Click();
        const QString first = form->lb[0]->text();
        int pageLength = 0;
        for (const QLabel* line : form->lb)
            pageLength += int(line->text().size());
        test::typeKorean(form->Text1[0], first);
        for (HangulTextBox* box : form->Text1)
            QTest::keyClick(box, Qt::Key_Return);
        const std::vector<PracticeRecord> rows = stored();
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].practice, Practice::Page);
        QCOMPARE(rows[0].characters, pageLength);
        QCOMPARE(rows[0].accuracy, double(first.size()) / pageLength);
        QVERIFY(tavomi::passage(1).startsWith(rows[0].passage.chopped(1)));
    }

    // A test run ends with its time: what was typed of the page it ran out on counts as far as
    // the typing reached.
    void testRun()
    {
        menu->passages.passageText = tavomi::passage(2);
        auto* form = open<Form5>(Screen::Form5);
        QVERIFY(form);
        form->fillPage();
        form->Text2->setText(QStringLiteral("3"));
        form->Label1Click();
        const QString first = form->lb[0]->text();
        test::typeKorean(form->Text1[0], first);
        for (int s = 0; s < 3; ++s)
            form->Timer2Tick();
        const std::vector<PracticeRecord> rows = stored();
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].practice, Practice::Test);
        QCOMPARE(rows[0].characters, int(first.size()));
        QCOMPARE(rows[0].accuracy, 1.0);
        QCOMPARE(rows[0].seconds, 3.0);
        QCOMPARE(rows[0].speed, int(first.size()) * 60 / 3);
    }

    // Every key pressed at a target: the target, the key, whether it hit.
    void keyTargets()
    {
        auto* form = open<Form6>(Screen::Form6);
        QVERIFY(form);
        QTest::keyClick(form->Text1, Qt::Key_R);  // before "GO click": no practice yet
        form->Label8Click();
        QCOMPARE(form->target().text, u"ㄱ"_qs);  // the draw the doubles give: the first target
        QTest::keyClick(form->Text1, Qt::Key_T);
        QTest::keyClick(form->Text1, Qt::Key_Shift);
        QTest::keyClick(form->Text1, Qt::Key_R);
        const std::vector<PracticeRecord> rows = stored();
        QCOMPARE(rows.size(), size_t(2));
        QCOMPARE(rows[0].asked, u"ㄱ"_qs);
        QCOMPARE(rows[0].pressed, u"T"_qs);
        QCOMPARE(rows[0].accuracy, 0.0);
        QCOMPARE(errorsOf(rows[0], {"r", false}), 1);
        QCOMPARE(rows[1].pressed, u"R"_qs);
        QCOMPARE(rows[1].accuracy, 1.0);
        QCOMPARE(rows[1].practice, Practice::Key);
    }

    // "약한 자판" draws toward the keys missed most; off, the draw is the drill's own.
    void weakKeyDraw_data()
    {
        QTest::addColumn<bool>("weak");
        QTest::addColumn<QString>("target");
        // r = 0.4: among 26 evenly it is the 11th (ㅌ); weighted, ㄱ (missed 10 times in 11) holds
        // 0.96 of 2.21 and takes it.
        QTest::newRow("off") << false << u"ㅌ"_qs;
        QTest::newRow("on") << true << u"ㄱ"_qs;
    }
    void weakKeyDraw()
    {
        QFETCH(bool, weak);
        QFETCH(QString, target);
        PracticeRecord missed;
        missed.practice = Practice::Key;
        missed.keys = {{{"r", false}, 10, 10}, {{"s", false}, 10, 0}};
        writer->record(missed);
        auto* form = open<Form6>(Screen::Form6);
        QVERIFY(form);
        form->Check1->setChecked(weak);
        form->Label8Click();
        fakes->random.values = {0.4};
        QTest::keyClick(form->Text1, Qt::Key_R);  // a hit draws the next target
        QCOMPARE(form->target().text, target);
    }

    void weakKeyWeights()
    {
        const std::vector<double> w =
            Form6::weakKeyWeights(koreanTargets(), {{{"r", false}, 4, 1}, {{"r", true}, 4, 4}, {{"a", false}, 2, 0}});
        QCOMPARE(w[0], 0.05 + 0.25);  // ㄱ: its unshifted key's misses only
        QCOMPARE(w[4], 0.05);         // ㅁ: never missed
        QCOMPARE(w[1], 0.05);         // ㄴ: never asked
    }

    // Word Catch's time runs out: the count and the limit.
    void wordCatch()
    {
        auto* form = open<Form8>(Screen::Form8);
        QVERIFY(form);
        form->Text2->setText(QStringLiteral("2"));
        form->Label8Click();
        for (int tick = 0; tick < 4 && fakes->dialogs.messages.empty(); ++tick)
            form->Timer33Tick();
        QVERIFY(!fakes->dialogs.messages.empty());
        const std::vector<PracticeRecord> rows = stored();
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].practice, Practice::WordCatch);
        QCOMPARE(rows[0].score, 0);
        QCOMPARE(rows[0].timeLimit, 2.0);
    }

    // The rain lands until the game is over: the language, the level shown and the hits.
    void acidRainOver()
    {
        test::clickAt(menu.get(), places::Mumain::Label6);  // "산성비"
        auto* form = qobject_cast<Form1*>(menu->openedScreen(Screen::Form1));
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->Timer1->setInterval(0);  // the test ticks the rain itself
        test::clickAt(form, places::Acidrain::Label13);  // GO
        for (int tick = 0; tick < 5000 && fakes->dialogs.messages.empty(); ++tick) {
            // Every word falls as far as a tick lets it; a landed one brings a word from the list.
            fakes->random.values = std::deque<double>(20, 14.5 / 15);
            form->Timer1Tick();
        }
        QCOMPARE(fakes->dialogs.messages.size(), size_t(1));
        QCOMPARE(fakes->dialogs.messages[0].text, u"Game over"_qs);
        const std::vector<PracticeRecord> rows = stored();
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].practice, Practice::AcidRain);
        QCOMPARE(rows[0].language, u"한글"_qs);
        QCOMPARE(rows[0].level, form->Label10->text());
        QCOMPARE(rows[0].score, 0);
    }

    // The war lost: its outcome and the damage done, the number its last box quotes.
    void warLost()
    {
        fakes->random.values = {0.5 / 200};  // the first word
        test::clickAt(menu.get(), places::Mumain::Label7);  // "전쟁"
        auto* form = qobject_cast<Form7*>(menu->openedScreen(Screen::Form7));
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        for (int n = 1; n <= 17; ++n)
            form->Timer[static_cast<size_t>(n)]->setInterval(0);  // the test ticks them itself
        test::clickAt(form, places::Form7::Label14);  // GO
        // Reinforcements of 89 characters push the line to the player's end.
        form->Text1->setText(QString(89, u'x'));
        fakes->random.values = {0.5 / 2, 0.5 / 200};
        QTest::keyClick(form->Text1, Qt::Key_Return);
        form->enemyTick(0);
        form->enemyTick(0);
        form->Timer1Tick();
        QCOMPARE(fakes->dialogs.messages.size(), size_t(2));
        const QRegularExpressionMatch quoted =
            QRegularExpression(u"적군에게 (-?\\d+) 만큼"_qs).match(fakes->dialogs.messages[1].text);
        QVERIFY(quoted.hasMatch());
        const std::vector<PracticeRecord> rows = stored();
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].practice, Practice::War);
        QCOMPARE(rows[0].outcome, u"패배"_qs);
        QCOMPARE(rows[0].score, quoted.captured(1).toInt());
    }

    // The player's runner crosses the line: the difficulty, its place and its time.
    void raceFinished()
    {
        test::clickAt(menu.get(), places::Mumain::Label9);  // "달리기"
        auto* form = qobject_cast<Form9*>(menu->openedScreen(Screen::Form9));
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        for (FormTimer* t : {form->Timer1, form->Timer2, form->Timer3, form->Timer4, form->Timer5, form->Timer6,
                             form->Timer7, form->Timer8, form->Timer9, form->Timer11, form->Timer12})
            t->setInterval(0);  // the test ticks them itself
        test::clickAt(form, places::Form9::Label17);  // GO
        for (int s = 0; s < 12; ++s)
            form->Timer9Tick();
        // Right words, each throwing the runner as far as a draw can, until it is over the line.
        for (int word = 0; word < 200 && form->round().runner(RaceRound::Player).left < RaceRound::FinishLine; ++word) {
            fakes->random.values = {0.5 / 200, 199.5 / 200};
            test::typeKorean(form->Text1, form->Label1->text());
            QTest::keyClick(form->Text1, Qt::Key_Return);
        }
        QVERIFY(form->round().runner(RaceRound::Player).left >= RaceRound::FinishLine);
        form->Timer6Tick();
        const std::vector<PracticeRecord> rows = stored();
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].practice, Practice::Race);
        QCOMPARE(rows[0].place, 1);
        QCOMPARE(rows[0].difficulty, u"중급자"_qs);  // the middle one, chosen at load
        QCOMPARE(rows[0].seconds, 12.0);
    }

    // "기록" on the menu, and "기록 보기" in the character's menu, open the one records window.
    void recordsWindowOpens_data()
    {
        QTest::addColumn<bool>("fromCharacter");
        QTest::newRow("menu entry") << false;
        QTest::newRow("character's menu") << true;
    }
    void recordsWindowOpens()
    {
        QFETCH(bool, fromCharacter);
        QCOMPARE(recordsWindows(), 0);
        for (int twice = 0; twice < 2; ++twice) {
            if (fromCharacter)
                menu->form2()->murecords->trigger();
            else
                test::clickAt(menu.get(), places::Mumain::Label15);
        }
        QTRY_COMPARE(recordsWindows(), 1);
        QVERIFY(fakes->dialogs.messages.empty());
        // Over the menu, where the user looks, not in a corner of the screen.
        const QPoint offCentre = menu->recordsWindow()->geometry().center() - menu->geometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 4 || !menu->screen()->availableGeometry().contains(
                                                        menu->recordsWindow()->geometry()),
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    }

    void centredOverAnotherWindow_data()
    {
        QTest::addColumn<QRect>("over");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QRect>("placed");
        const QRect screen(0, 0, 1280, 1000);
        const QSize records(900, 640);
        QTest::newRow("room all round") << QRect(290, 310, 700, 400) << records << screen << QRect(190, 190, 900, 640);
        QTest::newRow("menu near the top") << QRect(290, 0, 700, 400) << records << screen << QRect(190, 0, 900, 640);
        QTest::newRow("menu at the right edge") << QRect(1000, 300, 280, 200) << records << screen
                                                << QRect(380, 80, 900, 640);
        QTest::newRow("larger than the room") << QRect(290, 310, 700, 400) << QSize(1400, 1100) << screen
                                              << QRect(0, 0, 1400, 1100);
        QTest::newRow("a screen to the left") << QRect(-1000, 300, 700, 400) << QSize(600, 300)
                                              << QRect(-1280, 0, 1280, 1000) << QRect(-949, 350, 600, 300);
        QTest::newRow("no room known") << QRect(10, 10, 100, 100) << QSize(300, 300) << QRect()
                                       << QRect(-90, -90, 300, 300);
    }
    void centredOverAnotherWindow()
    {
        QFETCH(QRect, over);
        QFETCH(QSize, size);
        QFETCH(QRect, room);
        QFETCH(QRect, placed);
        QCOMPARE(suite::centredOver(over, size, room), placed);
    }

    // The window comes from a library of its own in the program folder: without it, the user is
    // told so, and nothing else changes.
    void recordsWindowWithoutItsLibrary()
    {
        QTemporaryDir bare;
        setProgramFolder(bare.path());
        test::clickAt(menu.get(), places::Mumain::Label15);
        setProgramFolder(qEnvironmentVariable("SUITE_DIR"));
        QCOMPARE(recordsWindows(), 0);
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        QVERIFY(fakes->dialogs.messages[0].text.contains(u"타자 기록 창을 열 수 없습니다"_qs));
        QVERIFY(!menu->recordsWindow());
        test::clickAt(menu.get(), places::Mumain::Label15);  // with it, the window opens
        QTRY_COMPARE(recordsWindows(), 1);
    }
};

QTEST_MAIN(TestRecordedUnits)
#include "tst_recordedunits.moc"
