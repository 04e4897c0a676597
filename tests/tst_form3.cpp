// The short-sentence drill driven as a user would: the menu entry, "GO click", keys typed in
// Hangul mode, Enter; the seconds counter is ticked by hand. The program folder is a temporary
// one with a sentence list of our own.
#include "places/drills_places.h"
#include "places/menu_places.h"
#include "shared/core/text/cp949.h"
#include "shared/core/text/itemreader.h"
#include "tavomi/drills/form3.h"
#include "tests/drilltest.h"
#include "tests/support/fixturefiles.h"
#include "tests/support/pinnedplaces.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace suite;
using namespace suite::tavomi;

namespace {

// The fixture list: five sentences of different lengths. The two the tests type are apart, so a
// draw one off brings neither, and the second is one longer than the first, so a speed or a row
// of marks worked out from the wrong sentence shows.
constexpr int Sentences = 5;
constexpr int Short = 2;  // "배움에는 끝이 없다." (11 characters)
constexpr int Next = 4;   // "백지장도 맞들면 낫다." (12 characters)

// The random value that draws this position among n.
double drawOf(int position, int n = Sentences) { return (position - 0.5) / n; }

// A temporary program folder whose sentence list is this text, written as the build writes it.
bool writeSentenceList(const QTemporaryDir& dir, const QString& text)
{
    QFile file(dir.filePath(QStringLiteral("txt/타자문장.txt")));
    return QDir(dir.path()).mkpath(QStringLiteral("txt")) && file.open(QIODevice::WriteOnly) &&
           file.write(encodeCp949(text)) >= 0;
}

}  // namespace

class TestForm3 : public test::DrillTest {
    Q_OBJECT

private:
    QTemporaryDir fixture;
    QStringList sentences;

    // Opens the drill from the menu with these sentence positions to be drawn, in order.
    Form3* open(const QList<int>& positions, int among = Sentences)
    {
        for (int p : positions)
            fakes->random.values.push_back(drawOf(p, among));
        clickAt(menu.get(), places::Mumain::Label3);  // "짧은글 연습"
        auto* form = shown<Form3>(Screen::Form3);
        if (form)
            form->Timer1->setEnabled(false);  // the test refreshes the marks itself
        return form;
    }

    void start(Form3* form) { clickAt(form, places::Form3::Label16); }
    static void enter(Form3* form) { QTest::keyClick(form->Text1, Qt::Key_Return); }
    static void seconds(Form3* form, int n)
    {
        for (int i = 0; i < n; ++i)
            form->Timer3Tick();
    }
    static QString marks(Form3* form, int count)
    {
        QString out;
        for (int i = 0; i < count; ++i)
            out += form->Label1[static_cast<size_t>(i)]->text();
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(fixture.isValid());
        QVERIFY(QDir(fixture.path()).mkpath(QStringLiteral("txt")));
        QVERIFY(test::copyAsCp949(QStringLiteral(DRILL_FIXTURES "/sentences.txt"),
                                  fixture.filePath(QStringLiteral("txt/타자문장.txt"))));
        folder = fixture.path();
        setProgramFolder(folder);
        sentences = readItems(QStringLiteral("\\txt\\타자문장.txt"), 100);
        QCOMPARE(sentences.value(Short), QStringLiteral("배움에는 끝이 없다."));
        QCOMPARE(sentences.value(Next), QStringLiteral("백지장도 맞들면 낫다."));
        QVERIFY(!sentences.value(Sentences).isEmpty());
        QVERIFY(sentences.value(Sentences + 1).isEmpty());
    }

    void loadHidesTheSentenceAndReadiesTheKeySound()
    {
        Form3* form = open({Short});
        QVERIFY(form);
        QCOMPARE(form->Label6->text(), sentences[Short]);
        QVERIFY(!form->Label6->isVisible());
        for (int i = 0; i <= 11; ++i)
            QVERIFY(!form->Label1[static_cast<size_t>(i)]->isVisible());
        QCOMPARE(form->Label13->text(), QStringLiteral("0"));
        QVERIFY(!form->Timer3->isEnabled());
        QCOMPARE(fakes->sound.logOf("mid"),
                 (QStringList{"file:" + dataPath(QStringLiteral("\\THEME ME.wav")), "open"}));
        QCOMPARE(spoken(), QStringList());
    }

    void startShowsTheSentenceAndReadsIt_data()
    {
        addEffectsRows();
    }

