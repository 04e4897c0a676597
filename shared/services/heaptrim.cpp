/*
 * A single-shot timer hands glibc's free heap pages back with malloc_trim: once StartMs after
 * construction, then QuietMs after the focus window last changed.
 */
#include "shared/services/heaptrim.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

#include <malloc.h>

namespace suite {

HeapTrim::HeapTrim(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [] {
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    });
    timer_.start(StartMs);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::focusWindowChanged, this, &HeapTrim::soon);
}

// The longer wait wins; with 4000 ms of start-up left, a focus change keeps 4000 rather than 3000.
void HeapTrim::soon()
{
    // Start-up's own trim comes first, however often the focus moves meanwhile.
    timer_.start(std::max(QuietMs, timer_.isActive() ? timer_.remainingTime() : 0));
}

}  // namespace suite
