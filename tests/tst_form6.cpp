// The key-position drill driven as a user would: the menu entry, "한글"/"영어", "GO click" and
// keys pressed into its box.
#include "places/drills_places.h"
#include "places/menu_places.h"
#include "tavomi/drills/form6.h"
#include "tests/drilltest.h"
#include "tests/support/pinnedplaces.h"

#include <QtTest>

using namespace suite;
using namespace suite::tavomi;

namespace {

double drawOf(int position) { return (position - 0.5) / 26; }

const QString Note = QStringLiteral("한글자리 연습을 할때에도 영어로 하고 입력해 주세요^-^");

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

private slots:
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
