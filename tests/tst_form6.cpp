// The key-position drill driven as a user would: the menu entry, "한글"/"영어", "GO click" and
// keys pressed into its box.
#include "places/drills_places.h"
#include "places/menu_places.h"
#include "tavomi/drills/form6.h"
#include "tests/drilltest.h"
#include "tests/support/pinnedplaces.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace suite;
using namespace suite::tavomi;

namespace {

double drawOf(int position) { return (position - 0.5) / 26; }

const QString Note = QStringLiteral("한글자리 연습을 할때에도 영어로 하고 입력해 주세요^-^");

// 세벌식 최종's keys learnt by position, in the board's rows, and what the drill calls each: the
// number row's finals and vowels and ㅋ, then the letter rows with ; and '. The second ㅜ (9) and
// ㅗ (/) keys are no targets of their own.
const QString FinalKeys = QStringLiteral("123456780qwertyuiopasdfghjkl;'zxcvbnm");
const QStringList FinalNames{
    "종성 ㅎ", "종성 ㅆ", "종성 ㅂ", "ㅛ",      "ㅠ",      "ㅑ",      "ㅖ",      "ㅢ",      "초성 ㅋ", "종성 ㅅ",
    "종성 ㄹ", "ㅕ",      "ㅐ",      "ㅓ",      "초성 ㄹ", "초성 ㄷ", "초성 ㅁ", "초성 ㅊ", "초성 ㅍ", "종성 ㅇ",
    "종성 ㄴ", "ㅣ",      "ㅏ",      "ㅡ",      "초성 ㄴ", "초성 ㅇ", "초성 ㄱ", "초성 ㅈ", "초성 ㅂ", "초성 ㅌ",
    "종성 ㅁ", "종성 ㄱ", "ㅔ",      "ㅗ",      "ㅜ",      "초성 ㅅ", "초성 ㅎ"};

double drawAmong(int position, int count) { return (position - 0.5) / count; }

}  // namespace

class TestForm6 : public test::DrillTest {
    Q_OBJECT

private:
    // Opens the drill with these target positions to be drawn, in order.
    Form6* open(const QList<int>& positions)
    {
        for (int p : positions)
            fakes->random.values.push_back(drawOf(p));
        clickAt(menu.get(), places::Mumain::Label2);  // "기본 자리 연습"
        return shown<Form6>(Screen::Form6);
    }
    void start(Form6* form) { clickAt(form, places::Form6::Label8); }
    void korean(Form6* form) { clickAt(form, places::Form6::Label2); }
    void english(Form6* form) { clickAt(form, places::Form6::Label6); }

    QTemporaryDir config;  // the keyboard layout the drill reads, apart from the other tests'

    // Opens the drill on 세벌식 최종 with this target drawn first.
    Form6* openThreeSet(int position)
    {
        suite::saveKeyboardLayout(KeyboardLayout::ThreeSetFinal);
        fakes->random.values.push_back(drawAmong(position, int(FinalNames.size())));
        clickAt(menu.get(), places::Mumain::Label2);
        suite::saveKeyboardLayout(KeyboardLayout::TwoSet);  // the next tests' drills are two-set
        return shown<Form6>(Screen::Form6);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }

    void loadSeedsSpeaksTheNoteAndHidesTheTarget_data()
    {
        addEffectsRows();
    }

    void loadSeedsSpeaksTheNoteAndHidesTheTarget()
    {
        QFETCH(bool, effects);
        setEffects(effects);
        Form6* form = open({14});
        QVERIFY(form);
        QCOMPARE(fakes->random.seeds, 1);
        QCOMPARE(fakes->assistant.requests(), effects ? QStringList{"Speak:" + Note} : QStringList());
        QCOMPARE(form->Label5->text(), Note);
        QVERIFY(!form->Label1->isVisible());
        QCOMPARE(form->Label1->text(), QStringLiteral("ㅎ"));
        QVERIFY(form->koreanMode());
        QCOMPARE(form->Label4->text(), QStringLiteral("0"));
    }

    // Each target of either mode is hit by its key and by no other.
    void everyTargetIsHitByItsKey_data()
    {
        QTest::addColumn<bool>("englishMode");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QChar>("key");
        const QString jamo = QStringLiteral("ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅌㅋㅍㅎㅛㅕㅑㅐㅔㅗㅓㅏㅣㅠㅜㅡ");
        const QString keys = QStringLiteral("rsefaqtdwcxzvgyuiophjklbnm");
        for (int i = 0; i < 26; ++i) {
            QTest::newRow(qPrintable(QString(jamo[i]))) << false << i + 1 << QString(jamo[i]) << keys[i];
            const QChar letter('A' + i);
            QTest::newRow(qPrintable(QString(letter))) << true << i + 1 << QString(letter) << letter.toLower();
        }
    }

