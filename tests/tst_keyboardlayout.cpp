// The keyboard layout setting: which layout a settings file names, and what choosing one writes.
#include "shared/core/hangul/keyboardlayout.h"

#include "shared/core/hangul/layoutkeys.h"
#include "tests/support/unwritablefolder.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using suite::JamoRole;
using suite::KeyboardLayout;

// Registered so that the two enums can be QTest data columns and come back through QFETCH.
Q_DECLARE_METATYPE(KeyboardLayout)
Q_DECLARE_METATYPE(JamoRole)

namespace {

// Writes the settings file by hand, as a typist or an older version could have left it.
void writeSettingsFile(const QString& path, const QByteArray& content)
{
    // A fresh temporary folder lacks the tavomi-suite subfolder, so it is made first; otherwise
    // the open below would fail.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Truncate drops anything an earlier write left, so the file holds exactly content.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

}  // namespace

class TestKeyboardLayout : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> config;

    // The path the suite is expected to use while XDG_CONFIG_HOME points at the temporary folder,
    // as settingsPath checks.
    QString settingsFile() const { return config->path() + QStringLiteral("/tavomi-suite/settings.ini"); }

private slots:
    void init()
    {
        // init runs before each test function and each data row, so every one starts with an empty
        // configuration folder and no settings file.
        config = std::make_unique<QTemporaryDir>();
        QVERIFY(config->isValid());
        // Points the suite's settings at the temporary folder, away from the user's own
        // configuration.
        qputenv("XDG_CONFIG_HOME", config->path().toLocal8Bit());
    }
    void cleanup()
    {
        // A failed save still holds its choice for the run, and a kept save ends that hold. Saving
        // TwoSet here, while XDG_CONFIG_HOME still points into the temporary folder, ends any held
        // choice before the folder is removed.
        suite::saveKeyboardLayout(KeyboardLayout::TwoSet);  // no choice left over for the run
        config.reset();
    }

    void table()
    {
        const auto layouts = suite::keyboardLayouts();
        // Three layouts, the first of them two-set, which read() gives back for every missing or
        // unknown value.
        QCOMPARE(layouts.size(), std::size_t(3));
        QCOMPARE(layouts.front().layout, KeyboardLayout::TwoSet);
        const struct {
            KeyboardLayout layout;
            const char* id;
            const char* name;
            bool everyKey;
        } expected[] = {
            {KeyboardLayout::TwoSet, "2", "두벌식", false},
            {KeyboardLayout::ThreeSetFinal, "3f", "세벌식 최종", true},
            {KeyboardLayout::ThreeSet390, "39", "세벌식 390", true},
        };
        for (const auto& row : expected) {
            // For each layout, this checks the id written to the file, the shown name, that the id
            // reads back as the same layout, and whether the layout maps every key; only two-set
            // does not.
            QCOMPARE(QByteArray(suite::keyboardLayoutInfo(row.layout).id), QByteArray(row.id));
            QCOMPARE(suite::keyboardLayoutName(row.layout), QString::fromUtf8(row.name));
            QCOMPARE(suite::keyboardLayoutFromId(QString::fromLatin1(row.id)), row.layout);
            QCOMPARE(suite::layoutMapsEveryKey(row.layout), row.everyKey);
        }
    }

    void settingsPath()
    {
        QCOMPARE(suite::suiteSettingsPath(), settingsFile());
        // Without XDG_CONFIG_HOME (or with it empty) the file sits in ~/.config.
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", config->path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        const QString unset = suite::suiteSettingsPath();
        // An empty XDG_CONFIG_HOME is left in place after this test; init sets it again before the
        // next one.
        qputenv("XDG_CONFIG_HOME", QByteArray());
        const QString empty = suite::suiteSettingsPath();
        // HOME is restored before the comparisons, because a failing QCOMPARE returns at once and
        // would leave it changed.
        qputenv("HOME", home);
        // With HOME set to the temporary folder, the file is expected at
        // HOME/.config/tavomi-suite/settings.ini.
        QCOMPARE(unset, config->path() + QStringLiteral("/.config/tavomi-suite/settings.ini"));
        QCOMPARE(empty, unset);
    }

    // Each row gives whether a settings file is written first, its bytes, and the layout then
    // read. Any value other than a table id under [keyboard] gives two-set.
    void read_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<KeyboardLayout>("layout");

