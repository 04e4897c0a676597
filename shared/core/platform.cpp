#include "platform.h"

#include <cstdio>

namespace suite {

PlatformChoice choosePlatform(const QProcessEnvironment& environment)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};  // the user's own choice
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
                         || environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    if (!wayland)
        return {};
    const QString display = environment.value(QStringLiteral("DISPLAY"));
    if (!display.isEmpty())
        return {"xcb", QStringLiteral("Wayland 세션: 창의 자리와 반투명 창을 X11에서처럼 다루도록 XWayland(DISPLAY=%1)로 "
                                      "실행합니다.")
                           .arg(display)};
    return {"wayland", QStringLiteral("Wayland 세션에 X 서버(XWayland)가 없어 Wayland로 바로 실행합니다: 창의 자리는 "
                                      "데스크톱이 정하고, 반투명 창은 불투명한 그림으로 보입니다.")};
}

void applyPlatformChoice()
{
    const PlatformChoice choice = choosePlatform(QProcessEnvironment::systemEnvironment());
    if (choice.platform.isEmpty())
        return;
    qputenv("QT_QPA_PLATFORM", choice.platform);
    if (!choice.note.isEmpty())
        std::fprintf(stderr, "%s\n", choice.note.toUtf8().constData());
}

}  // namespace suite
