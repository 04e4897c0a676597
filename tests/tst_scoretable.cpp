// Acid Rain's score table "\xkwk.txt": reading damaged files, who earns a place and where, the
// record format, the listing, and a rewrite that never loses the table.
#include "shared/core/text/cp949.h"
#include "shared/core/text/programfolder.h"
#include "tavomi/acidrain/scoretable.h"
#include "tests/support/unwritablefolder.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace suite;
using namespace suite::tavomi;

namespace {

// The tests write xkwk.txt into the program folder and read it through this name, so the lookup
// must resolve it against that folder.
const QString Table = QStringLiteral("\\xkwk.txt");

// A fixture (UTF-8, one record a line) as the program folder holds it: code page 949, CR LF.
QByteArray fixtureBytes(const QString& name)
{
    // ACIDRAIN_FIXTURES is the fixture folder given at build time. A fixture that cannot be opened
    // gives empty bytes, so install would write an empty table.
    QFile file(QStringLiteral(ACIDRAIN_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // Fixtures are stored with LF line ends, and the table file uses CR LF.
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return encodeCp949(text);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives empty bytes, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ScoreTable fullTable()
{
    // Ten records in descending order, with two pairs of equal scores (30, 30 and 20, 20) for the
    // placement tests.
    return {{{u"가람"_qs, 90}, {u"나래"_qs, 80}, {u"다솜"_qs, 70}, {u"라온"_qs, 60}, {u"마루"_qs, 50},
             {u"바다"_qs, 40}, {u"사랑"_qs, 30}, {u"아라"_qs, 30}, {u"자람"_qs, 20}, {u"차오름"_qs, 20}}};
}

// The scores of a table in order, to compare at a glance.
QList<int> scores(const ScoreTable& table)
{
    QList<int> out;
    for (const ScoreRecord& r : table)
        out << r.score;
    return out;
}

QStringList names(const ScoreTable& table)
{
    QStringList out;
    for (const ScoreRecord& r : table)
        out << r.name;
    return out;
}

}  // namespace

class TestScoreTable : public QObject {
    Q_OBJECT

private:
    // The program folder for every test except installedCopyKeepsScoresInTheUserFolder, which
    // switches to its own folder and restores this one.
    QTemporaryDir folder;

    void install(const QString& fixture)
    {
        // Overwrites any table already there with the fixture's CP949, CR LF bytes.
        QFile file(folder.filePath(QStringLiteral("xkwk.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fixtureBytes(fixture));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // Points the program folder at the temporary folder, so reads and writes through Table
        // land there.
        setProgramFolder(folder.path());
    }

    // Removes the table before each test, so no test reads a file another one wrote.
    void init() { QFile::remove(folder.filePath(QStringLiteral("xkwk.txt"))); }

    void readsTheTenRecordsInFileOrder()
    {
        install(QStringLiteral("full.txt"));
        QCOMPARE(readScoreTable(Table), fullTable());
    }

    void damagedFilesGiveTenSoundRecords_data()
    {
        QTest::addColumn<QString>("fixture");  // empty: no file at all
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("scores");
        // The name a record takes when the file gives none, as in the missing and empty-line
        // cases.
        const QString none = noName();
        // With no file the table still has ten records: the placeholder name and a score of 0.
        QTest::newRow("missing") << QString() << QStringList(10, none) << QList<int>(10, 0);
        // A file of three records is padded to ten with placeholder records.
        QTest::newRow("three records")
            << QStringLiteral("short.txt")
            << QStringList{u"가람"_qs, u"나래"_qs, u"다솜"_qs, none, none, none, none, none, none, none}
            << QList<int>{90, 80, 70, 0, 0, 0, 0, 0, 0, 0};
        // A damaged score never costs the record its name.
        QTest::newRow("scores that are no numbers")
            << QStringLiteral("notanumber.txt")
            << QStringList{u"가람"_qs, u"나래"_qs, u"다솜"_qs, u"라온"_qs, u"마루"_qs, u"바다"_qs, u"사랑"_qs, u"아라"_qs,
                           u"자람"_qs, u"차오름"_qs}
            << QList<int>{90, 0, 70, 60, 50, 0, 30, 30, 20, 0};
        // Scores outside the signed 16-bit range are held at 32767 or -32768, and the names are
        // kept.
        QTest::newRow("scores beyond 16 bits")
            << QStringLiteral("outofrange.txt")
            << QStringList{u"가람"_qs, u"나래"_qs, u"다솜"_qs, u"라온"_qs, u"마루"_qs, u"바다"_qs, u"사랑"_qs, u"아라"_qs,
                           u"자람"_qs, u"차오름"_qs}
            << QList<int>{32767, 80, 70, 60, 50, 40, 30, -32768, 20, 20};
    }

    void damagedFilesGiveTenSoundRecords()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, scores);
        if (!fixture.isEmpty())
            install(fixture);
        const ScoreTable table = readScoreTable(Table);
        QCOMPARE(::names(table), names);
        QCOMPARE(::scores(table), scores);
    }

    // Each line is one record: a line that does not hold "name",score costs only its own record,
    // and the rewrite stores the ten as they were read.
    void oneBadLineCostsOnlyItself_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("score");

        // The inner double quote comes back as a single quote. The comma stays part of the name,
        // and 45 is still read as the score.
        QTest::newRow("a quote and a comma in the name")
            << encodeCp949(u"\"가\"나,다\",45"_qs) << u"가'나,다"_qs << 45;
        // Without a closing quote, the rest of the line, ",45" included, becomes the name and the
        // score is 0.
        QTest::newRow("no closing quote") << encodeCp949(u"\"가나,45"_qs) << u"가나,45"_qs << 0;
        QTest::newRow("no quotes") << encodeCp949(u"가나,45"_qs) << u"가나"_qs << 45;
        // With no comma there is no score. The quoted name is kept, and the score is 0.
        QTest::newRow("no comma") << encodeCp949(u"\"가나\" 45"_qs) << u"가나"_qs << 0;
        QTest::newRow("empty line") << QByteArray() << noName() << 0;
        // The two bytes that do not decode as text come back as two question marks. The score
        // survives.
        QTest::newRow("bytes that are no text") << QByteArray("\"\xFF\x80\",45") << u"??"_qs << 45;
        // The name is cut to MaxNameLength characters, and the record loses its score (0).
        QTest::newRow("a name of 100 000 characters")
            << "\"" + QByteArray(100000, 'x') + "\",45" << QString(MaxNameLength, u'x') << 0;
    }

    void oneBadLineCostsOnlyItself()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, name);
        QFETCH(int, score);

        // Splitting on '\n' leaves '\r' at the end of each line, so the replacement line needs its
        // own '\r' to stay CR LF. Index 3 is the fourth record.
        QList<QByteArray> lines = fixtureBytes(QStringLiteral("full.txt")).split('\n');
        lines[3] = line + '\r';
        {
            QFile file(folder.filePath(QStringLiteral("xkwk.txt")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Joining on '\n' restores the file with only the fourth line changed.
            file.write(lines.join('\n'));
        }
        ScoreTable expected = fullTable();
        expected[3] = {name, score};
        const ScoreTable table = readScoreTable(Table);
        QCOMPARE(table, expected);

        // The rewrite must read back unchanged and be byte for byte what formatScoreTable
        // produces, so the writer and the formatter agree.
        QVERIFY(writeScoreTable(Table, table));
        QCOMPARE(readScoreTable(Table), expected);
        QCOMPARE(fileBytes(folder.filePath(QStringLiteral("xkwk.txt"))), formatScoreTable(expected));
    }

    // A name of 100 MB on the first line: read as far as a name can reach, and the nine records
    // after it stay whole.
    void hugeNameIsCutAndTheRestStays()
    {
        {
            // Written a megabyte at a time, never held whole.
            QFile file(folder.filePath(QStringLiteral("xkwk.txt")));
            // The opening quote is written alone, then 100 MiB of 'x', so no single buffer holds
            // the whole name.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("\"") == 1);
            const QByteArray megabyte(1024 * 1024, 'x');
            for (int i = 0; i < 100; ++i)
                QVERIFY(file.write(megabyte) == megabyte.size());
            // Closes the name with the score 99, then appends the nine fixture lines after the
            // first one.
            const QByteArray rest = "\",99\r\n" + fixtureBytes(QStringLiteral("full.txt")).split('\n').mid(1).join('\n');
            QVERIFY(file.write(rest) == rest.size());
            // 1 + 100 × 1 048 576 + rest bytes: the file really is over 100 MiB.
            QCOMPARE(file.size(), 1 + 100 * megabyte.size() + rest.size());
        }
        ScoreTable expected = fullTable();
        // As with the 100 000-character line, the cut name loses its score: 99 is read as 0.
        expected[0] = {QString(MaxNameLength, u'x'), 0};
        QCOMPARE(readScoreTable(Table), expected);
    }

    // A table the suite wrote reads back as it was, also where its CP949 bytes happen to be
    // valid UTF-8 (a name such as "짱" is C2 AF, UTF-8's "¯").
    void writtenTableReadsBackAsItWas_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("firstName");
        QTest::newRow("a name CP949 shares with UTF-8")
            << encodeCp949(u"\"짱\",90\r\n\"Tom\",80\r\n"_qs) << u"짱"_qs;
        // A fixture whose bytes can also be read as UTF-8. The expected first name is what the
        // reader makes of it, and the rewrite must keep that.
        QTest::newRow("Hanja among numbers")
            << fileBytes(QStringLiteral(ACIDRAIN_FIXTURES "/hanja-read-as-utf8.bin")) << u"20"_qs;
        // A file that really is UTF-8 is read as UTF-8.
        QTest::newRow("saved in UTF-8 by a user")
            << u"\"가람\",90\r\n\"±\",80\r\n"_qs.toUtf8() << u"가람"_qs;
    }

    void writtenTableReadsBackAsItWas()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, firstName);
        // Guards against a missing fixture, which fileBytes returns as empty bytes.
        QVERIFY(!file.isEmpty());
        QFile out(folder.filePath(QStringLiteral("xkwk.txt")));
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
        out.close();
        const ScoreTable first = readScoreTable(Table);
        QCOMPARE(first[0].name, firstName);
        // Whatever encoding the original used, the rewritten file reads back as the same ten
        // records.
        QVERIFY(writeScoreTable(Table, first));
        QCOMPARE(readScoreTable(Table), first);
    }

