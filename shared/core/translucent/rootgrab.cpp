#include "shared/core/translucent/rootgrab.h"

#include <QGuiApplication>
#include <QScreen>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace suite {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// The X screen the program's display names (":0.1" is screen 1); 0 when it names none.
int screenNumber()
{
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen) == 0)
        screen = 0;
    std::free(host);
    return screen;
}

const xcb_screen_t* rootScreen(const xcb_setup_t* setup)
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    for (int i = screenNumber(); i > 0 && it.rem > 0; --i)
        xcb_screen_next(&it);
    return it.rem > 0 ? it.data : nullptr;
}

// Whether the root's pixels arrive as QImage::Format_RGB32 lays them out: 32 bits a pixel,
// least significant byte first, red, green and blue in the usual masks.
bool rootIsPlainRgb32(const xcb_setup_t* setup, const xcb_screen_t* screen)
{
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    if (screen->root_depth != 24 && screen->root_depth != 32)
        return false;
    bool thirtyTwoBits = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem > 0; xcb_format_next(&f))
        if (f.data->depth == screen->root_depth)
            thirtyTwoBits = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    if (!thirtyTwoBits)
        return false;
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem > 0; xcb_depth_next(&d))
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem > 0; xcb_visualtype_next(&v))
            if (v.data->visual_id == screen->root_visual)
                return v.data->red_mask == 0xff0000 && v.data->green_mask == 0xff00 && v.data->blue_mask == 0xff;
    return false;
}

}  // namespace

namespace {

xcb_connection_t* qtConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

bool xServerIsXWayland()
{
    static const bool xwayland = [] {
        xcb_connection_t* connection = qtConnection();
        if (!connection)
            return false;
        // XWayland names its screens after itself ("XWAYLAND0"); newer ones also answer to an
        // extension of that name.
        for (const QScreen* screen : QGuiApplication::screens())
            if (screen->name().startsWith(QLatin1String("XWAYLAND")))
                return true;
        static const char name[] = "XWAYLAND";
        const xcb_query_extension_cookie_t cookie = xcb_query_extension(connection, sizeof name - 1, name);
        std::unique_ptr<xcb_query_extension_reply_t, FreeReply> reply(
            xcb_query_extension_reply(connection, cookie, nullptr));
        return reply && reply->present;
    }();
    return xwayland;
}

QImage grabRootPixels(const QRect& native)
{
    if (native.isEmpty())
        return {};
    xcb_connection_t* connection = qtConnection();
    if (!connection)
        return {};
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* screen = rootScreen(setup);
    if (!screen || !rootIsPlainRgb32(setup, screen))
        return {};
    if (native.left() < 0 || native.top() < 0 || native.right() >= screen->width_in_pixels
        || native.bottom() >= screen->height_in_pixels)
        return {};

    const xcb_get_image_cookie_t cookie =
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, qint16(native.x()), qint16(native.y()),
                      quint16(native.width()), quint16(native.height()), ~0u);
    xcb_generic_error_t* error = nullptr;  // taken here, so Qt's event queue never sees it
    std::unique_ptr<xcb_get_image_reply_t, FreeReply> reply(xcb_get_image_reply(connection, cookie, &error));
    std::free(error);
    if (!reply)
        return {};
    const qsizetype rowBytes = qsizetype(native.width()) * 4;
    if (xcb_get_image_data_length(reply.get()) < rowBytes * native.height())
        return {};

    // The image lives in the reply itself, which it frees when it goes.
    auto* pixels = reinterpret_cast<QRgb*>(xcb_get_image_data(reply.get()));
    for (qsizetype i = 0, n = qsizetype(native.width()) * native.height(); i < n; ++i)
        pixels[i] |= 0xff000000u;  // X leaves the unused byte as it likes; RGB32 wants it full
    return QImage(reinterpret_cast<uchar*>(pixels), native.width(), native.height(), rowBytes, QImage::Format_RGB32,
                  [](void* owned) { std::free(owned); }, reply.release());
}

}  // namespace suite
