// Which window system the programs run on: X11 as it is, XWayland in a Wayland session, Wayland
// itself without an X server that answers, the user's own choice always, and a word on stderr
// where nothing answers; and the session bus that is not started on the programs' behalf.
#include "shared/core/platform.h"
#include "shared/core/sessionbus.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace suite;

namespace {

// Builds the environment from nothing, not from the machine's own, so only the row's variables are
// seen. Each pair is split at its first '=': "DISPLAY=" gives a DISPLAY that is present but empty,
// and "DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus" keeps the later '=' in its value.
QProcessEnvironment environmentOf(const QStringList& pairs)
{
    QProcessEnvironment env;
    for (const QString& pair : pairs)
        env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    return env;
}

// A Unix socket that takes connections, as a compositor's or a bus's does.
class Listening {
public:
    // ok() is true only when socket, bind and listen all succeed. With a backlog of 4, a client's
    // connect goes through even though nothing ever accepts, which is all a probe needs to see
    // something answer.
    explicit Listening(const QString& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // The zeroed address supplies the ending NUL after the copied path bytes.
        std::copy(name.begin(), name.end(), address.sun_path);
        ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0
              && ::listen(fd_, 4) == 0;
    }
    // Only the descriptor is closed; the socket file bound in the folder stays until the temporary
    // folder around it goes.
    ~Listening()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Copies are refused so that each descriptor is closed exactly once.
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    bool ok() const { return ok_; }

private:
    // -1 when socket() failed, and then the destructor has nothing to close.
    int fd_;
    bool ok_ = false;
};

}  // namespace