        QTest::newRow("no file") << false << QByteArray() << KeyboardLayout::TwoSet;
        QTest::newRow("no key") << true << QByteArray("[other]\nx=1\n") << KeyboardLayout::TwoSet;
        QTest::newRow("two-set") << true << QByteArray("[keyboard]\nlayout=2\n") << KeyboardLayout::TwoSet;
        QTest::newRow("three-set final") << true << QByteArray("[keyboard]\nlayout=3f\n") << KeyboardLayout::ThreeSetFinal;
        QTest::newRow("three-set 390") << true << QByteArray("[keyboard]\nlayout=39\n") << KeyboardLayout::ThreeSet390;
        // 3y is no id in the table, so it reads as two-set.
        QTest::newRow("other libhangul layout") << true << QByteArray("[keyboard]\nlayout=3y\n") << KeyboardLayout::TwoSet;
        // Ids are matched with their case, so 3F is not 3f.
        QTest::newRow("upper case") << true << QByteArray("[keyboard]\nlayout=3F\n") << KeyboardLayout::TwoSet;
        QTest::newRow("empty value") << true << QByteArray("[keyboard]\nlayout=\n") << KeyboardLayout::TwoSet;
        // 390 is not read as 39 followed by something else: the whole value must match.
        QTest::newRow("number") << true << QByteArray("[keyboard]\nlayout=390\n") << KeyboardLayout::TwoSet;
        // The key counts only under [keyboard].
        QTest::newRow("other section") << true << QByteArray("[general]\nlayout=3f\n") << KeyboardLayout::TwoSet;
        // Bytes that make no valid INI still read as two-set, with no failure.
        QTest::newRow("garbage") << true << QByteArray("\x01\xff[[=\n\n==3f") << KeyboardLayout::TwoSet;
    }
    void read()
    {
        QFETCH(bool, fileExists);
        QFETCH(QByteArray, content);
        QFETCH(KeyboardLayout, layout);
        // For the no-file row nothing is written, and init's fresh folder holds no file either.
        if (fileExists)
            writeSettingsFile(settingsFile(), content);
        QCOMPARE(suite::savedKeyboardLayout(), layout);
    }

    void write_data()
    {
        QTest::addColumn<KeyboardLayout>("layout");
        QTest::addColumn<QString>("value");

        QTest::newRow("two-set") << KeyboardLayout::TwoSet << "2";
        QTest::newRow("three-set final") << KeyboardLayout::ThreeSetFinal << "3f";
        QTest::newRow("three-set 390") << KeyboardLayout::ThreeSet390 << "39";
    }
    void write()
    {
        QFETCH(KeyboardLayout, layout);
        QFETCH(QString, value);
        // Another setting in the file stays as it was.
        writeSettingsFile(settingsFile(), "[keyboard]\nlayout=39\n[other]\nkept=yes\n");
        suite::saveKeyboardLayout(layout);
        QVERIFY(QFile::exists(settingsFile()));
        // Read back through QSettings, so the values are checked whatever arrangement of lines the
        // save wrote.
        const QSettings settings(settingsFile(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("keyboard/layout")).toString(), value);
        QCOMPARE(settings.value(QStringLiteral("other/kept")).toString(), QStringLiteral("yes"));
        // A kept save reads back from the file as the same layout.
        QCOMPARE(suite::savedKeyboardLayout(), layout);
    }

    void writeMakesTheFolder()
    {
        // init's fresh folder has no tavomi-suite subfolder, so the save has to make it.
        QVERIFY(!QFile::exists(settingsFile()));
        suite::saveKeyboardLayout(KeyboardLayout::ThreeSetFinal);
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // Checks the raw text for the section and key in the form written by hand elsewhere, and
        // shows the content if it fails.
        QVERIFY2(content.contains("[keyboard]") && content.contains("layout=3f"), content.constData());
    }

    // The file cannot be written: the save says so, the file keeps what it held, and the choice
    // still holds for the rest of the run, until a later choice is kept.
    void saveFailsWhereTheFileCannotBeWritten_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("folder made, no file") << false;
        // The second row starts from a file that holds 39, which must survive the failed save.
        QTest::newRow("file there") << true;
    }
    void saveFailsWhereTheFileCannotBeWritten()
    {
        QFETCH(bool, fileExists);
        const QString folder = QFileInfo(settingsFile()).absolutePath();
        // The folder must exist before it can be made unwritable.
        QVERIFY(QDir().mkpath(folder));
        if (fileExists)
            writeSettingsFile(settingsFile(), "[keyboard]\nlayout=39\n");
        // The temporary root keeps full access for its owner and gives others the rights to read
        // and enter it.
        QFile::setPermissions(config->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                  | QFile::ReadOther | QFile::ExeOther);
        {
            // The folder is unwritable only within this block; the kept save after the block
            // expects it to be writable again.
            const suite::testing::UnwritableFolder unwritable(folder);
            // An empty whyNot() is taken to mean the folder is unwritable; otherwise its text
            // becomes the failure message.
            QVERIFY2(unwritable.whyNot().isEmpty(), qPrintable(unwritable.whyNot()));
            // The save reports failure by returning false, yet the next read gives the failed
            // choice.
            QVERIFY(!suite::saveKeyboardLayout(KeyboardLayout::ThreeSetFinal));
            QCOMPARE(suite::savedKeyboardLayout(), KeyboardLayout::ThreeSetFinal);
        }
        // No file is created where none was, and a file that was there stays.
        QCOMPARE(QFile::exists(settingsFile()), fileExists);
        if (fileExists) {
            const QSettings settings(settingsFile(), QSettings::IniFormat);
            QCOMPARE(settings.value(QStringLiteral("keyboard/layout")).toString(), QStringLiteral("39"));
        }
        QCOMPARE(suite::savedKeyboardLayout(), KeyboardLayout::ThreeSetFinal);  // still this run's

        // A kept save returns true and reads back as itself.
        QVERIFY(suite::saveKeyboardLayout(KeyboardLayout::TwoSet));  // writable again: kept
        QCOMPARE(suite::savedKeyboardLayout(), KeyboardLayout::TwoSet);
        // Once a save is kept, a hand-written file is read again, and the failed save's held
        // choice no longer shadows it.
        writeSettingsFile(settingsFile(), "[keyboard]\nlayout=39\n");
        QCOMPARE(suite::savedKeyboardLayout(), KeyboardLayout::ThreeSet390);  // the file again
    }

    // Two-set keeps the base name, and the other layouts add a hyphen and their id from table(),
    // as in mumain-3f and form6-39.
    void pictureNames()
    {
        QCOMPARE(suite::layoutPictureName(QStringLiteral("mumain"), KeyboardLayout::TwoSet), QStringLiteral("mumain"));
        QCOMPARE(suite::layoutPictureName(QStringLiteral("mumain"), KeyboardLayout::ThreeSetFinal),
                 QStringLiteral("mumain-3f"));
        QCOMPARE(suite::layoutPictureName(QStringLiteral("form6"), KeyboardLayout::ThreeSet390),
                 QStringLiteral("form6-39"));
    }

    // What one key types alone, as libhangul's tables of the layouts give it.
    void keys_data()
    {
        QTest::addColumn<KeyboardLayout>("layout");
        QTest::addColumn<char>("key");
        QTest::addColumn<JamoRole>("role");
        QTest::addColumn<QString>("jamo");
        QTest::addColumn<QString>("name");

        // Turns the UTF-8 literals into QString values and adds one row for the five columns.
        const auto row = [](const char* tag, KeyboardLayout layout, char key, JamoRole role, const char* jamo,
                            const char* name) {
            QTest::newRow(tag) << layout << key << role << QString::fromUtf8(jamo) << QString::fromUtf8(name);
        };
        row("2: r", KeyboardLayout::TwoSet, 'r', JamoRole::Initial, "ㄱ", "ㄱ");
        row("2: k", KeyboardLayout::TwoSet, 'k', JamoRole::Vowel, "ㅏ", "ㅏ");
        row("2: R", KeyboardLayout::TwoSet, 'R', JamoRole::Initial, "ㄲ", "ㄲ");
        // Digits and punctuation in two-set are symbols that type themselves and are named by that
        // character.
        row("2: 1", KeyboardLayout::TwoSet, '1', JamoRole::Symbol, "1", "1");
        row("2: /", KeyboardLayout::TwoSet, '/', JamoRole::Symbol, "/", "/");
        // Three-set types the same jamo from an initial key and a final key. The name tells them
        // apart with 초성 or 종성, while vowels and symbols get no prefix.
        row("3f: k", KeyboardLayout::ThreeSetFinal, 'k', JamoRole::Initial, "ㄱ", "초성 ㄱ");
        row("3f: x", KeyboardLayout::ThreeSetFinal, 'x', JamoRole::Final, "ㄱ", "종성 ㄱ");
        row("3f: j", KeyboardLayout::ThreeSetFinal, 'j', JamoRole::Initial, "ㅇ", "초성 ㅇ");
        row("3f: a", KeyboardLayout::ThreeSetFinal, 'a', JamoRole::Final, "ㅇ", "종성 ㅇ");
        row("3f: f", KeyboardLayout::ThreeSetFinal, 'f', JamoRole::Vowel, "ㅏ", "ㅏ");
        // In three-set final the unshifted digit row holds jamo too: 1 types the final ㅎ and 0 the
        // initial ㅋ.
        row("3f: 1", KeyboardLayout::ThreeSetFinal, '1', JamoRole::Final, "ㅎ", "종성 ㅎ");
        row("3f: 0", KeyboardLayout::ThreeSetFinal, '0', JamoRole::Initial, "ㅋ", "초성 ㅋ");
        row("3f: /", KeyboardLayout::ThreeSetFinal, '/', JamoRole::Vowel, "ㅗ", "ㅗ");
        row("3f: ;", KeyboardLayout::ThreeSetFinal, ';', JamoRole::Initial, "ㅂ", "초성 ㅂ");
        row("3f: .", KeyboardLayout::ThreeSetFinal, '.', JamoRole::Symbol, ".", ".");
        row("3f: -", KeyboardLayout::ThreeSetFinal, '-', JamoRole::Symbol, ")", ")");
        // Shifted J types a digit: 1 in three-set final, but 4 in 390 (row "39: J").
        row("3f: J", KeyboardLayout::ThreeSetFinal, 'J', JamoRole::Symbol, "1", "1");
        row("3f: !", KeyboardLayout::ThreeSetFinal, '!', JamoRole::Final, "ㄲ", "종성 ㄲ");
        row("39: k", KeyboardLayout::ThreeSet390, 'k', JamoRole::Initial, "ㄱ", "초성 ㄱ");
        row("39: x", KeyboardLayout::ThreeSet390, 'x', JamoRole::Final, "ㄱ", "종성 ㄱ");
        row("39: 1", KeyboardLayout::ThreeSet390, '1', JamoRole::Final, "ㅎ", "종성 ㅎ");
        row("39: J", KeyboardLayout::ThreeSet390, 'J', JamoRole::Symbol, "4", "4");
    }
    void keys()
    {
        QFETCH(KeyboardLayout, layout);
        QFETCH(char, key);
        QFETCH(JamoRole, role);
        QFETCH(QString, jamo);
        QFETCH(QString, name);
        const suite::LayoutKey typed = suite::layoutKey(layout, key);
        // The key comes back as it was passed, alongside its role and jamo.
        QCOMPARE(typed.key, key);
        QCOMPARE(typed.role, role);
        QCOMPARE(typed.jamo, jamo);
        QCOMPARE(suite::layoutKeyName(layout, typed), name);
    }

    // The keys learnt by position: every unshifted jamo key once, the letter key where two type
    // the same jamo; the index fingers' keys.
    void jamoKeys_data()
    {
        // Each row gives the keys expected, in this order, and the jamo under the left home key
        // followed by the one under the right.
        QTest::addColumn<KeyboardLayout>("layout");
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QString>("home");

        QTest::newRow("2") << KeyboardLayout::TwoSet << QByteArray("qwertyuiopasdfghjklzxcvbnm") << "ㄹㅓ";
        // Both three-set layouts learn the same keys: the digits 1 to 8 and 0, the letters,
        // semicolon and apostrophe.
        QTest::newRow("3f") << KeyboardLayout::ThreeSetFinal
                            << QByteArray("123456780qwertyuiopasdfghjkl;'zxcvbnm") << "ㅏㅇ";
        QTest::newRow("39") << KeyboardLayout::ThreeSet390
                            << QByteArray("123456780qwertyuiopasdfghjkl;'zxcvbnm") << "ㅏㅇ";
    }
    void jamoKeys()
    {
        QFETCH(KeyboardLayout, layout);
        QFETCH(QByteArray, keys);
        QFETCH(QString, home);
        const std::vector<suite::LayoutKey> learnt = suite::layoutJamoKeys(layout);
        QByteArray got;
        QStringList names;
        for (const suite::LayoutKey& key : learnt) {
            got += key.key;
            // Symbol keys are left out.
            QVERIFY(key.role != JamoRole::Symbol);
            const QString name = suite::layoutKeyName(layout, key);
            // No two learnt keys share a name, so a jamo typed by two keys is learnt only once.
            // Initial and final forms are named apart, so both count.
            QVERIFY2(!names.contains(name), qPrintable(name));
            names << name;
        }
        QCOMPARE(got, keys);
        QCOMPARE(suite::leftHomeKey(layout).jamo + suite::rightHomeKey(layout).jamo, home);
        // The three-set's right index finger rests on the initial ㅇ, not on the final one.
        QCOMPARE(suite::rightHomeKey(layout).role,
                 layout == KeyboardLayout::TwoSet ? JamoRole::Vowel : JamoRole::Initial);
    }
};

// Nothing here shows a widget, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestKeyboardLayout)
#include "tst_keyboardlayout.moc"
