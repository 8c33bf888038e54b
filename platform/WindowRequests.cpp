/*
 * Blocks the caller until the X server reports a shown window as mapped, or until a time limit
 * runs out. It opens a second connection to the same display and selects structure events for the
 * window through it. It then asks for the map state, so that a map racing the selection is not
 * missed. After that it drains the connection's events and sleeps in poll on its socket between
 * batches.
 */
#include "WindowRequests.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <poll.h>

namespace {

using TConnection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;
using TClock = std::chrono::steady_clock;

// xcb allocates replies and events with malloc. This wrapper releases them with free on every
// return path.
template <class T> std::unique_ptr<T, decltype(&std::free)> Owned(T* reply) { return {reply, &std::free}; }

bool IsMapNotify(const xcb_generic_event_t* event, xcb_window_t window) {
    // The top bit of response_type marks an event sent by a client with SendEvent. It is masked
    // off so that such events match as well.
    return (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
           reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == window;
}

} // namespace

void WaitUntilMapped(const QWidget* window, std::chrono::milliseconds limit) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !window || !window->isVisible() || !window->internalWinId()) return;
    xcb_flush(x11->connection());
    // The program's own connection is read by Qt: a connection of its own hears the window's map.
    const char* displayName = x11->display() ? DisplayString(x11->display()) : nullptr;
    const TConnection connection(xcb_connect(displayName, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get())) return;
    const auto id = xcb_window_t(window->internalWinId());
    const quint32 structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection.get(), id, XCB_CW_EVENT_MASK, &structure);
    // Asked after the events are selected: a map before the selection shows in the answer.
    const auto attributes =
        Owned(xcb_get_window_attributes_reply(connection.get(), xcb_get_window_attributes(connection.get(), id), nullptr));
    // A null reply means the window could not be queried. A window that is already mapped, whether
    // viewable or not, needs no waiting.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_UNMAPPED) return;
    const TClock::time_point end = TClock::now() + limit;
    for (;;) {
        while (const auto event = Owned(xcb_poll_for_event(connection.get())))
            if (IsMapNotify(event.get(), id)) return;
        if (xcb_connection_has_error(connection.get())) return;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - TClock::now()).count();
        if (left <= 0) return;
        pollfd readable = {xcb_get_file_descriptor(connection.get()), POLLIN, 0};
        // The remaining time is truncated to whole milliseconds. The extra millisecond keeps poll
        // from waking just short of the deadline, and the loop then checks the remaining time
        // again.
        poll(&readable, 1, int(left) + 1);
    }
}