// Runs choosePlatform against probes whose answers each row sets, runs the real probe against live
// and absent sockets, and tests the session bus override against a temporary runtime folder.
class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void choosesTheWindowSystem_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("xAnswers");
        QTest::addColumn<bool>("waylandAnswers");
        // An empty platform means none is forced and Qt's own choice stands.
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("says");
        const auto row = [](const char* tag, const QStringList& env, bool x, bool wayland, const QByteArray& platform,
                            bool opens = true) {
            // A note is expected whenever a platform is forced or nothing opens. "X11 session"
            // forces none and opens, so it says nothing; "Wayland with XWayland" forces "xcb", so
            // it says why.
            QTest::newRow(tag) << env << x << wayland << platform << opens << (!platform.isEmpty() || !opens);
        };
        row("X11 session", {"DISPLAY=:0", "XDG_SESSION_TYPE=x11"}, true, false, {});
        row("Wayland with XWayland", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}, true, true, "xcb");
        row("Wayland by session type with XWayland", {"XDG_SESSION_TYPE=wayland", "DISPLAY=:1"}, true, true, "xcb");
        row("Wayland without X", {"WAYLAND_DISPLAY=wayland-0"}, false, true, "wayland");
        // A DISPLAY set but empty counts as no X server, so the row goes to "wayland" even though
        // X would answer.
        row("Wayland with an empty DISPLAY", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY="}, true, true, "wayland");
        row("Wayland, DISPLAY names no X server", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}, false, true, "wayland");
        row("Wayland by session type, DISPLAY names no X server", {"XDG_SESSION_TYPE=wayland", "DISPLAY=:0"}, false,
            true, "wayland");
        row("user's choice in Wayland", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"}, true,
            true, {});
        row("headless tests", {"WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=offscreen"}, false, false, {});
        row("headless tests without any display", {"QT_QPA_PLATFORM=offscreen"}, false, false, {});
        row("a parent's choice passed on", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=xcb"}, true,
            true, {});
        // QT_QPA_PLATFORM is left as given, even as a list separated by ';'.
        row("a list of choices stands", {"DISPLAY=:0", "QT_QPA_PLATFORM=xcb;offscreen"}, false, false, {});
        // Nothing to open: said, and the program ends instead of Qt's abort.
        row("no session at all", {}, false, false, {}, false);
        row("DISPLAY names no X server", {"DISPLAY=:0"}, false, false, {}, false);
        row("neither X nor Wayland answers", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}, false, false, {}, false);
        row("Wayland session whose compositor is gone", {"WAYLAND_DISPLAY=wayland-0"}, false, false, {}, false);
        row("chosen X11 that is not there", {"DISPLAY=:0", "QT_QPA_PLATFORM=xcb"}, false, true, {}, false);
        row("chosen X11 with no DISPLAY", {"QT_QPA_PLATFORM=xcb"}, true, false, {}, false);
        row("chosen Wayland that is not there", {"WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=wayland"}, true, false,
            {}, false);
    }

    void choosesTheWindowSystem()
    {
        QFETCH(QStringList, environment);
        QFETCH(bool, xAnswers);
        QFETCH(bool, waylandAnswers);
        QFETCH(QByteArray, platform);
        QFETCH(bool, opens);
        QFETCH(bool, says);
        const QProcessEnvironment env = environmentOf(environment);
        QStringList asked;
        // Each probe records what it was asked, as "x:" plus the display or as "wayland", and
        // answers from the row.
        const DisplayProbe probe{[&](const QString& display) {
                                     asked << QStringLiteral("x:") + display;
                                     return xAnswers;
                                 },
                                 [&](const QProcessEnvironment&) {
                                     asked << QStringLiteral("wayland");
                                     return waylandAnswers;
                                 }};
        const PlatformChoice choice = choosePlatform(env, probe);
        QCOMPARE(choice.platform, platform);
        QCOMPARE(choice.opens, opens);
        QCOMPARE(!choice.note.isEmpty(), says);
        QVERIFY(!asked.contains(QStringLiteral("x:")));  // an empty DISPLAY is never asked
        const QString display = env.value(QStringLiteral("DISPLAY"));
        // When X is chosen, or nothing opens with DISPLAY set, the note has to name that display,
        // for example ":0".
        if (platform == "xcb" || (!opens && !display.isEmpty()))
            QVERIFY2(choice.note.contains(display), qPrintable(choice.note));
        // Every failure note carries the same fixed Korean sentence.
        if (!opens)
            QVERIFY2(choice.note.contains(QStringLiteral("화면이 없어 끝냅니다")), qPrintable(choice.note));
    }

    // The real probe against sockets with nothing or something behind them.
    void probesRealSockets()
    {
        const DisplayProbe probe = DisplayProbe::real();
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        // A bare WAYLAND_DISPLAY name is looked up inside XDG_RUNTIME_DIR, where no socket exists
        // yet.
        QProcessEnvironment env = environmentOf({"WAYLAND_DISPLAY=suite-probe", "XDG_RUNTIME_DIR=" + runtime.path()});
        QVERIFY(!probe.waylandAnswers(env));
        const Listening compositor(runtime.filePath(QStringLiteral("suite-probe")));
        QVERIFY(compositor.ok());
        // Once a socket there is listening, the same environment answers.
        QVERIFY(probe.waylandAnswers(env));
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), runtime.filePath(QStringLiteral("suite-probe")));
        QVERIFY(probe.waylandAnswers(env));  // an absolute path
        // Without a runtime folder, a bare name has nowhere to be looked up, so it cannot answer.
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("suite-probe"));
        QVERIFY(!probe.waylandAnswers(env));

        // An X display with no server behind it.
        int free = 90;
        // Counts up from display 90 to the first number with no X socket file, so the probe meets
        // a display with no server.
        while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(free)))
            ++free;
        QVERIFY(!probe.xAnswers(QStringLiteral(":%1").arg(free)));
    }

    void sessionBusWhereThereIsNone_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("runtimeHolds");  // "socket", "file" or nothing in XDG_RUNTIME_DIR/bus
        QTest::addColumn<QByteArray>("address");
        // An empty expected address means no override: the bus is left as the environment gives
        // it.
        QTest::newRow("an address given") << QStringList{"DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus"}
                                          << QString() << QByteArray();
        QTest::newRow("the user's bus socket") << QStringList{} << "socket" << QByteArray();
        QTest::newRow("no bus anywhere") << QStringList{} << QString() << QByteArray("disabled:");
        // This entry comes after the temporary folder in the list and replaces it, so the runtime
        // folder is empty.
        QTest::newRow("no runtime folder") << QStringList{"XDG_RUNTIME_DIR="} << QString() << QByteArray("disabled:");
        QTest::newRow("a plain file for a bus") << QStringList{} << "file" << QByteArray("disabled:");
        QTest::newRow("an empty address") << QStringList{"DBUS_SESSION_BUS_ADDRESS="} << QString()
                                          << QByteArray("disabled:");
    }

    void sessionBusWhereThereIsNone()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, runtimeHolds);
        QFETCH(QByteArray, address);
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        // The temporary runtime folder goes first so that a row's own entries can replace it.
        QProcessEnvironment env = environmentOf(QStringList{"XDG_RUNTIME_DIR=" + runtime.path()} + environment);
        // Kept until the end of the test so the socket is still listening when the override is
        // computed.
        std::unique_ptr<Listening> bus;
        if (runtimeHolds == QLatin1String("socket")) {
            bus = std::make_unique<Listening>(runtime.filePath(QStringLiteral("bus")));
            QVERIFY(bus->ok());
        }
        if (runtimeHolds == QLatin1String("file")) {
            // Opening for writing creates an empty regular file at XDG_RUNTIME_DIR/bus, something
            // there that is not a socket.
            QFile file(runtime.filePath(QStringLiteral("bus")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(sessionBusOverride(env), address);
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