    void everyTargetIsHitByItsKey()
    {
        QFETCH(bool, englishMode);
        QFETCH(int, position);
        QFETCH(QString, shown);
        QFETCH(QChar, key);
        Form6* form = open({englishMode ? 1 : position});
        if (englishMode) {
            fakes->random.values = {drawOf(position)};
            english(form);
        }
        start(form);
        QCOMPARE(form->Label1->text(), shown);
        QVERIFY(form->Label1->isVisible());

        // Every other letter misses; the box shows only the last key.
        fakes->random.values = {drawOf(position)};
        for (char other = 'a'; other <= 'z'; ++other)
            if (other != key.toLatin1())
                QTest::keyClick(form->Text1, other);
        QCOMPARE(form->Label4->text(), QStringLiteral("0"));
        QCOMPARE(form->Text1->text().size(), 1);

        // Shift plays no part.
        QTest::keyClick(form->Text1, key.toUpper().toLatin1(), Qt::ShiftModifier);
        QCOMPARE(form->Label4->text(), QStringLiteral("1"));
        QCOMPARE(form->Text1->text(), QString(key.toUpper()));
        QCOMPARE(form->Label1->text(), shown);  // the new target may be the same character
    }

    // "ㅎ" is hit by G; in English the target "G" is hit by the same key.
    void bothModesShareTheKey()
    {
        Form6* form = open({14});
        start(form);
        fakes->random.values = {drawOf(7)};
        QTest::keyClick(form->Text1, 'g');
        QCOMPARE(form->Label4->text(), QStringLiteral("1"));
        QCOMPARE(form->Label1->text(), QStringLiteral("ㅅ"));

        fakes->random.values = {drawOf(7)};
        english(form);
        QVERIFY(!form->koreanMode());
        QVERIFY(!form->Label1->isVisible());  // hidden until start
        QCOMPARE(form->Label1->text(), QStringLiteral("G"));
        QTest::keyClick(form->Text1, 'g');  // keys still count against the hidden target
        QCOMPARE(form->Label4->text(), QStringLiteral("2"));
        start(form);
        QCOMPARE(form->Label4->text(), QStringLiteral("0"));
    }

    // With the box composing Hangul, keys arrive as processed keys and never hit.
    void hangulCompositionNeverHits()
    {
        Form6* form = open({14, 1, 14});  // load, "영어", "한글"
        start(form);
        form->Text1->setHangulMode(true);  // the user's input left in Hangul
        test::pressKeys(form->Text1, QStringLiteral("gGgrskd"));
        QCOMPARE(form->Label4->text(), QStringLiteral("0"));
        QCOMPARE(form->Text1->text(), QStringLiteral("ㅇ"));  // only the last key, composed

        english(form);  // "영어" switches the box to Latin input
        QVERIFY(!form->Text1->hangulMode());
        korean(form);   // "한글" leaves the input as it is
        QVERIFY(!form->Text1->hangulMode());
        start(form);
        QCOMPARE(form->Label1->text(), QStringLiteral("ㅎ"));
        QTest::keyClick(form->Text1, 'g');
        QCOMPARE(form->Label4->text(), QStringLiteral("1"));
    }

    void aModeChangeKeepsTheCount()
    {
        Form6* form = open({1, 1});
        start(form);
        QTest::keyClick(form->Text1, 'r');
        QCOMPARE(form->Label4->text(), QStringLiteral("1"));
        english(form);
        korean(form);
        QVERIFY(form->koreanMode());
        QVERIFY(!form->Label1->isVisible());
        QCOMPARE(form->Label4->text(), QStringLiteral("1"));
    }

