// The program folder, the data path, where the files the suite writes live, and the item files
// that word and sentence lists use.
#include "shared/core/text/cp949.h"
#include "shared/core/text/itemreader.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/text/textencoding.h"
#include "shared/core/text/writableplace.h"
#include "tests/support/unwritablefolder.h"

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

    // The file is read in chunks until the items asked for are whole: a few items come from its
    // head, and an item that runs through many chunks comes as far as an item can reach.
    void largeFileReadsInChunks()
    {
        QByteArray bytes = encodeCp949(QStringLiteral("하늘,바다,"));
        bytes += QByteArray(30 * 1024 * 1024, 'x');
        write(QStringLiteral("huge.txt"), bytes);
        const QStringList items = readItems(QStringLiteral("\\txt\\huge.txt"), 2);
        QCOMPARE(items.mid(1), (QStringList{"하늘", "바다"}));
        const QStringList all = readItems(QStringLiteral("\\txt\\huge.txt"), 3);
        QCOMPARE(all.value(3), QString(MaxItemLength, u'x'));
    }

    // Damaged lists: an item longer than any screen shows is cut at the bound and the rest of it
    // passed over, so the items after it still come, whatever lies between.
    void damagedListsKeepBoundedItems_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");  // positions 1 and 2

        const QString longest(MaxItemLength, u'가');
        const QByteArray words = QByteArray("word ").repeated(6 * 1024 * 1024);  // 30 MB, no separator
        QTest::newRow("one item of 30 MB") << words << QStringList{QString::fromLatin1(words.left(MaxItemLength)), ""};
        QTest::newRow("a long item, then one more")
            << QByteArray(5 * 1024 * 1024, 'x') + encodeCp949(QStringLiteral("\r\n하늘"))
            << QStringList{QString(MaxItemLength, u'x'), "하늘"};
        QTest::newRow("a long quoted item")
            << "\"" + QByteArray(5 * 1024 * 1024, ',') + encodeCp949(QStringLiteral("\",바다"))
            << QStringList{QString(MaxItemLength, u','), "바다"};
        QTest::newRow("an item at the bound stays whole")
            << encodeCp949(longest + QStringLiteral("\r\n바다")) << QStringList{longest, "바다"};
        QTest::newRow("CP949 Hangul cut at the bound")
            << encodeCp949(QString(3 * MaxItemLength, u'가') + QStringLiteral(",바다")) << QStringList{longest, "바다"};
        QTest::newRow("UTF-8 Hangul cut at the bound")
            << (QString(3 * MaxItemLength, u'가') + QStringLiteral(",바다")).toUtf8() << QStringList{longest, "바다"};
        QTest::newRow("a character of two halves is not split")
            << (QString(MaxItemLength - 1, u'a') + QStringLiteral("😀b,c")).toUtf8()
            << QStringList{QString(MaxItemLength - 1, u'a'), "c"};
        QTest::newRow("megabytes of blanks before an item")
            << QByteArray(5 * 1024 * 1024, ' ') + encodeCp949(QStringLiteral("하늘,바다")) << QStringList{"하늘", "바다"};
    }

    void damagedListsKeepBoundedItems()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        write(QStringLiteral("damaged.txt"), bytes);
        const QStringList items = readItems(QStringLiteral("\\txt\\damaged.txt"), 2);
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.mid(1), expected);
    }

    // A UTF-8 list with a few damaged bytes is still UTF-8, with the damage alone replaced; a
    // CP949 list, which fails UTF-8 at about every other character, stays CP949.
    void encodingIsJudgedByMostSequences_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("utf8");

        const QString words = QStringLiteral("하늘\r\n바다\r\n구름\r\n나무\r\n");  // eight syllables
        QTest::newRow("ASCII") << QByteArray("sky\r\nsea\r\n") << true << false;
        QTest::newRow("valid UTF-8") << words.toUtf8() << true << true;
        QTest::newRow("byte-order mark and damage") << QByteArray("\xEF\xBB\xBF\xFF\xFE") << true << true;
        QTest::newRow("one fault in eight") << words.toUtf8() + "\xFF" << true << true;
        QTest::newRow("one fault in seven") << words.toUtf8().mid(3) + "\xFF" << true << false;
        QTest::newRow("CP949 Hangul") << encodeCp949(words) << true << false;
        QTest::newRow("CP949 rich in valid pairs") << encodeCp949(QStringLiteral("짜장 짬뽕 짱")) << true << false;
        const QByteArray cut = QStringLiteral("하늘가").toUtf8().chopped(1);
        QTest::newRow("cut where the read stopped") << cut << false << true;
        QTest::newRow("cut at the end of the file") << cut << true << false;
    }

    void encodingIsJudgedByMostSequences()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, whole);
        QFETCH(bool, utf8);
        QCOMPARE(textEncoding(bytes, whole), utf8 ? Encoding::Utf8 : Encoding::Cp949);
    }

    void fewBadSequencesSpoilOnlyThemselves()
    {
        QStringList words;
        for (int i = 0; i < 30; ++i)
            words << QStringLiteral("단어%1").arg(i);
        QByteArray bytes = words.join(QStringLiteral("\r\n")).toUtf8();
        bytes.replace(QStringLiteral("단어3\r").toUtf8(), QByteArray("\xFF\r"));
        bytes.replace(QStringLiteral("단어7\r").toUtf8(), QByteArray("\xC0\r"));
        write(QStringLiteral("mostly.txt"), bytes);
        QStringList expected = words;
        expected[3] = expected[7] = QStringLiteral("\uFFFD");
        QCOMPARE(readItems(QStringLiteral("\\txt\\mostly.txt"), 30).mid(1), expected);
    }

    // A sparse file of a gigabyte, an item at each end: the zeros between are passed over
    // without reading them, and the item after them still comes.
    void holesOfSparseFilesArePassedOver()
    {
        constexpr qint64 Gigabyte = 1024 * 1024 * 1024;
        QFile file(dir_.filePath(QStringLiteral("txt/sparse.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("sky") == 3 && file.resize(Gigabyte));
        QVERIFY(file.seek(Gigabyte) && file.write(",sea") == 4);
        file.close();
        const QStringList items = readItems(QStringLiteral("\\txt\\sparse.txt"), 2);
        QCOMPARE(items.mid(1), (QStringList{QStringLiteral("sky") + QString(MaxItemLength - 3, QChar(0)), "sea"}));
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

    // Whether a program folder is an installed copy's is told by where it lies and whose it is,
    // not by whether this run can write in it: an installed copy run as root keeps no files of
    // its own beside the programs, which belong to the package.
    void installedFolderIsToldByPlaceAndOwner_data()
    {
        QTest::addColumn<QString>("folder");     // inside the temporary "prefix"
        QTest::addColumn<QString>("installed");  // the install folder, inside the prefix
        QTest::addColumn<bool>("otherOwner");
        QTest::addColumn<bool>("inUserData");

        const QString lib = QStringLiteral("lib/tavomi-suite");
        QTest::newRow("the install folder") << lib << lib << false << true;
        QTest::newRow("a folder under it") << lib + QStringLiteral("/txt") << lib << false << true;
        QTest::newRow("reached through a link") << QStringLiteral("bin-link") << lib << false << true;
        QTest::newRow("another user's folder") << QStringLiteral("opt/suite") << lib << true << true;
        QTest::newRow("the user's own folder") << QStringLiteral("build/suite") << lib << false << false;
        QTest::newRow("a name the install folder begins") << lib + QStringLiteral("-2") << lib << false << false;
        QTest::newRow("no install folder known") << lib << QString() << false << false;
    }

    void installedFolderIsToldByPlaceAndOwner()
    {
        QFETCH(QString, folder);
        QFETCH(QString, installed);
        QFETCH(bool, otherOwner);
        QFETCH(bool, inUserData);

        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        for (const QString& made : {QStringLiteral("lib/tavomi-suite/txt"), QStringLiteral("lib/tavomi-suite-2"),
                                    QStringLiteral("opt/suite"), QStringLiteral("build/suite")})
            QVERIFY(QDir(prefix.path()).mkpath(made));
        QVERIFY(QFile::link(prefix.filePath(QStringLiteral("lib/tavomi-suite")), prefix.filePath(QStringLiteral("bin-link"))));
        const QString path = prefix.filePath(folder);
        const uint owner = QFileInfo(path).ownerId();
        const QStringList installFolders = installed.isEmpty() ? QStringList() : QStringList{prefix.filePath(installed)};

        const WritablePlace place = suite::writablePlace(path, installFolders, otherOwner ? owner + 1 : owner);
        QCOMPARE(place, inUserData ? WritablePlace::UserData : WritablePlace::ProgramFolder);
        QCOMPARE(filesIn(path), QStringList());  // nothing left behind by finding out
    }

    // The build knows where it installs to: under its prefix, and under the package's.
    void installFoldersAreTheBuilds()
    {
        const QStringList folders = installFolders();
        QCOMPARE(folders.size(), 2);
        for (const QString& folder : folders)
            QVERIFY2(folder.startsWith(u'/') && folder.endsWith(QStringLiteral("/lib/tavomi-suite")), qPrintable(folder));
        QVERIFY(folders.contains(QStringLiteral("/usr/lib/tavomi-suite")));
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