    void startShowsTheSentenceAndReadsIt()
    {
        QFETCH(bool, effects);
        setEffects(effects);
        Form3* form = open({Short});
        start(form);
        QVERIFY(form->Label6->isVisible());
        QVERIFY(form->Timer3->isEnabled());
        QVERIFY(form->Text1->hangulMode());
        QCOMPARE(marks(form, 12), QString(12, u'x'));
        QVERIFY(form->Label1[11]->isVisible());
        QCOMPARE(spoken(), effects ? QStringList{sentences[Short]} : QStringList());
    }

    // The marks follow each key, the syllable being composed included.
    void marksFollowEveryKeystroke_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing") << "" << "xxxxxxxxxxxx";
        QTest::newRow("배움에") << "qodnadp" << "oooxxxxxxxxx";
        QTest::newRow("배움엔, 엔 composing") << "qodnadps" << "ooxxxxxxxxxx";
        QTest::newRow("배움에느") << "qodnadpsm" << "oooxxxxxxxxx";
        QTest::newRow("배움에는") << "qodnadpsms" << "ooooxxxxxxxx";
        QTest::newRow("one wrong syllable") << "qodnadpsmr" << "oooxxxxxxxxx";
        QTest::newRow("the whole line") << test::twoSetKeys("배움에는 끝이 없다.") << "oooooooooooo";
        QTest::newRow("one more blank") << test::twoSetKeys("배움에는 끝이 없다. ") << "ooooooooooox";
        QTest::newRow("a lone jamo") << "Q" << "xxxxxxxxxxxx";
    }

    void marksFollowEveryKeystroke()
    {
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        Form3* form = open({Short});
        start(form);
        test::pressKeys(form->Text1, keys);
        form->Timer1Tick();
        QCOMPARE(marks(form, 12), expected);
        QCOMPARE(form->Label1[12]->text(), QString());  // no mark past the sentence
    }

    // The marks turn with the key itself, in the same repaint as the letter: no refresh tick
    // runs here.
    void marksTurnAsTheKeyArrives()
    {
        Form3* form = open({Short});
        start(form);
        test::typeKorean(form->Text1, QStringLiteral("배움"));
        QCOMPARE(marks(form, 4), QStringLiteral("ooxx"));
        QTest::keyClick(form->Text1, Qt::Key_Backspace);  // "배우"
        QCOMPARE(marks(form, 4), QStringLiteral("oxxx"));
    }

    void echoShowsTheBoxBeforeTheKey()
    {
        Form3* form = open({Short});
        start(form);
        test::typeKorean(form->Text1, QStringLiteral("배움"));
        QCOMPARE(form->Label2->text(), QStringLiteral("배우"));
    }

    void enterJudgesTheLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<int>("beeps");
        // 1.8 x 60 x 11 / 5 = 237.6
        QTest::newRow("right in 5 s") << "배움에는 끝이 없다." << 5 << "맞았다" << "238" << "1" << 0;
        QTest::newRow("blanks around are ignored") << "  배움에는 끝이 없다.  " << 5 << "맞았다" << "238" << "1" << 0;
        // 1.9 x 60 x 11 / 3 = 418; a wrong line beeps once for each mark of the new sentence.
        QTest::newRow("wrong in 3 s") << "배움에는 끝이 없다" << 3 << "틀렸다" << "418" << "0" << 13;
        QTest::newRow("right, 22 s, no factor yet") << "배움에는 끝이 없다." << 22 << "맞았다" << "0" << "1" << 0;
    }

    void enterJudgesTheLine()
    {
        QFETCH(QString, typed);
        QFETCH(int, seconds);
        QFETCH(QString, word);
        QFETCH(QString, speed);
        QFETCH(QString, correct);
        QFETCH(int, beeps);
        Form3* form = open({Short, Next});
        start(form);
        test::typeKorean(form->Text1, typed);
        TestForm3::seconds(form, seconds);
        enter(form);

        QCOMPARE(form->Label8->text(), word);
        QCOMPARE(form->Label10->text(), speed);
        QCOMPARE(form->Label13->text(), QStringLiteral("1"));
        QCOMPARE(form->Label4->text(), correct);
        QCOMPARE(fakes->dialogs.beeps, beeps);
        // The next sentence, its marks reset, the box cleared and the count started again.
        QCOMPARE(form->Label6->text(), sentences[Next]);
        QCOMPARE(form->sentenceLength, 12);
        QCOMPARE(marks(form, 13), QString(13, u'x'));
        QVERIFY(form->Text1->text().isEmpty());
        QCOMPARE(form->elapsedSeconds, 0);
        QCOMPARE(spoken(), (QStringList{sentences[Short], sentences[Next]}));
    }

    void enterWithinTheFirstSecondChangesNoCounter()
    {
        Form3* form = open({Short, Next});
        start(form);
        test::typeKorean(form->Text1, sentences[Short]);
        enter(form);
        QCOMPARE(form->Label13->text(), QStringLiteral("0"));
        QCOMPARE(form->Label4->text(), QStringLiteral("0"));
        QCOMPARE(form->Label10->text(), QStringLiteral("0"));
        QCOMPARE(form->Label8->text(), QString());
        QCOMPARE(form->Label6->text(), sentences[Short]);
        QVERIFY(form->Text1->text().isEmpty());
        QCOMPARE(spoken(), (QStringList{sentences[Short], sentences[Short]}));
    }

    void blankEnterKeepsTheSentence()
    {
        Form3* form = open({Short, Next});
        start(form);
        test::pressKeys(form->Text1, QStringLiteral("   "));
        seconds(form, 3);
        enter(form);
        QCOMPARE(form->Label13->text(), QStringLiteral("0"));
        QCOMPARE(form->Label6->text(), sentences[Short]);
        QCOMPARE(form->elapsedSeconds, 3);  // nothing was judged, the line's time runs on
        QCOMPARE(spoken(), (QStringList{sentences[Short], sentences[Short]}));
    }

    void aLineOf22SecondsKeepsThePreviousFactor()
    {
        Form3* form = open({Short, Next, Short});
        start(form);
        test::typeKorean(form->Text1, sentences[Short]);
        seconds(form, 5);
        enter(form);  // factor 1.8
        test::typeKorean(form->Text1, sentences[Next]);
        seconds(form, 30);
        enter(form);
        QCOMPARE(form->Label10->text(), QStringLiteral("43"));  // 1.8 x 60 x 12 / 30 = 43.2
        QCOMPARE(form->Label13->text(), QStringLiteral("2"));
        QCOMPARE(form->Label4->text(), QStringLiteral("2"));
    }

    // The best speed is found by value (238 beats 95, though "238" sorts before "95"), and a new
    // best restarts the key sound, with effects on or off.
    void bestSpeedByValue_data()
    {
        addEffectsRows();
    }

    void bestSpeedByValue()
    {
        QFETCH(bool, effects);
        setEffects(effects);
        Form3* form = open({Short, Next, Short});
        form->Label12->setText(QStringLiteral("95"));
        start(form);
        test::typeKorean(form->Text1, sentences[Short]);
        seconds(form, 5);
        enter(form);
        QCOMPARE(form->Label12->text(), QStringLiteral("238"));
        QCOMPARE(fakes->sound.logOf("mid").mid(2), (QStringList{"prev", "play"}));

        test::typeKorean(form->Text1, sentences[Next]);
        seconds(form, 30);
        enter(form);
        QCOMPARE(form->Label10->text(), QStringLiteral("43"));
        QCOMPARE(form->Label12->text(), QStringLiteral("238"));
        QCOMPARE(fakes->sound.logOf("mid").size(), 4);  // no new best, no sound
        QCOMPARE(spoken().isEmpty(), !effects);
    }

    // The seconds counter was a byte: it now stops at 255 instead of wrapping to a fast speed.
    void secondsStopAt255()
    {
        Form3* form = open({Short, Next, Short});
        start(form);
        test::typeKorean(form->Text1, sentences[Short]);
        seconds(form, 5);
        enter(form);  // factor 1.8
        test::typeKorean(form->Text1, sentences[Next]);
        seconds(form, 300);
        QCOMPARE(form->elapsedSeconds, 255);
        enter(form);
        QCOMPARE(form->Label10->text(), QStringLiteral("5"));  // 1.8 x 60 x 12 / 255 = 5.08
    }

    // A list shorter than 100 draws among the sentences it has; a sentence longer than 22 gets
    // the 23 marks of the row and no more.
    void shortListAndLongSentence()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString longSentence = QStringLiteral("하늘 높이 떠오른 연이 바람을 타고 멀리 날아간다");
        QVERIFY(longSentence.size() > 23);
        QVERIFY(writeSentenceList(dir, QStringLiteral("가나다\r\n") + longSentence + QStringLiteral("\r\n라마\r\n")));
        setProgramFolder(dir.path());

        Form3* form = open({2, 1}, 3);
        QCOMPARE(form->Label6->text(), longSentence);
        start(form);
        QCOMPARE(marks(form, 23), QString(23, u'x'));
        test::typeKorean(form->Text1, longSentence);
        form->Timer1Tick();
        QCOMPARE(marks(form, 23), QString(23, u'o'));
        seconds(form, 4);
        enter(form);
        QCOMPARE(form->Label8->text(), QStringLiteral("맞았다"));
        QCOMPARE(form->Label6->text(), QStringLiteral("가나다"));
        QCOMPARE(marks(form, 23), QStringLiteral("xxxx"));

        // Every later draw brings a sentence, never a padded empty item.
        for (double r : {0.0, 0.4, 0.7, 0.99}) {
            fakes->random.values = {r};
            test::typeKorean(form->Text1, QStringLiteral("틀림"));
            seconds(form, 2);
            enter(form);
            QVERIFY(!form->Label6->text().isEmpty());
        }
    }

    // No sentence to type: "GO" says in Korean that the list can't be read, and neither a bar
    // nor a count moves.
    void unreadableListSaysSo_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("content");
        QTest::newRow("missing") << false << QString();
        QTest::newRow("empty") << true << QString();
        QTest::newRow("only empty lines") << true << QStringLiteral("\r\n\r\n,,\r\n");
    }

    void unreadableListSaysSo()
    {
        QFETCH(bool, present);
        QFETCH(QString, content);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (present)
            QVERIFY(writeSentenceList(dir, content));
        setProgramFolder(dir.path());

        Form3* form = open({1}, 1);
        QVERIFY(form);
        start(form);
        QCOMPARE(fakes->dialogs.messages.size(), size_t(1));
        QCOMPARE(fakes->dialogs.messages[0].text,
                 QStringLiteral("문장 목록(\\txt\\타자문장.txt)을 읽을 수 없어 연습을 시작할 수 없습니다."));
        QCOMPARE(fakes->dialogs.messages[0].title, QStringLiteral("Tavomi"));
        QVERIFY(!form->Label6->isVisible());
        QVERIFY(!form->Timer3->isEnabled());
        QVERIFY(!form->Label1[0]->isVisible());

        // The seconds don't run, so a line typed anyway is never judged.
        test::typeKorean(form->Text1, QStringLiteral("가나"));
        enter(form);
        QCOMPARE(form->Label13->text(), QStringLiteral("0"));
        QCOMPARE(form->Label4->text(), QStringLiteral("0"));
        QVERIFY(form->Label8->text().isEmpty());
    }

    // A full list draws among all its hundred sentences, from the first to the last.
    void fullListDrawsAmongAllItsSentences()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString list;
        for (int n = 1; n <= 100; ++n)
            list += QStringLiteral("문장 %1\r\n").arg(n);
        QVERIFY(writeSentenceList(dir, list));
        setProgramFolder(dir.path());

        Form3* form = open({100, 1}, 100);
        QVERIFY(form);
        QCOMPARE(form->Label6->text(), QStringLiteral("문장 100"));
        start(form);
        test::typeKorean(form->Text1, QStringLiteral("틀림"));
        seconds(form, 2);
        enter(form);
        QCOMPARE(form->Label8->text(), QStringLiteral("틀렸다"));
        QCOMPARE(form->Label6->text(), QStringLiteral("문장 1"));
    }

    // The one place the drill's layout is held to the system's own numbers, in twips.
    void controlsStandWhereTheSystemPutsThem()
    {
        Form3* form = open({Short});
        QVERIFY(form);
        const QString wrong = test::misplaced({
            {"Label15", form->Label15, {9000, 5280, 855, 735}},
            {"Label16", form->Label16, {9120, 4560, 615, 615}},
            {"Label6", form->Label6, {3480, 2280, 5850, 435}},
            {"Text1", form->Text1, {3480, 2910, 5840, 430}},
            {"Label1(0)", form->Label1[0], {3600, 3720, 180, 345}},
            {"Label1(1)", form->Label1[1], {3840, 3720, 180, 345}},
            {"Label1(last)", form->Label1.back(), {3600 + 240 * (Form3::Marks - 1), 3720, 180, 345}},
            {"Label5", form->Label5, {960, 1920, 1095, 495}},
            {"Label13", form->Label13, {1920, 1920, 495, 495}},
            {"Label14", form->Label14, {2280, 1920, 135, 495}},
            {"Label4", form->Label4, {2400, 1920, 375, 495}},
            {"Label7", form->Label7, {960, 2280, 735, 495}},
            {"Label8", form->Label8, {1680, 2280, 855, 495}},
            {"Label9", form->Label9, {960, 2760, 735, 495}},
            {"Label10", form->Label10, {1680, 2760, 735, 495}},
            {"Label11", form->Label11, {960, 3240, 975, 495}},
            {"Label12", form->Label12, {1920, 3240, 735, 495}},
            {"Label3", form->Label3, {960, 3720, 855, 375}},
            {"Label2", form->Label2, {960, 4200, 4935, 375}},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

QTEST_MAIN(TestForm3)
#include "tst_form3.moc"
