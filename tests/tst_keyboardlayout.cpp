// The keyboard layout setting: which layout a settings file names, and what choosing one writes.
#include "shared/core/hangul/keyboardlayout.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using suite::KeyboardLayout;

Q_DECLARE_METATYPE(KeyboardLayout)

namespace {

// Writes the settings file by hand, as a typist or an older version could have left it.
void writeSettingsFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

}  // namespace

class TestKeyboardLayout : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> config;

    QString settingsFile() const { return config->path() + QStringLiteral("/tavomi-suite/settings.ini"); }

private slots:
    void init()
    {
        config = std::make_unique<QTemporaryDir>();
        QVERIFY(config->isValid());
        qputenv("XDG_CONFIG_HOME", config->path().toLocal8Bit());
    }
    void cleanup() { config.reset(); }

    void table()
    {
        const auto layouts = suite::keyboardLayouts();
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
        qputenv("XDG_CONFIG_HOME", QByteArray());
        const QString empty = suite::suiteSettingsPath();
        qputenv("HOME", home);
        QCOMPARE(unset, config->path() + QStringLiteral("/.config/tavomi-suite/settings.ini"));
        QCOMPARE(empty, unset);
    }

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
        QTest::newRow("other libhangul layout") << true << QByteArray("[keyboard]\nlayout=3y\n") << KeyboardLayout::TwoSet;
        QTest::newRow("upper case") << true << QByteArray("[keyboard]\nlayout=3F\n") << KeyboardLayout::TwoSet;
        QTest::newRow("empty value") << true << QByteArray("[keyboard]\nlayout=\n") << KeyboardLayout::TwoSet;
        QTest::newRow("number") << true << QByteArray("[keyboard]\nlayout=390\n") << KeyboardLayout::TwoSet;
        QTest::newRow("other section") << true << QByteArray("[general]\nlayout=3f\n") << KeyboardLayout::TwoSet;
        QTest::newRow("garbage") << true << QByteArray("\x01\xff[[=\n\n==3f") << KeyboardLayout::TwoSet;
    }
    void read()
    {
        QFETCH(bool, fileExists);
        QFETCH(QByteArray, content);
        QFETCH(KeyboardLayout, layout);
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
        const QSettings settings(settingsFile(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("keyboard/layout")).toString(), value);
        QCOMPARE(settings.value(QStringLiteral("other/kept")).toString(), QStringLiteral("yes"));
        QCOMPARE(suite::savedKeyboardLayout(), layout);
    }

    void writeMakesTheFolder()
    {
        QVERIFY(!QFile::exists(settingsFile()));
        suite::saveKeyboardLayout(KeyboardLayout::ThreeSetFinal);
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY2(content.contains("[keyboard]") && content.contains("layout=3f"), content.constData());
    }
};

QTEST_GUILESS_MAIN(TestKeyboardLayout)
#include "tst_keyboardlayout.moc"
