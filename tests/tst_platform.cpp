// Which window system the programs run on: X11 as it is, XWayland in a Wayland session, Wayland
// itself only without any X server, and the user's own choice always.
#include "platform.h"

#include <QtTest>

using namespace suite;

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void choosesTheWindowSystem_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<bool>("says");
        const auto row = [](const char* tag, const QStringList& env, const QByteArray& platform) {
            QTest::newRow(tag) << env << platform << !platform.isEmpty();
        };
        row("X11 session", {"DISPLAY=:0", "XDG_SESSION_TYPE=x11"}, {});
        row("no session at all", {}, {});
        row("Wayland with XWayland", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}, "xcb");
        row("Wayland by session type with XWayland", {"XDG_SESSION_TYPE=wayland", "DISPLAY=:1"}, "xcb");
        row("Wayland without X", {"WAYLAND_DISPLAY=wayland-0"}, "wayland");
        row("Wayland with an empty DISPLAY", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY="}, "wayland");
        row("user's choice in Wayland", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"}, {});
        row("headless tests", {"WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=offscreen"}, {});
        row("a parent's choice passed on", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=xcb"}, {});
    }

    void choosesTheWindowSystem()
    {
        QFETCH(QStringList, environment);
        QFETCH(QByteArray, platform);
        QFETCH(bool, says);
        QProcessEnvironment env;
        for (const QString& pair : environment)
            env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        const PlatformChoice choice = choosePlatform(env);
        QCOMPARE(choice.platform, platform);
        QCOMPARE(!choice.note.isEmpty(), says);
        if (platform == "xcb")
            QVERIFY(choice.note.contains(env.value(QStringLiteral("DISPLAY"))));
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
