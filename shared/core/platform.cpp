/*
 * Chooses Qt's window system before QApplication exists. choosePlatform reads DISPLAY,
 * WAYLAND_DISPLAY, XDG_SESSION_TYPE and QT_QPA_PLATFORM from the environment it is given, and it
 * asks the DisplayProbe whether each named system really takes a connection. DisplayProbe::real
 * connects through xcb or through a Unix socket. prepareDesktop runs the choice on the real
 * environment, prints the note, sets QT_QPA_PLATFORM and keeps the session bus from starting.
 */
#include "shared/core/platform.h"

#include "shared/core/sessionbus.h"

#include <QFile>

#include <cstdio>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace suite {
namespace {

// Either sign alone is enough, so a session type of wayland counts as a Wayland session even with
// WAYLAND_DISPLAY unset.
bool waylandSession(const QProcessEnvironment& environment)
{
    return !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
           || environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
}

// The compositor's socket as the Wayland client library finds it: WAYLAND_DISPLAY (wayland-0 when
// unset) in XDG_RUNTIME_DIR, or an absolute path.
QString waylandSocket(const QProcessEnvironment& environment)
{
    // With WAYLAND_DISPLAY unset and XDG_RUNTIME_DIR=/run/user/1000, this gives
    // /run/user/1000/wayland-0. With no runtime directory, it gives an empty path, which
    // unixSocketAnswers refuses.
    const QString name = environment.value(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    if (name.startsWith(u'/'))
        return name;
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    return runtime.isEmpty() ? QString() : runtime + u'/' + name;
}

bool unixSocketAnswers(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    // A path must fit in sun_path with room to spare: the zero-filled address then ends it with a
    // terminator, so a long path is refused rather than cut.
    if (name.isEmpty() || size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Only tests whether something listens there: nothing is sent, and the socket is closed either
    // way.
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return connected;
}

QString xState(const QString& display)
{
    return display.isEmpty() ? QStringLiteral("X 서버: DISPLAY가 정해져 있지 않음")
                             : QStringLiteral("X 서버: DISPLAY=%1 에서 응답 없음").arg(display);
}

QString waylandState(const QProcessEnvironment& environment)
{
    if (!waylandSession(environment))
        return QStringLiteral("Wayland: WAYLAND_DISPLAY가 정해져 있지 않음");
    return QStringLiteral("Wayland: %1 에서 응답 없음")
        .arg(environment.value(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0")));
}

// Platform empty and opens false; the note joins the given states with commas.
PlatformChoice nothingOpens(const QStringList& states)
{
    return {{},
            QStringLiteral("창을 띄울 화면이 없어 끝냅니다 (%1). 데스크톱 세션에서 실행하거나, 화면이 없는 곳에서는 "
                           "가상 화면(xvfb-run)에서 실행하세요.")
                .arg(states.join(QStringLiteral(", "))),
            false};
}

}  // namespace

DisplayProbe DisplayProbe::real()
{
    return {[](const QString& display) {
                // A real connection, as Qt's own will be: a socket with nothing behind it, or a
                // server that refuses us, both fail here.
                xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
                // xcb_connect returns a connection even when it fails, so the error is read from
                // it, and it is always disconnected.
                const bool answers = xcb_connection_has_error(connection) == 0;
                xcb_disconnect(connection);
                return answers;
            },
            [](const QProcessEnvironment& environment) {
                // A socket handed over by the compositor itself is there by definition.
                return !environment.value(QStringLiteral("WAYLAND_SOCKET")).isEmpty()
                       || unixSocketAnswers(waylandSocket(environment));
            }};
}

PlatformChoice choosePlatform(const QProcessEnvironment& environment, const DisplayProbe& probe)
{
    const QString display = environment.value(QStringLiteral("DISPLAY"));
    const auto xAnswers = [&] { return !display.isEmpty() && probe.xAnswers(display); };
    const auto waylandAnswers = [&] { return waylandSession(environment) && probe.waylandAnswers(environment); };

    // QT_QPA_PLATFORM=xcb with DISPLAY unset ends the program with both states. With
    // "wayland;xcb", the list holds a fallback, so it is left to Qt.
    const QString requested = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (!requested.isEmpty()) {
        // The user's own choice, or a parent's passed on. One named window system that is not
        // there ends the program with a word rather than Qt's abort; anything else stands as it is.
        const QString system = requested.section(u':', 0, 0);
        const QString chosen = QStringLiteral("QT_QPA_PLATFORM=") + requested;
        if (system == QLatin1String("xcb") && !xAnswers())
            return nothingOpens({chosen, xState(display)});
        if (system.startsWith(QLatin1String("wayland")) && !system.contains(u';') && !waylandAnswers())
            return nothingOpens({chosen, waylandState(environment)});
        // Empty choice: no note, and Qt reads the variable itself.
        return {};
    }
    // X answers, so X is taken even in a Wayland session; outside Wayland, nothing is said.
    if (xAnswers())
        return waylandSession(environment)
                   ? PlatformChoice{"xcb", QStringLiteral("Wayland 세션: 창의 자리와 반투명 창을 X11에서처럼 다루도록 "
                                                          "XWayland(DISPLAY=%1)로 실행합니다.")
                                               .arg(display)}
                   : PlatformChoice{};
    // Only reached when no X server answers.
    if (waylandAnswers()) {
        const QString why = display.isEmpty()
                                ? QStringLiteral("Wayland 세션에 X 서버(XWayland)가 없어")
                                : QStringLiteral("Wayland 세션에서 DISPLAY=%1 의 X 서버가 응답하지 않아").arg(display);
        return {"wayland", why + QStringLiteral(" Wayland로 바로 실행합니다: 창의 자리는 데스크톱이 정하고, 반투명 창은 "
                                                "불투명한 그림으로 보입니다.")};
    }
    return nothingOpens({xState(display), waylandState(environment)});
}

bool prepareDesktop()
{
    const PlatformChoice choice = choosePlatform(QProcessEnvironment::systemEnvironment(), DisplayProbe::real());
    if (!choice.note.isEmpty())
        std::fprintf(stderr, "%s\n", choice.note.toUtf8().constData());
    if (!choice.opens)
        return false;
    // QT_QPA_PLATFORM is written only when a system was chosen here; an empty choice leaves the
    // environment alone.
    if (!choice.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", choice.platform);
    keepSessionBusFromStarting();
    return true;
}

}  // namespace suite
