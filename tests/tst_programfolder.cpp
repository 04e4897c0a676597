// The program folder, the data path, where the files the suite writes live, and the item files
// that word and sentence lists use.
#include "cp949.h"
#include "programfolder.h"
#include "support/unwritablefolder.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace suite;

namespace {

const QString Scores = QStringLiteral("\\xkwk.txt");
const QByteArray Missing("(missing)");

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : Missing;
}

bool put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

}  // namespace

class TestProgramFolder : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    void write(const QString& name, const QByteArray& bytes)
    {
        QDir(dir_.path()).mkpath(QStringLiteral("txt"));
        QFile file(dir_.path() + QStringLiteral("/txt/") + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        setProgramFolder(dir_.path());
    }

    void readsItems_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("expected");  // positions 1 to count

        QTest::newRow("one item a line, CR LF") << "하늘\r\n바다\r\n" << 2 << QStringList{"하늘", "바다"};
        QTest::newRow("line feed and carriage return alone") << "하늘\n바다\r구름" << 3 << QStringList{"하늘", "바다", "구름"};
        QTest::newRow("quoted comma is one item") << "\"가, 나\",다\r\n" << 2 << QStringList{"가, 나", "다"};
        QTest::newRow("same text unquoted is two") << "가, 나,다\r\n" << 3 << QStringList{"가", "나", "다"};
        QTest::newRow("empty line gives an empty item") << "하늘\r\n\r\n바다\r\n" << 3 << QStringList{"하늘", "", "바다"};
        QTest::newRow("two commas give an empty item") << "가,,나" << 3 << QStringList{"가", "", "나"};
        QTest::newRow("blanks before an item skipped") << "   가\r\n\t나 다\r\n" << 2 << QStringList{"가", "나 다"};
        QTest::newRow("numbers read back as text") << "10\r\n007\r\n3.50\r\n-2\r\n" << 4 << QStringList{"10", "7", "3.5", "-2"};
        QTest::newRow("number forms") << "5.\r\n.5\r\n+3\r\n1e2\r\n-2.5E-1\r\n 4 \r\n" << 6
                                      << QStringList{"5", "0.5", "3", "100", "-0.25", "4"};
        QTest::newRow("not numbers stay as written") << ".\r\n1e\r\n1.2.3\r\n12abc\r\n+\r\ne5\r\n1e+\r\n" << 7
                                                     << QStringList{".", "1e", "1.2.3", "12abc", "+", "e5", "1e+"};
        QTest::newRow("quoted number stays as written") << "\"007\"" << 1 << QStringList{"007"};
        QTest::newRow("more items than asked") << "가\r\n나\r\n다\r\n라\r\n" << 2 << QStringList{"가", "나"};
        QTest::newRow("fewer items padded") << "가\r\n" << 3 << QStringList{"가", "", ""};
        QTest::newRow("empty file") << "" << 2 << QStringList{"", ""};
        QTest::newRow("unclosed quote runs to the end") << "\"가,나" << 2 << QStringList{"가,나", ""};
        QTest::newRow("extension syllable") << "똠방각하\r\n" << 1 << QStringList{"똠방각하"};
    }

    void readsItems()
    {
        QFETCH(QString, content);
        QFETCH(int, count);
        QFETCH(QStringList, expected);
        write(QStringLiteral("list.txt"), encodeCp949(content));

        const QStringList items = readItems(QStringLiteral("\\txt\\list.txt"), count);
        QCOMPARE(items.size(), count + 1);
        QCOMPARE(items.first(), QString());  // position 0 stays empty
        QCOMPARE(items.mid(1), expected);
    }

    // Lists a user saved from a modern editor are UTF-8; the suite's own are CP949. Both read
    // the same items.
    void readsUtf8AndCp949Alike_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        const QString text = QStringLiteral("하늘,\"바다, 구름\"\r\n똠방각하\r\nabc\r\n");
        const QStringList items{"하늘", "바다, 구름", "똠방각하", "abc"};
        QTest::newRow("CP949") << encodeCp949(text) << items;
        QTest::newRow("UTF-8") << text.toUtf8() << items;
        QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << items;
        QTest::newRow("ASCII only") << QByteArray("sky,sea\r\ncloud\r\n") << QStringList{"sky", "sea", "cloud", ""};
        // "짜" is C2 A5 in CP949, which alone is valid UTF-8 ("¥"); the Hangul beside it is not,
        // so the file stays CP949.
        QTest::newRow("CP949 holding a valid UTF-8 pair by chance")
            << encodeCp949(QStringLiteral("짜,하늘\r\n")) << QStringList{"짜", "하늘", "", ""};
        QTest::newRow("invalid UTF-8 is CP949")
            << QByteArray("\xC3\x28,") + encodeCp949(QStringLiteral("나무")) << QStringList{"\uFFFD(", "나무", "", ""};
    }

    void readsUtf8AndCp949Alike()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        write(QStringLiteral("either.txt"), bytes);
        QCOMPARE(readItems(QStringLiteral("\\txt\\either.txt"), 4).mid(1), expected);
    }

    void utf8CheckFollowsTheRules_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("valid");
        QTest::newRow("Hangul") << QStringLiteral("한글").toUtf8() << true << true;
        QTest::newRow("four bytes") << QStringLiteral("😀").toUtf8() << true << true;
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << true << false;
        QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << true << false;
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << true << false;
        QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << true << false;
        QTest::newRow("cut at the end of the file") << QByteArray("\xED\x95") << true << false;
        QTest::newRow("cut where the read stopped") << QByteArray("\xED\x95") << false << true;
        QTest::newRow("CP949 Hangul") << encodeCp949(QStringLiteral("가나다")) << true << false;
    }

    void utf8CheckFollowsTheRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, whole);
        QFETCH(bool, valid);
        QCOMPARE(isUtf8(bytes, whole), valid);
    }

    // The file is read in growing chunks until the items asked for are whole: a few items come
    // from its head, and an item that runs through many chunks still comes whole.
    void largeFileReadsInChunks()
    {
        QByteArray bytes = encodeCp949(QStringLiteral("하늘,바다,"));
        bytes += QByteArray(30 * 1024 * 1024, 'x');
        write(QStringLiteral("huge.txt"), bytes);
        const QStringList items = readItems(QStringLiteral("\\txt\\huge.txt"), 2);
        QCOMPARE(items.mid(1), (QStringList{"하늘", "바다"}));
        const QStringList all = readItems(QStringLiteral("\\txt\\huge.txt"), 3);
        QCOMPARE(all.value(3).size(), 30 * 1024 * 1024);
    }

    void missingOrUnreadableGiveEmptyItems_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("missing file") << QStringLiteral("\\txt\\없는파일.txt");
        QTest::newRow("a folder, not a file") << QStringLiteral("\\txt");
    }

    void missingOrUnreadableGiveEmptyItems()
    {
        QFETCH(QString, relative);
        write(QStringLiteral("placeholder.txt"), "x");
        const QStringList items = readItems(relative, 5);
        QCOMPARE(items, QStringList(6, QString()));
    }

    void garbageBytesDoNotStopTheList()
    {
        write(QStringLiteral("bad.txt"), QByteArray("\xff\xfe\x80,") + encodeCp949(QStringLiteral("나무")));
        const QStringList items = readItems(QStringLiteral("\\txt\\bad.txt"), 2);
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[2], QStringLiteral("나무"));
    }

    void dataPathJoinsTheFolder()
    {
        QCOMPARE(dataPath(QStringLiteral("\\txt\\타자문장.txt")), dir_.path() + QStringLiteral("/txt/타자문장.txt"));
    }

    void programFolderAtTheRoot()
    {
        // A program in the root folder: the doubled separator still finds the file.
        write(QStringLiteral("root.txt"), encodeCp949(QStringLiteral("뿌리")));
        setProgramFolder(QStringLiteral("/"));
        const QString relative = QStringLiteral("\\") + QDir::toNativeSeparators(dir_.path().mid(1)).replace(u'/', u'\\')
                                 + QStringLiteral("\\txt\\root.txt");
        const QStringList items = readItems(relative, 1);
        setProgramFolder(dir_.path());
        QCOMPARE(items.value(1), QStringLiteral("뿌리"));
    }

    // The files the suite writes: a portable copy keeps them in its folder; an installed one, whose
    // folder can't be written, reads and writes them in the user's data folder, starting from a
    // copy of the shipped file and never over the user's own.
    void writablePlace_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("shipped");
        QTest::addColumn<QByteArray>("userCopy");  // empty: none yet
        QTest::addColumn<bool>("inUserFolder");
        QTest::addColumn<QByteArray>("firstRead");

        const QByteArray shippedBytes = encodeCp949(QStringLiteral("\"가람\",90\r\n"));
        const QByteArray userBytes = encodeCp949(QStringLiteral("\"새별\",99\r\n"));
        QTest::newRow("portable keeps its own file") << false << true << QByteArray() << false << shippedBytes;
        QTest::newRow("portable ignores a user copy") << false << true << userBytes << false << shippedBytes;
        QTest::newRow("portable, nothing shipped") << false << false << QByteArray() << false << Missing;
        QTest::newRow("installed, first use copies the shipped file")
            << true << true << QByteArray() << true << shippedBytes;
        QTest::newRow("installed keeps the user's copy") << true << true << userBytes << true << userBytes;
        QTest::newRow("installed, nothing shipped") << true << false << QByteArray() << true << Missing;
    }

    void writablePlace()
    {
        QFETCH(bool, installed);
        QFETCH(bool, shipped);
        QFETCH(QByteArray, userCopy);
        QFETCH(bool, inUserFolder);
        QFETCH(QByteArray, firstRead);

        QTemporaryDir program, data;
        QVERIFY(program.isValid() && data.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        const QString own = data.path() + QStringLiteral("/tavomi-suite");
        const QString shippedFile = program.filePath(QStringLiteral("xkwk.txt"));
        const QByteArray shippedBytes = encodeCp949(QStringLiteral("\"가람\",90\r\n"));
        if (shipped)
            QVERIFY(put(shippedFile, shippedBytes));
        if (!userCopy.isEmpty())
            QVERIFY(put(own + QStringLiteral("/xkwk.txt"), userCopy));
        setProgramFolder(program.path());
        const auto restore = qScopeGuard([this] { setProgramFolder(dir_.path()); });
        std::optional<testing::UnwritableFolder> readOnly;
        if (installed) {
            readOnly.emplace(program.path(), QStringList{data.path()});
            if (!readOnly->whyNot().isEmpty())
                QFAIL(qPrintable(QStringLiteral("no unwritable program folder to test with: ") + readOnly->whyNot()));
        }

        const QString path = writablePath(Scores);
        QCOMPARE(path, (inUserFolder ? own : program.path()) + QStringLiteral("/xkwk.txt"));
        QCOMPARE(bytesOf(path), firstRead);

        // What is written there is what the next look reads; the shipped file stays as shipped.
        const QByteArray written = encodeCp949(QStringLiteral("\"다솜\",70\r\n"));
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(written);
        QVERIFY(file.commit());
        QCOMPARE(writablePath(Scores), path);
        QCOMPARE(bytesOf(writablePath(Scores)), written);
        if (installed)
            QCOMPARE(bytesOf(shippedFile), shipped ? shippedBytes : Missing);

        // Finding out whether the folder can be written, and the first copy, leave nothing behind.
        readOnly.reset();
        QCOMPARE(filesIn(program.path()),
                 shipped || !installed ? QStringList{QStringLiteral("xkwk.txt")} : QStringList{});
        QCOMPARE(filesIn(own), installed || !userCopy.isEmpty() ? QStringList{QStringLiteral("xkwk.txt")}
                                                                 : QStringList{});
    }

    // A program folder that isn't there is no installed copy: its files are named where they'd be
    // and the user's data folder is left alone.
    void missingProgramFolderKeepsItsPath()
    {
        QTemporaryDir data;
        QVERIFY(data.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        setProgramFolder(data.filePath(QStringLiteral("gone")));
        const auto restore = qScopeGuard([this] { setProgramFolder(dir_.path()); });
        QCOMPARE(writablePath(Scores), data.filePath(QStringLiteral("gone/xkwk.txt")));
        QVERIFY(QDir(data.path()).isEmpty());
    }

    void cp949RoundTrip()
    {
        const QString text = QStringLiteral("가나다 똠 뷁 ABC 123");
        QCOMPARE(decodeCp949(encodeCp949(text)), text);
        QCOMPARE(encodeCp949(QStringLiteral("가")), QByteArray("\xb0\xa1"));
        QCOMPARE(encodeCp949(QStringLiteral("가😀나")), encodeCp949(QStringLiteral("가?나")));
    }

    // What a CP949 file can store: each character on its own, and the text as a whole.
    void cp949CanHold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("holds");

        QTest::newRow("syllables") << "홍길동" << true;
        QTest::newRow("extension syllables") << "똠뷁" << true;
        QTest::newRow("jamo") << "ㄱㅏ" << true;
        QTest::newRow("latin, digits, punctuation") << "Zo 1!?,.~" << true;
        QTest::newRow("question mark") << "?" << true;
        QTest::newRow("korean punctuation") << "·“”" << true;
        QTest::newRow("hanja and greek") << "漢Ω" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("e with diaeresis") << "ë" << false;
        QTest::newRow("emoji") << "😀" << false;
        QTest::newRow("one refused among many") << "Zoë 가" << false;
        QTest::newRow("refused beside a question mark") << "?😀" << false;
    }
    void cp949CanHold()
    {
        QFETCH(QString, text);
        QFETCH(bool, holds);

        QCOMPARE(suite::cp949CanHold(text), holds);
        bool each = true;
        for (const uint character : text.toUcs4())
            each = each && suite::cp949CanHold(char32_t(character));
        QCOMPARE(each, holds);
    }
};

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
