/*
 * Reads the X display from outside the program under test, with Xlib property and tree queries on
 * the test's own connection. WaitUntil is the polling loop the other waits build on: it checks the
 * condition, then keeps Qt's event loop turning between 10 ms sleeps. ReadCardinal is the
 * single-value reader behind Opacity, ActiveWindow and the pid match in ProcessWindows.
 * ManagedWindows reads _NET_CLIENT_LIST for both ProcessWindows and WaitForWindowManager.
 * IgnoreXErrors replaces Xlib's default handler, which would end the process when a listed window
 * is gone by the time it is read.
 */
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

// Xlib's macros (Status, Bool...) clash with Qt's names: its headers come last.
#include "XWindows.h"

#include <X11/Xatom.h>

#include <algorithm>

bool WaitUntil(const std::function<bool()>& condition) {
    // The condition is checked before any sleep, so one that already holds returns at once; false
    // once about 15 s have passed.
    const QDeadlineTimer deadline(Patience);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents();
        QTest::qSleep(10);
    }
    return true;
}

std::optional<unsigned long> ReadCardinal(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<unsigned long> value;
    // Asks for one 32-bit item; a missing property, another format, or no data leaves the result
    // nullopt.
    if (XGetWindowProperty(display, window, property, 0, 1, False, AnyPropertyType, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1 && format == 32)
        value = *reinterpret_cast<unsigned long*>(data) & 0xffffffffUL; // Xlib widens 32-bit items to long
    if (data) XFree(data);
    return value;
}

void RequestClose(Display* display, Window window) {
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

bool Exists(Display* display, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, window, XA_WM_NAME, 0, 0, False, AnyPropertyType, &type, &format,
                                          &count, &after, &data) == Success;
    if (data) XFree(data);
    return found;
}

int Opacity(Display* display, Window window) {
    const auto value = ReadCardinal(display, window, XInternAtom(display, "_NET_WM_WINDOW_OPACITY", False));
    // Maps 0..0xffffffff to 0..255, rounding to nearest: 0x80000000 gives (0x80000000*255 +
    // 0x7fffffff) / 0xffffffff = 128, and 0xffffffff gives 255.
    return value ? int((*value * 255 + 0x7fffffffUL) / 0xffffffffUL) : 255;
}

std::optional<Window> ActiveWindow(Display* display) {
    const auto active =
        ReadCardinal(display, DefaultRootWindow(display), XInternAtom(display, "_NET_ACTIVE_WINDOW", False));
    // A missing property and a window id of 0 both mean no active window.
    if (!active || !*active) return std::nullopt;
    return Window(*active);
}

namespace {

std::vector<Window> ManagedWindows(Display* display) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<Window> windows;
    // Reads up to 1024 items of type WINDOW; a missing list gives an empty vector.
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_CLIENT_LIST", False), 0,
                           1024, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data && format == 32) {
        const auto* ids = reinterpret_cast<const unsigned long*>(data);
        windows.assign(ids, ids + count);
    }
    if (data) XFree(data);
    return windows;
}

// Returning 0 drops the error instead of letting Xlib's default handler end the process.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

} // namespace

std::vector<TopWindow> ProcessWindows(Display* display, unsigned long pid) {
    // Looking no deeper than the root's children keeps the X server free for the program.
    const Window root = DefaultRootWindow(display);
    // Managed windows come first, then the root's children, so windows the window manager has
    // reparented are still found.
    std::vector<Window> candidates = ManagedWindows(display);
    Window rootReturn = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count)) {
        candidates.insert(candidates.end(), children, children + count);
        if (children) XFree(children);
    }
    std::vector<TopWindow> found;
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    for (const Window window : candidates) {
        // A nullopt never equals pid, so windows without _NET_WM_PID are skipped.
        if (ReadCardinal(display, window, pidAtom) != pid) continue;
        XWindowAttributes attributes;
        // Windows not viewable, and windows whose attributes cannot be read because they are gone,
        // are skipped.
        if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) continue;
        char* name = nullptr;
        XFetchName(display, window, &name);
        found.push_back({window, {attributes.width, attributes.height}, QString::fromUtf8(name)});
        if (name) XFree(name);
    }
    return found;
}

void IgnoreXErrors() { XSetErrorHandler(IgnoreXError); }

bool WaitForWindowManager(Display* display) {
    const Window root = DefaultRootWindow(display);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    // The announcement and the probe each get a Patience of their own, so this can take up to
    // about 30 s.
    if (!WaitUntil([&] { return ReadCardinal(display, root, check).has_value(); })) return false;
    const Window probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    int rounds = 0;
    const bool managed = WaitUntil([&] {
        const std::vector<Window> clients = ManagedWindows(display);
        if (std::find(clients.begin(), clients.end(), probe) != clients.end()) return true;
        // A map request the starting window manager threw away is made anew every half second.
        if (rounds++ % 50 == 0) {
            XUnmapWindow(display, probe);
            XMapWindow(display, probe);
            XSync(display, False);
        }
        return false;
    });
    // The probe is destroyed whether or not it was managed, so it leaves no client behind on the
    // display.
    XDestroyWindow(display, probe);
    XSync(display, False);
    return managed;
}