    // On 세벌식 최종 every target is hit by the key that types it there, and by no other key;
    // the second ㅗ and ㅜ keys hit those vowels too.
    void everyThreeSetTargetIsHitByItsKey_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QChar>("alsoKey");
        QCOMPARE(FinalKeys.size(), FinalNames.size());
        for (int i = 0; i < FinalNames.size(); ++i) {
            const QString& name = FinalNames[i];
            const QChar also = name == u"ㅗ" ? u'/' : name == u"ㅜ" ? u'9' : QChar();
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(FinalKeys[i]).arg(name)))
                << i + 1 << name << FinalKeys[i] << also;
        }
    }

    void everyThreeSetTargetIsHitByItsKey()
    {
        QFETCH(int, position);
        QFETCH(QString, shown);
        QFETCH(QChar, key);
        QFETCH(QChar, alsoKey);
        Form6* form = openThreeSet(position);
        QVERIFY(form);
        QCOMPARE(int(form->targetList->size()), int(FinalNames.size()));
        start(form);
        QCOMPARE(form->Label1->text(), shown);

        fakes->random.values = {drawAmong(position, int(FinalNames.size()))};
        for (const QChar other : FinalKeys + QStringLiteral("9/,.-")) {
            if (other != key && other != alsoKey)
                QTest::keyClick(form->Text1, other.toLatin1());
        }
        QCOMPARE(form->Label4->text(), QStringLiteral("0"));
        QCOMPARE(form->Text1->text().size(), 1);

        QTest::keyClick(form->Text1, key.toLatin1());
        QCOMPARE(form->Label4->text(), QStringLiteral("1"));
        QCOMPARE(form->Text1->text(), QString(key));
        if (!alsoKey.isNull()) {
            fakes->random.values = {drawAmong(position, int(FinalNames.size()))};
            QTest::keyClick(form->Text1, alsoKey.toLatin1());
            QCOMPARE(form->Label4->text(), QStringLiteral("2"));
        }
    }

    // The three-set drill: its keyboard picture, the note spoken as on the two-set, a consonant's
    // name whole in the target's square, the count, and English mode as it always was.
    void threeSetDrill_data()
    {
        addEffectsRows();
    }

    void threeSetDrill()
    {
        QFETCH(bool, effects);
        setEffects(effects);
        Form6* form = openThreeSet(27);  // "초성 ㄱ"
        QVERIFY(form);
        QCOMPARE(form->layout(), KeyboardLayout::ThreeSetFinal);
        QCOMPARE(form->Image1->loadedPath(), QStringLiteral("\\image\\form6-3f.bmp"));
        QVERIFY(!form->Image1->pixmap().isNull());
        QCOMPARE(fakes->assistant.requests(), effects ? QStringList{"Speak:" + Note} : QStringList());
        QVERIFY(!form->Label1->isVisible());
        QCOMPARE(form->Label1->text(), QStringLiteral("초성 ㄱ"));

        start(form);
        QVERIFY(form->Label1->isVisible());
        const QRect need = QFontMetrics(form->Label1->font())
                               .boundingRect(form->Label1->rect(), Qt::AlignCenter | Qt::TextWordWrap,
                                             form->Label1->text());
        QVERIFY2(form->Label1->rect().contains(need), "the name stands whole in its square");

        fakes->random.values = {drawAmong(23, int(FinalNames.size()))};  // then "ㅏ"
        QTest::keyClick(form->Text1, 'x');  // the final ㄱ: no hit
        QTest::keyClick(form->Text1, 'k');
        QCOMPARE(form->Label4->text(), QStringLiteral("1"));
        QCOMPARE(form->Label1->text(), QStringLiteral("ㅏ"));
        QTest::keyClick(form->Text1, 'F', Qt::ShiftModifier);  // Shift plays no part on a letter
        QCOMPARE(form->Label4->text(), QStringLiteral("2"));

        // With the box composing Hangul, no key of the layout ever hits, digits included.
        form->Text1->setHangulMode(true);
        QCOMPARE(form->Label1->text(), QStringLiteral("종성 ㅎ"));  // drawn after the last hit
        QTest::keyClick(form->Text1, '1');
        QCOMPARE(form->Label4->text(), QStringLiteral("2"));

        fakes->random.values = {drawAmong(7, 26)};
        english(form);
        QVERIFY(!form->Text1->hangulMode());
        QCOMPARE(form->Label1->text(), QStringLiteral("G"));
        QTest::keyClick(form->Text1, 'g');
        QCOMPARE(form->Label4->text(), QStringLiteral("3"));

        fakes->random.values = {drawAmong(1, int(FinalNames.size())), drawAmong(29, int(FinalNames.size()))};
        korean(form);
        QCOMPARE(form->Label1->text(), QStringLiteral("종성 ㅎ"));
        start(form);
        QTest::keyClick(form->Text1, '!', Qt::ShiftModifier);  // the key 1, Shift held
        QCOMPARE(form->Label4->text(), QStringLiteral("1"));
        QCOMPARE(form->Label1->text(), QStringLiteral("초성 ㅂ"));
        QTest::keyClick(form->Text1, ':', Qt::ShiftModifier);  // the key ;
        QCOMPARE(form->Label4->text(), QStringLiteral("2"));
    }

    void twoSetDrillShowsTheTwoSetKeyboard()
    {
        Form6* form = open({1});
        QVERIFY(form);
        QCOMPARE(form->layout(), KeyboardLayout::TwoSet);
        QCOMPARE(form->Image1->loadedPath(), QStringLiteral("\\image\\form6.bmp"));
        QCOMPARE(int(form->targetList->size()), 26);
    }

    // The one place the drill's layout is held to the system's own numbers, in twips.
    void controlsStandWhereTheSystemPutsThem()
    {
        Form6* form = open({1});
        QVERIFY(form);
        const QString wrong = test::misplaced({
            {"Label7", form->Label7, {9000, 5280, 855, 735}},
            {"Label1", form->Label1, {5760, 1800, 1455, 1470}},
            {"Text1", form->Text1, {4440, 3840, 3975, 495}},
            {"Label3", form->Label3, {840, 3000, 855, 255}},
            {"Label4", form->Label4, {1800, 3000, 615, 255}},
            {"Label5", form->Label5, {840, 1920, 1935, 975}},
            {"Label2", form->Label2, {8640, 1320, 495, 375}},
            {"Label6", form->Label6, {9360, 1320, 375, 375}},
            {"Label8", form->Label8, {9120, 4560, 735, 615}},
            {"Command3", form->Command3, {2400, 6240, 1695, 375}},
            {"Command4", form->Command4, {2400, 6840, 1695, 375}},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

QTEST_MAIN(TestForm6)
#include "tst_form6.moc"