    void qualifiesOnlyWhenItBeatsAListedScore_data()
    {
        QTest::addColumn<int>("hits");
        QTest::addColumn<bool>("qualifies");
        // The lowest listed score is 20, so 0 is below every place.
        QTest::newRow("0 never") << 0 << false;
        // Only a score strictly above the lowest listed one qualifies: 20 ties and is refused, 21
        // gets in.
        QTest::newRow("equal to the lowest") << 20 << false;
        QTest::newRow("one more than the lowest") << 21 << true;
        QTest::newRow("best of all") << 500 << true;
    }

    void qualifiesOnlyWhenItBeatsAListedScore()
    {
        QFETCH(int, hits);
        QFETCH(bool, qualifies);
        QCOMPARE(tavomi::qualifies(fullTable(), hits), qualifies);
    }

    void newcomerIsPlacedAfterEqualScores_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("place");
        QTest::addColumn<QStringList>("names");
        const QString n = u"새별"_qs;
        // The place is counted from 1, with 0 meaning not placed. The table stays at ten, so the
        // last record drops out.
        QTest::newRow("above all") << 91 << 1
                                   << QStringList{n, u"가람"_qs, u"나래"_qs, u"다솜"_qs, u"라온"_qs, u"마루"_qs,
                                                  u"바다"_qs, u"사랑"_qs, u"아라"_qs, u"자람"_qs};
        // A newcomer equal to a listed score goes after it: a 90 lands at place 2.
        QTest::newRow("equal to the first") << 90 << 2
                                            << QStringList{u"가람"_qs, n, u"나래"_qs, u"다솜"_qs, u"라온"_qs,
                                                           u"마루"_qs, u"바다"_qs, u"사랑"_qs, u"아라"_qs, u"자람"_qs};
        // 30 ties two records, so it goes after both at place 9, and the last 20 drops out.
        QTest::newRow("equal to two thirties") << 30 << 9
                                               << QStringList{u"가람"_qs, u"나래"_qs, u"다솜"_qs, u"라온"_qs,
                                                              u"마루"_qs, u"바다"_qs, u"사랑"_qs, u"아라"_qs, n,
                                                              u"자람"_qs};
        // Of the two lowest equal scores, the one listed last drops out.
        QTest::newRow("one above the lowest") << 21 << 9
                                              << QStringList{u"가람"_qs, u"나래"_qs, u"다솜"_qs, u"라온"_qs,
                                                             u"마루"_qs, u"바다"_qs, u"사랑"_qs, u"아라"_qs, n,
                                                             u"자람"_qs};
        // A score equal to the lowest gets no place, and the table is unchanged.
        QTest::newRow("equal to the lowest drops out") << 20 << 0 << names(fullTable());
    }

    void newcomerIsPlacedAfterEqualScores()
    {
        QFETCH(int, score);
        QFETCH(int, place);
        QFETCH(QStringList, names);
        ScoreTable table = fullTable();
        QCOMPARE(placeNewcomer(table, {u"새별"_qs, score}), place);
        QCOMPARE(::names(table), names);
        // The record at the returned place holds the newcomer's score.
        if (place > 0)
            QCOMPARE(table[static_cast<size_t>(place - 1)].score, score);
    }

    void sortingPutsAnUnorderedTableInOrder()
    {
        ScoreTable table = {{{u"a"_qs, 0}, {u"b"_qs, 5}, {u"c"_qs, 0}, {u"d"_qs, 7}, {u"e"_qs, 5},
                             {u"f"_qs, 0}, {u"g"_qs, 0}, {u"h"_qs, 0}, {u"i"_qs, 0}, {u"j"_qs, 1}}};
        // The table is sorted first, highest score first, with equal scores kept in their listed
        // order: d7, b5, e5, j1, then the zeros a, c, f, g, h, i. The 3 lands at place 4, after
        // the two fives, and i, the last zero, drops out.
        QCOMPARE(placeNewcomer(table, {u"n"_qs, 3}), 4);
        QCOMPARE(names(table), (QStringList{"d", "b", "e", "n", "j", "a", "c", "f", "g", "h"}));
    }

    void namesAndScoresKeepTheRecordFormat_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << u"새별"_qs << u"새별"_qs;
        // Names are neither trimmed nor rejected when only blank.
        QTest::newRow("blanks only stay") << QStringLiteral("   ") << QStringLiteral("   ");
        QTest::newRow("comma inside") << QStringLiteral("a,b") << QStringLiteral("a,b");
        // Double quotes, which delimit the name in the file, are stored as single quotes.
        QTest::newRow("double quote") << QStringLiteral("say \"hi\"") << QStringLiteral("say 'hi'");
        // CR and LF each become one space, so the record stays on one line.
        QTest::newRow("line end") << QStringLiteral("a\r\nb") << QStringLiteral("a  b");
        QTest::newRow("beyond code page 949") << u"Zoë😀"_qs << u"Zo??"_qs;
        // Cut to MaxNameLength characters: one character too many loses exactly one.
        QTest::newRow("longer than the name box takes")
            << QString(MaxNameLength + 1, u'가') << QString(MaxNameLength, u'가');
    }

    void namesAndScoresKeepTheRecordFormat()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // recordName gives the stored form directly. The write below must produce the same form
        // when the raw typed name is put in the table.
        QCOMPARE(recordName(typed), stored);
        ScoreTable table = fullTable();
        table[0].name = typed;
        QVERIFY(writeScoreTable(Table, table));
        const ScoreTable back = readScoreTable(Table);
        QCOMPARE(back[0].name, stored);
        // Only the changed record differs. The other nine are written and read back unchanged.
        for (size_t i = 1; i < back.size(); ++i)
            QCOMPARE(back[i], table[i]);
    }

    void countsBeyondSixteenBitsAreHeldAtTheLimit()
    {
        // Scores are held within the signed 16-bit range: 40000 becomes 32767 and -40000 becomes
        // -32768.
        QCOMPARE(recordScore(40000), 32767);
        QCOMPARE(recordScore(32767), 32767);
        QCOMPARE(recordScore(-40000), -32768);
        ScoreTable table = fullTable();
        // The held 32767 beats 90, so the newcomer takes place 1.
        QCOMPARE(placeNewcomer(table, {u"새별"_qs, recordScore(40000)}), 1);
        // Each record is a quoted name, a comma, the score and CR LF, all in CP949.
        QVERIFY(formatScoreTable(table).startsWith(encodeCp949(u"\"새별\",32767\r\n\"가람\",90\r\n"_qs)));
    }

    void fileIsWrittenExactlyInTheRecordFormat()
    {
        QVERIFY(writeScoreTable(Table, fullTable()));
        // The fixture is exactly the written format, which is why the tests above can compare
        // written bytes with it.
        QCOMPARE(fileBytes(folder.filePath(QStringLiteral("xkwk.txt"))), fixtureBytes(QStringLiteral("full.txt")));
    }

    void listingShowsFiveDigitsAndMarksTheNewcomer()
    {
        ScoreTable table = fullTable();
        table[9] = {u"음수"_qs, -5};
        // Lines are separated by a bare CR, with a blank line after the heading. Scores are padded
        // to five digits, and a negative one is a minus sign followed by five digits. The "-> "
        // marker goes before the record at the place given, counted from 1.
        const QString expected = u"높은 점수\r"
                                 u"\r가람 - 00090\r나래 - 00080\r-> 다솜 - 00070\r라온 - 00060\r마루 - 00050"
                                 u"\r바다 - 00040\r사랑 - 00030\r아라 - 00030\r자람 - 00020\r음수 - -00005"_qs;
        QCOMPARE(scoreListing(table, 3), expected);
        // Place 0 marks no record.
        QVERIFY(!scoreListing(table, 0).contains(QStringLiteral("->")));
    }

    // A disk that fills up in the middle of the rewrite: a file size limit makes every write
    // past a few bytes fail, whoever runs the test.
    void failedRewriteLeavesTheOldTableWhole()
    {
        install(QStringLiteral("full.txt"));
        const QByteArray before = fileBytes(folder.filePath(QStringLiteral("xkwk.txt")));
        ScoreTable changed = fullTable();
        changed[0] = {u"새별"_qs, 99};

        // Lowers the soft file-size limit to 16 bytes. SIGXFSZ is ignored, so a write past the
        // limit fails with an error instead of ending the process.
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = saved;
        tiny.rlim_cur = 16;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
        const bool written = writeScoreTable(Table, changed);
        // Both are restored right after the call and before any check, because a failed QVERIFY
        // returns early and would leave the limit in place for the later tests.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!written);
        QCOMPARE(fileBytes(folder.filePath(QStringLiteral("xkwk.txt"))), before);
        // The failed rewrite must leave no other file behind in the program folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("xkwk.txt")});
        QVERIFY(writeScoreTable(Table, changed));  // and the next rewrite still works
        QCOMPARE(readScoreTable(Table)[0], changed[0]);
    }

    // An installed copy, whose folder can't be written: the first game reads the shipped table,
    // its score is written to the user's data folder and read back from there in the next game;
    // the shipped table stays as shipped.
    void installedCopyKeepsScoresInTheUserFolder()
    {
        QTemporaryDir program, data;
        QVERIFY(program.isValid() && data.isValid());
        const QString shipped = program.filePath(QStringLiteral("xkwk.txt"));
        {
            QFile file(shipped);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(fixtureBytes(QStringLiteral("full.txt")));
        }
        const QByteArray shippedBytes = fileBytes(shipped);
        // The user data folder is placed under this temporary folder through XDG_DATA_HOME.
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        setProgramFolder(program.path());
        // Restores the shared program folder however the test ends, including an early return from
        // QFAIL or QVERIFY.
        const auto restore = qScopeGuard([this] { setProgramFolder(folder.path()); });
        testing::UnwritableFolder readOnly(program.path(), {data.path()});
        // If no unwritable folder can be made, the test fails rather than passing without checking
        // anything.
        if (!readOnly.whyNot().isEmpty())
            QFAIL(qPrintable(QStringLiteral("no unwritable program folder to test with: ") + readOnly.whyNot()));

        ScoreTable table = readScoreTable(Table);
        QCOMPARE(table, fullTable());
        // 85 falls between 90 and 80, so the newcomer takes place 2.
        QCOMPARE(placeNewcomer(table, {u"새별"_qs, 85}), 2);
        QVERIFY(writeScoreTable(Table, table));

        // The next read must find the new table, so reads have to prefer the user's copy over the
        // shipped one.
        QCOMPARE(readScoreTable(Table), table);
        // The rewrite lands under tavomi-suite in the user data folder, in the same record format.
        QCOMPARE(fileBytes(data.filePath(QStringLiteral("tavomi-suite/xkwk.txt"))), formatScoreTable(table));
        QCOMPARE(fileBytes(shipped), shippedBytes);
    }
};

// No widgets are used, so no GUI application is created.
QTEST_GUILESS_MAIN(TestScoreTable)
#include "tst_scoretable.moc"
