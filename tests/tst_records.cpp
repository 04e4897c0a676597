// The typing records without a window: how right a text was typed, the keys traced from the
// jamo, the days of the charts, and the SQLite store with its writer thread.
#include "tavomi/records/aggregation.h"
#include "tavomi/records/csvexport.h"
#include "tavomi/records/recordstore.h"
#include "tests/fixtures/records/sqlscript.h"
#include "tavomi/records/recordwriter.h"
#include "tavomi/records/typingtally.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>

using namespace suite::tavomi;

namespace {

using DayValues = QList<QPair<QString, double>>;

// "q+shift 1/2": a key, with Shift or not, missed once in two.
QStringList missed(const std::vector<KeyCount>& keys)
{
    QStringList out;
    // Only keys with at least one miss are listed, so a row typed right compares equal to an empty
    // list even though every key it used was due.
    for (const KeyCount& k : keys)
        if (k.errors > 0)
            out << QStringLiteral("%1%2 %3/%4").arg(k.stroke.key, k.stroke.shift ? "+shift" : "").arg(k.errors).arg(k.expected);
    // Sorting makes the comparison independent of the order tally.keys() returns, so each expected
    // list in keyErrors_data is written in plain string order.
    out.sort();
    return out;
}

// Only the practice and the time are set; every other field keeps what a fresh PracticeRecord
// holds, so each test fills in just what it checks.
PracticeRecord at(Practice practice, const QString& when)
{
    PracticeRecord r;
    r.practice = practice;
    // The text must match this format exactly; one that doesn't gives an invalid QDateTime rather
    // than failing here.
    r.at = QDateTime::fromString(when, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return r;
}


}  // namespace

// Every slot shares the one QTemporaryDir held for the object's life, so each slot names its own
// files, often from the practice number, fixture or data tag, to keep clear of the others.
// chartValuesMatchWholeRecords relies on this sharing to reuse one file across its rows.
class TestRecords : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Gives a path inside the temporary directory; asking for it creates nothing.
    QString file(const QString& name) const { return dir.filePath(name); }

private slots:
    // The whole column chooses how untyped text counts: when true the whole text counts, so two of
    // three characters typed right give 3 characters and 2 right; when false only the part reached
    // counts, giving 2 and 2.
    void accuracy_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<int>("characters");
        QTest::addColumn<int>("right");
        QTest::newRow("exact") << u"가나다"_qs << u"가나다"_qs << true << 3 << 3;
        // A slip in the middle costs its own character only, not every mark after it.
        QTest::newRow("one slip") << u"가너다"_qs << u"가나다"_qs << true << 3 << 2;
        QTest::newRow("left short") << u"가나"_qs << u"가나다"_qs << true << 3 << 2;
        QTest::newRow("time ran out") << u"가나"_qs << u"가나다"_qs << false << 2 << 2;
        // Characters typed past the end of the text neither add to the count nor cost anything: 3
        // of 3.
        QTest::newRow("typed on past the end") << u"가나다라"_qs << u"가나다"_qs << true << 3 << 3;
        // An empty entry against a two-character text still counts both characters, so accuracy is
        // 0 rather than undefined.
        QTest::newRow("nothing typed") << QString() << u"가나"_qs << true << 2 << 0;
        // Characters are compared exactly, so a lower-case letter for an upper-case one is a slip.
        QTest::newRow("case counts") << u"abc"_qs << u"aBc"_qs << true << 3 << 2;
    }
    void accuracy()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QFETCH(int, characters);
        QFETCH(int, right);
        TypingTally tally;
        tally.add(typed, text, whole);
        QCOMPARE(tally.characters(), characters);
        QCOMPARE(tally.right(), right);
        // Accuracy is expected as right over characters, for "one slip" 2 / 3; the 1.0 branch only
        // guards the division, as no row has zero characters.
        QCOMPARE(tally.accuracy(), characters ? double(right) / characters : 1.0);
    }

    // Tallies add by plain sums: the page's two lines give 4 characters with 3 right ("다x" against
    // "다라" keeps only 다), the page carries those into run, and "마" against "바" adds one character
    // and no right, for 5 and 3.
    void accuracyAddsUpLines()
    {
        TypingTally page;
        page.add(u"가나"_qs, u"가나"_qs);
        page.add(u"다x"_qs, u"다라"_qs);
        TypingTally run;
        run.add(page);
        run.add(u"마"_qs, u"바"_qs);
        QCOMPARE(run.characters(), 5);
        QCOMPARE(run.right(), 3);
        // The speeds fit right characters per minute over the given seconds: 3 right in 60 seconds
        // is 3, in 30 seconds 6; the 5 characters counted don't enter it.
        QCOMPARE(run.speed(60), 3);
        QCOMPARE(run.speed(30), 6);
    }

    // Each character typed wrong, split into jamo, and the differing ones traced to the key that
    // should have been pressed; Shift missed or pressed wrongly counts against Shift too.
    void keyErrors_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("right") << u"빵"_qs << u"빵"_qs << QStringList{};
        // ㅂ and ㅃ share the Q key, so leaving out Shift is charged both to Shift+Q, the stroke
        // that was due, and to Shift itself.
        QTest::newRow("doubled consonant without Shift") << u"방"_qs << u"빵"_qs << QStringList{"q+shift 1/1", "shift 1/1"};
        // The reverse slip: plain Q was due and missed, and the Shift pressed where none was
        // wanted counts against Shift as well.
        QTest::newRow("Shift pressed where it is not wanted") << u"빵"_qs << u"방"_qs << QStringList{"q 1/1", "shift 1/1"};
        // Both doubled consonants need Shift, so Shift was pressed as due and only the Shift+Q
        // stroke is charged.
        QTest::newRow("another doubled consonant") << u"따"_qs << u"빠"_qs << QStringList{"q+shift 1/1"};
        QTest::newRow("another key, Shift left out") << u"다"_qs << u"빠"_qs << QStringList{"q+shift 1/1", "shift 1/1"};
        QTest::newRow("vowel") << u"거"_qs << u"가"_qs << QStringList{"k 1/1"};
        // ㅘ is typed as ㅗ then ㅏ; typing only ㅗ charges just the ㅏ key, K, and not the key of the
        // part that was typed.
        QTest::newRow("compound vowel cut short") << u"고"_qs << u"과"_qs << QStringList{"k 1/1"};
        QTest::newRow("final") << u"각"_qs << u"간"_qs << QStringList{"s 1/1"};
        QTest::newRow("final left out") << u"가"_qs << u"각"_qs << QStringList{"r 1/2"};  // ㄱ twice, once missed
        // The final ㄺ takes the keys F and R; typing ㄱ alone still charges both, unlike the
        // compound vowel above, where only the missing part is charged.
        QTest::newRow("compound final") << u"닥"_qs << u"닭"_qs << QStringList{"f 1/1", "r 1/1"};
        // A bare ㄱ matches the initial of 가, so only the vowel's key is charged.
        QTest::newRow("syllable unfinished") << u"ㄱ"_qs << u"가"_qs << QStringList{"k 1/1"};
        // ㅒ is the Shift side of the ㅐ key, so leaving out Shift charges both the stroke and
        // Shift.
        QTest::newRow("double vowel key with Shift") << u"애"_qs << u"얘"_qs << QStringList{"o+shift 1/1", "shift 1/1"};
        QTest::newRow("capital letter") << u"a"_qs << u"A"_qs << QStringList{"a+shift 1/1", "shift 1/1"};
        // A wrong character where a space was due is charged to a key named "space", as a letter
        // would be.
        QTest::newRow("space") << u"가x나"_qs << u"가 나"_qs << QStringList{"space 1/1"};
        // Symbols on the Shift layer are charged like doubled consonants: "!" is Shift with the 1
        // key.
        QTest::newRow("symbol") << u"1"_qs << u"!"_qs << QStringList{"1+shift 1/1", "shift 1/1"};
        // Each wrong character is traced on its own: 가 typed as 나 charges ㄱ (R) once, 다 typed as 나
        // charges ㄷ (E) once, and the matching middle 나 charges nothing.
        QTest::newRow("each slip once") << u"나나나"_qs << u"가나다"_qs << QStringList{"e 1/1", "r 1/1"};
        // Characters the typist never reached are not due, so typing only the first one, rightly,
        // leaves no misses at all.
        QTest::newRow("untyped characters press no key") << u"가"_qs << u"가나다"_qs << QStringList{};
    }
    void keyErrors()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QStringList, errors);
        TypingTally tally;
        // Added without passing the whole flag.
        tally.add(typed, text);
        QCOMPARE(missed(tally.keys()), errors);
    }

    // Typing "빵빵" for "빵방" traced key by key: 빵 needs Shift+Q, K and D, 방 needs Q, K and D, and
    // the second 빵 put Shift and Q where plain Q was due.
    void keysDueAddUp()
    {
        TypingTally tally;
        tally.add(u"빵빵"_qs, u"빵방"_qs);
        // Keyed by the key name with "+" for a Shift stroke, so Q and Shift+Q land in separate
        // entries; Shift's own count has the key "shift" without the flag and so no "+".
        std::map<QString, QPair<int, int>> due;
        for (const KeyCount& k : tally.keys())
            due[k.stroke.key + (k.stroke.shift ? "+" : "")] = {k.expected, k.errors};
        QCOMPARE(due[u"q+"_qs], qMakePair(1, 0));
        QCOMPARE(due[u"q"_qs], qMakePair(1, 1));
        // K and D were due in both syllables and typed right each time: 2 due, 0 missed.
        QCOMPARE(due[u"k"_qs], qMakePair(2, 0));
        QCOMPARE(due[u"d"_qs], qMakePair(2, 0));
        // Shift was due once and pressed once where it was not wanted.
        QCOMPARE(due[u"shift"_qs], qMakePair(2, 1));
    }

    // A label gives the jamo the key types on two-set and the key in capitals, with "Shift+"
    // before it when Shift is held; Shift and Space are named alone, and a key with no jamo gets
    // just its key name.
    void keyLabels_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QString>("label");
        QTest::newRow("ㅃ") << "q" << true << u"ㅃ (Shift+Q)"_qs;
        QTest::newRow("ㅂ") << "q" << false << u"ㅂ (Q)"_qs;
        QTest::newRow("ㅖ") << "p" << true << u"ㅖ (Shift+P)"_qs;
        QTest::newRow("Shift") << "shift" << false << u"Shift"_qs;
        QTest::newRow("Space") << "space" << false << u"Space"_qs;
        QTest::newRow("no jamo") << "1" << true << u"Shift+1"_qs;
    }
    void keyLabels()
    {
        QFETCH(QString, key);
        QFETCH(bool, shift);
        QFETCH(QString, label);
        // The keyLabel that takes no layout; missesOnTheTypistsLayout uses the form that takes
        // one.
        QCOMPARE(keyLabel({key, shift}), label);
    }

    // Values are grouped by day into one point holding that day's median, best and count, and
    // lessBetter decides whether the best is the highest or the lowest.
    void dailyPoints_data()
    {
        QTest::addColumn<DayValues>("values");
        QTest::addColumn<bool>("lessBetter");
        QTest::addColumn<QStringList>("points");  // "day median best count"
        using Values = DayValues;
        QTest::newRow("none") << Values{} << false << QStringList{};
        QTest::newRow("one day, odd count")
            << Values{{"2026-03-02", 300}, {"2026-03-02", 100}, {"2026-03-02", 200}} << false
            << QStringList{"2026-03-02 200 300 3"};
        // With four values the median is the mean of the middle two, 20 and 30 giving 25, while
        // the best is still the top, 40.
        QTest::newRow("even count: mean of the middle two")
            << Values{{"2026-03-02", 10}, {"2026-03-02", 40}, {"2026-03-02", 20}, {"2026-03-02", 30}} << false
            << QStringList{"2026-03-02 25 40 4"};
        // Points come out sorted by day whatever the input order; the last day's 7 and 9 give a
        // median of 8.
        QTest::newRow("days in order, whatever the order given")
            << Values{{"2026-03-05", 7}, {"2026-03-01", 5}, {"2026-03-05", 9}, {"2026-02-28", 1}} << false
            << QStringList{"2026-02-28 1 1 1", "2026-03-01 5 5 1", "2026-03-05 8 9 2"};
        // With lessBetter the best of 12, 9 and 15 is 9, while the median stays 12.
        QTest::newRow("less is better: the best is the lowest")
            << Values{{"2026-03-02", 12}, {"2026-03-02", 9}, {"2026-03-02", 15}} << true
            << QStringList{"2026-03-02 12 9 3"};
    }
    void dailyPoints()
    {
        QFETCH(DayValues, values);
        QFETCH(bool, lessBetter);
        QFETCH(QStringList, points);
        std::vector<std::pair<QDate, double>> input;
        for (const auto& [day, value] : values)
            input.emplace_back(QDate::fromString(day, Qt::ISODate), value);
        QStringList got;
        // Qualified because inside the class the slot dailyPoints hides the namespace function of
        // the same name. The doubles print with arg's default 'g' format, so whole values read
        // "25", not "25.0".
        for (const DayPoint& p : suite::tavomi::dailyPoints(input, lessBetter))
            got << QStringLiteral("%1 %2 %3 %4").arg(p.day.toString(Qt::ISODate)).arg(p.median).arg(p.best).arg(p.count);
        QCOMPARE(got, points);
    }

    // A miss traced to the keys of the typist's layout: on 세벌식 최종 an initial and a final are
    // keys of their own (j f s types 안, m f h g w j d 하늘이).
    void missesOnTheTypistsLayout_data()
    {
        // The layout goes through as an int and is turned back into the enum in the test.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("missed");
        const int two = int(suite::KeyboardLayout::TwoSet), three = int(suite::KeyboardLayout::ThreeSetFinal);
        QTest::newRow("initial, two-set") << two << u"하"_qs << u"아"_qs << QStringList{u"ㅎ (G)"_qs};
        // On the three-set layout an initial and a final of the same jamo are separate keys, so
        // the label says which one was missed; the two-set label has no such prefix.
        QTest::newRow("initial, 3f") << three << u"하"_qs << u"아"_qs << QStringList{u"초성 ㅎ (M)"_qs};
        QTest::newRow("final, two-set") << two << u"늘"_qs << u"는"_qs << QStringList{u"ㄹ (F)"_qs};
        QTest::newRow("final, 3f") << three << u"늘"_qs << u"는"_qs << QStringList{u"종성 ㄹ (W)"_qs};
        QTest::newRow("final left out, 3f") << three << u"안"_qs << u"아"_qs << QStringList{u"종성 ㄴ (S)"_qs};
        // Vowels have one key on either layout, and their label carries no prefix even on
        // three-set.
        QTest::newRow("vowel, 3f") << three << u"녕"_qs << u"넝"_qs << QStringList{u"ㅕ (E)"_qs};
        QTest::newRow("typed right, 3f") << three << u"안녕"_qs << u"안녕"_qs << QStringList{};
    }
    void missesOnTheTypistsLayout()
    {
        QFETCH(int, layout);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(QStringList, missed);
        const auto kind = suite::KeyboardLayout(layout);
        // Built for the chosen layout, so misses are traced to that layout's keys.
        TypingTally tally(kind);
        tally.add(typed, text);
        QStringList got;
        int due = 0;
        for (const KeyCount& k : tally.keys()) {
            due += k.expected;
            // The layout form of keyLabel follows below, so the prefix and key letter match the
            // chosen layout.
            if (k.errors > 0)
                got << keyLabel(kind, k.stroke);
        }
        QCOMPARE(got, missed);
        // For "안녕" that is at least 4 keys due; text.size() counts one unit per Hangul syllable
        // here, as all of them lie in the Basic Multilingual Plane.
        QVERIFY(due >= text.size() * 2);  // every syllable's initial and vowel was due
    }

    // Spans count back from today, today included: from the 31st a week starts on the 25th, seven
    // days, and a month on the 2nd, thirty days, not the 1st of the month. All gives a null date,
    // as an empty since does in chartValuesMatchWholeRecords.
    void spans()
    {
        const QDate today(2026, 3, 31);
        QCOMPARE(spanStart(Span::Week, today), QDate(2026, 3, 25));
        QCOMPARE(spanStart(Span::Month, today), QDate(2026, 3, 2));
        QVERIFY(spanStart(Span::All, today).isNull());
    }

    // Four keys are left with misses; the expected order fits their share missed, Shift+Q and R at
    // one in two, Shift at one in four, and plain Q, at one in twenty, is not among the three
    // returned.
    void weakest()
    {
        const std::vector<KeyCount> totals{
            {{"q", true}, 10, 5}, {{"q", false}, 100, 5}, {{"k", false}, 50, 0},
            {{"shift", false}, 20, 5}, {{"r", false}, 4, 2}, {{"p", true}, 1, 1},
        };
        QStringList got;
        for (const KeyCount& k : weakestKeys(totals, 3, 2))
            got << keyLabel(k.stroke);
        // ㅖ was due only once: too few to call it weak; ㅏ was never missed.
        QCOMPARE(got, (QStringList{u"ㅃ (Shift+Q)"_qs, u"ㄱ (R)"_qs, u"Shift"_qs}));
    }

    // Every practice keeps its own fields, and only those.
    void storedRows_data()
    {
        // Each row lists the CSV columns between the leading date and time and the trailing column
        // of missed keys, fifteen values; a practice's own fields show and the rest stay empty.
        QTest::addColumn<int>("practice");
        QTest::addColumn<QStringList>("row");  // what the CSV export shows of it
        // The typing practices keep speed, accuracy as a percent with one decimal, characters,
        // seconds and passage.
        QTest::newRow("sentence") << int(Practice::Sentence)
                                  << QStringList{u"짧은글 연습"_qs, "312", "95.0", "20", "4.0", u"하늘"_qs, "", "", "", "", "", "", "", "", ""};
        QTest::newRow("page") << int(Practice::Page)
                              << QStringList{u"긴글 연습"_qs, "312", "95.0", "20", "4.0", u"하늘"_qs, "", "", "", "", "", "", "", "", ""};
        QTest::newRow("test") << int(Practice::Test)
                              << QStringList{u"타자 검정"_qs, "312", "95.0", "20", "4.0", u"하늘"_qs, "", "", "", "", "", "", "", "", ""};
        // The key drill keeps accuracy, seconds, the jamo asked and the key pressed, but drops
        // speed and characters, though both were filled.
        QTest::newRow("key") << int(Practice::Key)
                             << QStringList{u"자리 연습"_qs, "", "95.0", "", "4.0", "", u"ㄱ"_qs, "R", "", "", "", "", "", "", ""};
        QTest::newRow("acid rain") << int(Practice::AcidRain)
                                   << QStringList{u"산성비"_qs, "", "", "", "", "", "", "", u"한글"_qs, u"3단계"_qs, "", "7", "", "", ""};
        QTest::newRow("war") << int(Practice::War)
                             << QStringList{u"전쟁"_qs, "", "", "", "", "", "", "", "", "", u"승리"_qs, "7", "", "", ""};
        // A time limit of 60 shows as 60.0, with one decimal like the other fractional fields.
        QTest::newRow("word catch") << int(Practice::WordCatch)
                                    << QStringList{u"단어잡기"_qs, "", "", "", "", "", "", "", "", "", "", "7", "60.0", "", ""};
        // The race keeps seconds, difficulty and place, and drops the score that was set.
        QTest::newRow("race") << int(Practice::Race)
                              << QStringList{u"달리기"_qs, "", "", "", "4.0", "", "", "", "", "", "", "", "", u"중급자"_qs, "2"};
    }
    void storedRows()
    {
        QFETCH(int, practice);
        QFETCH(QStringList, row);
        const QString path = file(QStringLiteral("rows-%1.sqlite").arg(practice));
        PracticeRecord r = at(Practice(practice), "2026-03-02 10:11:12");
        // Every field filled: the store keeps those of the practice.
        r.speed = 312, r.accuracy = 0.95, r.characters = 20, r.seconds = 4, r.score = 7, r.timeLimit = 60, r.place = 2;
        const bool typing = r.practice == Practice::Sentence || r.practice == Practice::Page || r.practice == Practice::Test;
        if (typing)
            r.passage = u"하늘"_qs;
        if (r.practice == Practice::Key)
            r.asked = u"ㄱ"_qs, r.pressed = "R";
        if (r.practice == Practice::AcidRain)
            r.language = u"한글"_qs, r.level = u"3단계"_qs;
        if (r.practice == Practice::War)
            r.outcome = u"승리"_qs;
        if (r.practice == Practice::Race)
            r.difficulty = u"중급자"_qs;
        // Shift+Q due twice and missed once, K due three times and never missed: the CSV shows
        // only the first, the totals both.
        r.keys = {{{"q", true}, 2, 1}, {{"k", false}, 3, 0}};
        {
            // The writing store ends with this block, so the store opened below reads a file no
            // other store in this test holds open.
            RecordStore store;
            QCOMPARE(store.open(path), RecordStore::Opened::Ready);
            QVERIFY(store.insert(r));
        }
        RecordStore store;
        QCOMPARE(store.open(path, true), RecordStore::Opened::Ready);
        // Exactly one record is back, the one inserted, with its time kept to the second.
        const std::vector<PracticeRecord> kept = store.records(std::nullopt, {}, true);
        QCOMPARE(kept.size(), size_t(1));
        QCOMPARE(kept[0].at, r.at);
        QStringList shown = csvRow(kept[0]);
        // The date and time columns are taken off the front and the missed-keys column off the
        // end, so what is left lines up with the data row.
        QCOMPARE(shown.takeFirst(), u"2026-03-02"_qs);
        QCOMPARE(shown.takeFirst(), u"10:11:12"_qs);
        QCOMPARE(shown.takeLast(), u"ㅃ (Shift+Q) 1/2"_qs);  // only the keys missed, with how often due
        QCOMPARE(shown, row);
        // The totals hold every key due, missed or not.
        std::vector<KeyCount> totals = store.keyTotals();
        QCOMPARE(totals.size(), size_t(2));
    }

    void keyTotalsRunOn()
    {
        // Totals are kept per stroke across records: Shift+Q is 2 due, 1 missed in a and 1 and 1
        // in b, giving 3 and 2, while R appears only in b.
        const QString path = file(QStringLiteral("totals.sqlite"));
        RecordStore store;
        QCOMPARE(store.open(path), RecordStore::Opened::Ready);
        PracticeRecord a = at(Practice::Sentence, "2026-03-02 10:00:00");
        a.keys = {{{"q", true}, 2, 1}};
        PracticeRecord b = at(Practice::Key, "2026-03-02 10:01:00");
        b.keys = {{{"q", true}, 1, 1}, {{"r", false}, 1, 0}};
        // Both records go in with one call to the vector form of insert.
        QVERIFY(store.insert(std::vector<PracticeRecord>{a, b}));
        const std::vector<KeyCount> totals = store.keyTotals();
        QCOMPARE(totals.size(), size_t(2));
        QCOMPARE(totals[0], (KeyCount{{"q", true}, 3, 2}));
        QCOMPARE(totals[1], (KeyCount{{"r", false}, 1, 0}));
    }

    // A file of the first schema: its rows stay, the key drill's presses start the keys' totals.
    void migratesFromTheFirstSchema()
    {
        // The fixture script builds a first-schema file; opening it through the store brings it to
        // this build's schema.
        const QString path = file(QStringLiteral("v1.sqlite"));
        QVERIFY(suite::test::runScript(QStringLiteral(RECORDS_FIXTURES "/schema-v1.sql"), path));
        RecordStore store;
        QCOMPARE(store.open(path), RecordStore::Opened::Ready);
        QCOMPARE(store.schemaVersion(), RecordStore::SchemaVersion);
        const std::vector<PracticeRecord> kept = store.records();
        // The fixture's six rows are all kept, in the order indexed below.
        QCOMPARE(kept.size(), size_t(6));
        QCOMPARE(kept[0].practice, Practice::Sentence);
        QCOMPARE(kept[0].passage, u"나는 학교에 간다"_qs);
        QCOMPARE(kept[5].level, u"3단계"_qs);
        QCOMPARE(kept[5].score, 57);
        const std::vector<KeyCount> totals = store.keyTotals();
        // Three plain strokes, none with Shift; R was due twice and missed once.
        QCOMPARE(totals, (std::vector<KeyCount>{{{"a", false}, 1, 0}, {{"q", false}, 1, 1}, {{"r", false}, 2, 1}}));
        // And it takes new rows with their keys.
        PracticeRecord r = at(Practice::Sentence, "2026-03-03 10:00:00");
        r.keys = {{{"q", false}, 1, 1}};
        QVERIFY(store.insert(r));
        // The six migrated rows plus the new one.
        QCOMPARE(store.count(), 7);
        // Index 1 is Q, between A and R as listed above; its 1 due and 1 missed from the fixture
        // gain the new unit's 1 and 1.
        QCOMPARE(store.keyTotals()[1], (KeyCount{{"q", false}, 2, 2}));
    }

    // A file of every earlier schema comes to this one: its units and keys kept, the index the
    // charts read from made, and the charts the same as from every record read whole.
    void migratesFromEveryEarlierSchema_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("units");
        QTest::addColumn<QStringList>("keys");  // the keys' totals: "key+shift expected/errors"
        QTest::newRow("first") << QStringLiteral("schema-v1") << 6 << QStringList{"a 1/0", "q 1/1", "r 2/1"};
        // The second fixture's four units give Shift+Q 2 due, 1 missed and R 1 due, none missed.
        QTest::newRow("second") << QStringLiteral("schema-v2") << 4 << QStringList{"q+shift 2/1", "r 1/0"};
    }
    void migratesFromEveryEarlierSchema()
    {
        QFETCH(QString, fixture);
        QFETCH(int, units);
        QFETCH(QStringList, keys);
        const QString path = file(QStringLiteral("migrated-%1.sqlite").arg(fixture));
        // The fixture name picks the script, so each row starts from its own schema.
        QVERIFY(suite::test::runScript(QStringLiteral(RECORDS_FIXTURES "/%1.sql").arg(fixture), path));
        {
            RecordStore store;
            QCOMPARE(store.open(path), RecordStore::Opened::Ready);
            QCOMPARE(store.schemaVersion(), RecordStore::SchemaVersion);
            QCOMPARE(store.count(), units);
            QStringList totals;
            for (const KeyCount& k : store.keyTotals())
                totals << QStringLiteral("%1%2 %3/%4").arg(k.stroke.key, k.stroke.shift ? "+shift" : "").arg(k.expected).arg(k.errors);
            QCOMPARE(totals, keys);
            // On the migrated file, the chart read through the database equals the one made from
            // every record read whole.
            QCOMPARE(chartData(store, {}), chartDataByRows(store, {}));
            QCOMPARE(chartData(store, {}).records, units);
        }
        // A plain connection under its own name, apart from the store's, to look at the indexes
        // directly.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("indexes"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'units' ORDER BY name")));
        QStringList indexes;
        while (q.next())
            indexes << q.value(0).toString();
        // The three indexes on units, in name order.
        QCOMPARE(indexes, (QStringList{"units_at", "units_days", "units_kind_at"}));
        // The query and the database handle are dropped before removeDatabase, since Qt warns when
        // a connection is removed while a QSqlDatabase or query still uses it.
        q = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("indexes"));
    }

    // A file whose schema number is above this build's is opened and used as it is, not migrated
    // down or set aside.
    void aNewerSchemaIsKept()
    {
        const QString path = file(QStringLiteral("newer.sqlite"));
        {
            RecordStore store;
            QCOMPARE(store.open(path), RecordStore::Opened::Ready);
        }
        // The script runs on a file the store made and then closed, raising its schema number past
        // this build's.
        QVERIFY(suite::test::runScript(QStringLiteral(RECORDS_FIXTURES "/newer.sql"), path));
        RecordStore store;
        QCOMPARE(store.open(path), RecordStore::Opened::Ready);
        // The number read is still the newer one, so the store left it unchanged; the insert below
        // shows the file still takes rows.
        QCOMPARE(store.schemaVersion(), RecordStore::SchemaVersion + 1);
        QVERIFY(store.insert(at(Practice::War, "2026-03-03 10:00:00")));
        QCOMPARE(store.count(), 1);
    }

    // Two files the store cannot read as a database: plain text, and a database header's opening
    // string with filler after it.
    void damaged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a database") << QByteArray("this is not a database, only words\n").repeated(200);
        QByteArray header("SQLite format 3");
        // A QByteArray built from a C string stops before its NUL, so the zero that ends SQLite's
        // 16-byte header string is added by hand.
        header.append('\0');
        QTest::newRow("a database's header, then rubbish") << header + QByteArray(8000, '\x5a');
    }
    // The damaged file is kept beside under a name of its own, and a new one starts.
    void damaged()
    {
        QFETCH(QByteArray, bytes);
        // The data tag, with spaces made hyphens, gives each row a file of its own.
        const QString path = file(QStringLiteral("damaged-%1.sqlite").arg(QTest::currentDataTag()).replace(' ', '-'));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        RecordStore store;
        // Replaced, not Ready, tells the caller that the file was set aside and a new one made.
        QCOMPARE(store.open(path), RecordStore::Opened::Replaced);
        const QString aside = store.damagedCopy();
        // The copy is named after the file, with ".damaged-" and today's ISO date.
        QCOMPARE(aside, path + QStringLiteral(".damaged-") + QDate::currentDate().toString(Qt::ISODate));
        QFile kept(aside);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The copy holds exactly the bytes written.
        QCOMPARE(kept.readAll(), bytes);
        // The new file starts empty: one insert, one record.
        QVERIFY(store.insert(at(Practice::War, "2026-03-03 10:00:00")));
        QCOMPARE(store.count(), 1);
    }

    // Two damaged files at the same path on one day: the second copy must not overwrite the first.
    void damagedTwiceOnADay()
    {
        const QString path = file(QStringLiteral("twice.sqlite"));
        for (int round = 0; round < 2; ++round) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
            f.close();
            RecordStore store;
            // The store goes out of scope each round, so the next round writes over a file no
            // store holds.
            QCOMPARE(store.open(path), RecordStore::Opened::Replaced);
        }
        const QString day = QDate::currentDate().toString(Qt::ISODate);
        QVERIFY(QFileInfo::exists(path + ".damaged-" + day));
        // The second copy takes "-2" after the date.
        QVERIFY(QFileInfo::exists(path + ".damaged-" + day + "-2"));
    }

    // Two programs writing at once: each waits its turn, and every row is kept.
    void twoWritersAtOnce()
    {
        const QString path = file(QStringLiteral("two.sqlite"));
        {
            RecordStore first;
            QCOMPARE(first.open(path), RecordStore::Opened::Ready);
        }
        constexpr int Each = 150;
        // Atomic because both threads add to it.
        std::atomic<int> failures = 0;
        const auto writer = [&](Practice practice) {
            RecordStore store;
            if (store.open(path) != RecordStore::Opened::Ready) {
                // A store that fails to open counts every row it would have written as failed.
                failures += Each;
                return;
            }
            for (int i = 0; i < Each; ++i) {
                PracticeRecord r = at(practice, "2026-03-02 10:00:00");
                r.score = i;
                r.keys = {{{"q", false}, 1, 1}};
                failures += store.insert(r) ? 0 : 1;
            }
        };
        std::thread a(writer, Practice::War);
        std::thread b(writer, Practice::AcidRain);
        a.join();
        b.join();
        QCOMPARE(failures.load(), 0);
        RecordStore store;
        QCOMPARE(store.open(path, true), RecordStore::Opened::Ready);
        QCOMPARE(int(store.records(Practice::War).size()), Each);
        QCOMPARE(int(store.records(Practice::AcidRain).size()), Each);
        // Each insert carries Q 1 due, 1 missed, so all 300 units of both writers show in the
        // totals.
        QCOMPARE(store.keyTotals(), (std::vector<KeyCount>{{{"q", false}, 2 * Each, 2 * Each}}));
    }

    // The charts' day points read as numbers the database picks are those of every record read
    // whole: each practice's measures over days with odd and even counts, ties and fractions,
    // from a day on or over all; with a newer program's kind and empty fields among them; and
    // from a file of the first schema.
    void chartValuesMatchWholeRecords_data()
    {
        // since is an ISO day, empty for all days; records is how many records the charts take,
        // checked against both readings.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("since");
        QTest::addColumn<int>("records");  // how many the charts take
        QTest::newRow("every practice, all days") << QStringLiteral("mixed") << QString() << 64;
        // From the third day on, five of each practice's eight records remain (days 3, 3, 3, 5,
        // 5), 40 in all.
        QTest::newRow("every practice, from a day") << QStringLiteral("mixed") << QStringLiteral("2026-03-03") << 40;
        // One race stored through the store plus three raw rows make four units, of which the
        // charts take three.
        QTest::newRow("a newer kind and empty fields") << QStringLiteral("odd") << QString() << 3;
        QTest::newRow("first schema") << QStringLiteral("v1") << QString() << 6;
        QTest::newRow("second schema, read as it is") << QStringLiteral("v2") << QString() << 4;
    }
    void chartValuesMatchWholeRecords()
    {
        QFETCH(QString, file);
        QFETCH(QString, since);
        QFETCH(int, records);
        // this-> is needed because the fetched QString named file hides the member function file.
        const QString path = this->file(QStringLiteral("charts-%1.sqlite").arg(file));
        // Rows that name the same file share it: the second "mixed" row finds the first row's file
        // in the shared directory and reads it unchanged.
        if (!QFileInfo::exists(path)) {
            if (file == QLatin1String("v1") || file == QLatin1String("v2")) {
                QVERIFY(suite::test::runScript(QStringLiteral(RECORDS_FIXTURES "/schema-%1.sql").arg(file), path));
            } else {
                RecordStore store;
                QCOMPARE(store.open(path), RecordStore::Opened::Ready);
                std::vector<PracticeRecord> kept;
                if (file == QLatin1String("mixed")) {
                    // Eight records a practice over five days: a day of one, of two (the mean of
                    // the middle two), of three with a tie; fractions of a second and of accuracy.
                    const std::array<int, 8> days{1, 2, 2, 3, 3, 3, 5, 5};
                    for (int p = 0; p < PracticeKinds; ++p)
                        for (int i = 0; i < 8; ++i) {
                            // The hour is 1 followed by i, so a practice's eight records sit from
                            // ten to seventeen o'clock on the day days[i] picks.
                            PracticeRecord r = at(Practice(p), QStringLiteral("2026-03-0%1 1%2:00:00").arg(days[size_t(i)]).arg(i));
                            // Speeds spread between 150 and 239, shifted by the practice, so each
                            // practice's series differs.
                            r.speed = 150 + (i * 37 + p) % 90;
                            // Accuracy is a fraction of 23, from 17/23 to 23/23; for i = 1 it is
                            // 20/23.
                            r.accuracy = (17.0 + (i * 3) % 7) / 23;
                            r.characters = 23;
                            // Seconds run from 0.1 to 0.5 plus the practice number, tenths that
                            // binary cannot hold exactly.
                            r.seconds = 0.1 * (i % 5 + 1) + p;
                            // On the third day i runs from 3 to 5, giving scores 39, 31 and 25,
                            // median 31.
                            r.score = i == 4 ? 31 : (i * 13) % 40;
                            // Places cycle from 1 to 6.
                            r.place = 1 + i % 6;
                            kept.push_back(r);
                        }
                } else {
                    kept.push_back(at(Practice::Race, "2026-03-02 08:00:00"));
                }
                QVERIFY(store.insert(kept));
            }
            if (file == QLatin1String("odd")) {
                // A kind this program does not know, and a sentence and a race with their numbers
                // left empty, as no writer of ours leaves them.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("odd"));
                db.setDatabaseName(path);
                QVERIFY(db.open());
                QSqlQuery q(db);
                QVERIFY(q.exec(QStringLiteral("INSERT INTO units(kind, at, speed, score) VALUES('relay', '2026-03-02 09:00:00', 500, 9)")));
                QVERIFY(q.exec(QStringLiteral("INSERT INTO units(kind, at) VALUES('sentence', '2026-03-02 09:30:00')")));
                QVERIFY(q.exec(QStringLiteral("INSERT INTO units(kind, at, seconds) VALUES('race', '2026-03-02 10:00:00', 41.5)")));
                // Same release order as in migratesFromEveryEarlierSchema: the handle is cleared
                // before removeDatabase.
                db.close();
                db = QSqlDatabase();
                QSqlDatabase::removeDatabase(QStringLiteral("odd"));
            }
        }
        RecordStore store;
        QCOMPARE(store.open(path, true), RecordStore::Opened::Ready);
        // An empty since parses to a null date, the same kind of value spanStart gives for
        // Span::All.
        const QDate from = QDate::fromString(since, Qt::ISODate);
        // Records read whole give the reference that the database's reading must match.
        const ChartData expected = chartDataByRows(store, from);
        QCOMPARE(expected.records, records);
        // A non-empty series guards against two empty results comparing equal.
        QVERIFY(!expected.series.empty());
        const ChartData got = chartData(store, from);
        QCOMPARE(got.records, expected.records);
        // Series are compared one by one so a failure names the practice; the size check after
        // catches series that only got has, and the whole comparison anything else ChartData
        // compares.
        for (const auto& [key, points] : expected.series) {
            QVERIFY2(got.series.contains(key), qPrintable(practiceName(key.first)));
            QCOMPARE(got.series.at(key), points);
        }
        QCOMPARE(got.series.size(), expected.series.size());
        QVERIFY(got == expected);
    }

    // The clock passed in gives the time stored for the unit, since the record's own time is left
    // unset.
    void writerKeepsWhatItIsHanded()
    {
        const QString path = file(QStringLiteral("writer.sqlite"));
        const QDateTime stamp(QDate(2026, 3, 4), QTime(8, 30));
        {
            RecordWriter writer(path, [&] { return stamp; });
            PracticeRecord r;
            r.practice = Practice::WordCatch;
            r.score = 12;
            r.timeLimit = 60;
            r.keys = {{{"t", true}, 2, 2}};
            writer.record(r);
            // The totals take the unit at once, before it is written.
            bool seen = false;
            // Checked right after record(), before flush, so the totals must already include the
            // unit.
            for (const KeyCount& k : writer.keyTotals())
                seen = seen || k == KeyCount{{"t", true}, 2, 2};
            QVERIFY(seen);
            // The file is read right after flush, so by then the unit is in it.
            writer.flush();
            RecordStore store;
            QCOMPARE(store.open(path, true), RecordStore::Opened::Ready);
            const std::vector<PracticeRecord> kept = store.records();
            QCOMPARE(kept.size(), size_t(1));
            QCOMPARE(kept[0].at, stamp);
            QCOMPARE(kept[0].score, 12);
            writer.record(r);  // still queued when the writer ends: written before it goes
        }
        RecordStore store;
        QCOMPARE(store.open(path, true), RecordStore::Opened::Ready);
        // Two units: the one flushed and the one still queued when the writer ended.
        QCOMPARE(store.count(), 2);
        // A new writer starts from the totals kept.
        RecordWriter again(path);
        again.flush();
        // Polled because the totals kept in the file may arrive after flush returns; two units of
        // Shift+T with 2 and 2 give 4 and 4.
        QTRY_COMPARE(again.keyTotals(), (std::vector<KeyCount>{{{"t", true}, 4, 4}}));
    }

    // Opened when needed, the writer leaves the file alone until a unit, the totals or prepare()
    // ask for it; ended before that, it never opens it.
    void writerOpensWhenNeeded_data()
    {
        QTest::addColumn<QString>("ask");
        QTest::newRow("nothing") << QString();
        QTest::newRow("prepare") << QStringLiteral("prepare");
        QTest::newRow("totals") << QStringLiteral("totals");
        QTest::newRow("unit") << QStringLiteral("unit");
    }
    void writerOpensWhenNeeded()
    {
        QFETCH(QString, ask);
        // Each row has its own file, so the earlier writer's unit is the only one there at the
        // start.
        const QString path = file(QStringLiteral("needed-%1.sqlite").arg(ask));
        {
            // A writer opened the default way writes one unit with K 3 due, 1 missed, and ends,
            // leaving it in the file.
            RecordWriter earlier(path);
            PracticeRecord r = at(Practice::War, "2026-03-03 10:00:00");
            r.keys = {{{"k", false}, 3, 1}};
            earlier.record(r);
        }
        const QString fresh = file(QStringLiteral("needed-fresh-%1.sqlite").arg(ask));
        {
            // No clock is passed, and the writer waits to open the file; untouched is the same, on
            // a path where no file exists yet.
            RecordWriter writer(path, nullptr, RecordWriter::Opening::WhenNeeded);
            RecordWriter untouched(fresh, nullptr, RecordWriter::Opening::WhenNeeded);
            if (ask == u"prepare") {
                writer.prepare();
                untouched.prepare();
            } else if (ask == u"totals") {
                writer.keyTotals();
                untouched.keyTotals();
            } else if (ask == u"unit") {
                writer.record(at(Practice::War, "2026-03-04 10:00:00"));
                untouched.record(at(Practice::War, "2026-03-04 10:00:00"));
                writer.flush();
                untouched.flush();
            }
            if (!ask.isEmpty()) {
                // The totals kept in the file join this run's once it is open.
                QTRY_VERIFY(!writer.keyTotals().empty());
                QCOMPARE(writer.keyTotals(), (std::vector<KeyCount>{{{"k", false}, 3, 1}}));
                // The fresh path gets a file once anything is asked of its writer.
                QTRY_VERIFY(QFile::exists(fresh));
            }
        }
        // With nothing asked, the fresh file never exists, even after its writer has ended.
        QCOMPARE(QFile::exists(fresh), !ask.isEmpty());
        RecordStore store;
        QCOMPARE(store.open(path, true), RecordStore::Opened::Ready);
        // Only a recorded unit adds to the one the earlier writer left.
        QCOMPARE(store.count(), ask == u"unit" ? 2 : 1);
    }

    // A file that can't be made: every unit is dropped, and the user is told once.
    void writerThatCannotOpen()
    {
        // An ordinary file named blocker, then used below as if it were a folder, so the path
        // under it can't be made.
        QFile blocker(file(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        RecordWriter writer(blocker.fileName() + QStringLiteral("/records.sqlite"));
        // The spy is set up before anything is recorded, so it catches every trouble signal sent
        // after.
        QSignalSpy trouble(&writer, &RecordWriter::trouble);
        // The writer stops working once it fails to open, before any unit is recorded.
        QTRY_VERIFY(!writer.working());
        writer.record(at(Practice::War, "2026-03-03 10:00:00"));
        writer.flush();
        // One unit recorded, one trouble signal, its first argument the message for the user.
        QTRY_COMPARE(trouble.size(), 1);
        QVERIFY(trouble[0][0].toString().contains(u"기록이 남지 않습니다"_qs));
    }

    // A file of 5000 bytes that are no database.
    void writerOnADamagedFile()
    {
        const QString path = file(QStringLiteral("writer-damaged.sqlite"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'z'));
        f.close();
        RecordWriter writer(path);
        QSignalSpy trouble(&writer, &RecordWriter::trouble);
        writer.record(at(Practice::War, "2026-03-03 10:00:00"));
        writer.flush();
        // The writer reports the damage, yet stays working: the unit lands in the new file, the
        // only record in it.
        QTRY_COMPARE(trouble.size(), 1);
        QVERIFY(trouble[0][0].toString().contains(u"손상되어"_qs));
        QVERIFY(writer.working());
        RecordStore store;
        QCOMPARE(store.open(path, true), RecordStore::Opened::Ready);
        QCOMPARE(store.count(), 1);
    }

    // Lines end in CR LF; a field holding a comma, a quote or a line end is quoted, and quotes
    // inside it are doubled.
    void csvLines_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("line");
        // Plain fields, Hangul and an empty last field go out unquoted.
        QTest::newRow("plain") << QStringList{"a", u"나"_qs, ""} << u"a,나,\r\n"_qs;
        QTest::newRow("comma") << QStringList{"a,b"} << u"\"a,b\"\r\n"_qs;
        QTest::newRow("quote") << QStringList{"say \"hi\""} << u"\"say \"\"hi\"\"\"\r\n"_qs;
        // A lone CR is enough to quote the field.
        QTest::newRow("line end") << QStringList{"a\rb"} << u"\"a\rb\"\r\n"_qs;
    }
    void csvLines()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, line);
        QCOMPARE(csvLine(fields), line);
    }

    void csvFile()
    {
        const QString path = file(QStringLiteral("csv.sqlite"));
        RecordStore store;
        QCOMPARE(store.open(path), RecordStore::Opened::Ready);
        PracticeRecord r = at(Practice::Sentence, "2026-03-02 10:11:12");
        r.passage = u"하나, 둘"_qs;
        r.speed = 200;
        r.accuracy = 0.5;
        QVERIFY(store.insert(r));
        QVERIFY(store.insert(at(Practice::War, "2026-03-01 09:00:00")));
        const QString out = file(QStringLiteral("out.csv"));
        QVERIFY(exportCsv(store, out));
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The file starts with the UTF-8 byte order mark.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // The three mark bytes are cut before decoding, then the lines are split on CR LF.
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 4);  // header, two records, and the empty end after the last line end
        QCOMPARE(lines[0], csvHeader().join(','));
        // The war record, inserted second but a day earlier, comes first.
        QVERIFY(lines[1].startsWith(u"2026-03-01,09:00:00,전쟁,"_qs));  // oldest first
        // The passage with a comma is quoted.
        QVERIFY(lines[2].contains(u",\"하나, 둘\","_qs));
        // Speed 200 shows as it is, and accuracy 0.5 shows as 50.0.
        QVERIFY(lines[2].contains(u",200,50.0,"_qs));
    }
};

// A QCoreApplication runs the tests, since none of them needs a window.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
