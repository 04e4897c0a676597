#pragma once

namespace suite {

// Whether the desktop itself puts a window's clear pixels over what lies behind it. A Wayland
// compositor always does, for its own windows and for XWayland's alike, and there no program can
// read the screen (XWayland's root window holds no picture of it). A plain X server does neither
// for certain, but lets the screen be read: there the suite blends and cuts its windows itself.
bool desktopComposesWindows();

}  // namespace suite
