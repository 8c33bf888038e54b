#include "X11KeyboardDisplay.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

namespace {
constexpr int DefaultDelayMs = 660;
constexpr int DefaultIntervalMs = 40; // 25 per second
} // namespace

std::optional<TKeyboardDisplay> OpenKeyboardDisplay(const std::string& name) {
    if (name.empty()) return std::nullopt;
    TKeyboardDisplay opened;
    opened.Display = XOpenDisplay(name.c_str());
    if (!opened.Display) return std::nullopt;
    int event = 0, error = 0;
    int major = 2, minor = 2;
    if (!XQueryExtension(opened.Display, "XInputExtension", &opened.XiOpcode, &event, &error) ||
        XIQueryVersion(opened.Display, &major, &minor) != Success || major < 2) {
        CloseKeyboardDisplay(opened);
        return std::nullopt;
    }
    // Num Lock comes from the keyboard extension's state events, in order with the keys.
    int xkbOpcode = 0, xkbError = 0, xkbMajor = XkbMajorVersion, xkbMinor = XkbMinorVersion;
    if (!XkbQueryExtension(opened.Display, &xkbOpcode, &opened.XkbEventBase, &xkbError, &xkbMajor, &xkbMinor))
        opened.XkbEventBase = -1;
    opened.NumLockMask = XkbKeysymToModifiers(opened.Display, XK_Num_Lock);
    unsigned delay = 0, interval = 0;
    const bool known = XkbGetAutoRepeatRate(opened.Display, XkbUseCoreKbd, &delay, &interval) && delay && interval;
    opened.DelayMs = known ? int(delay) : DefaultDelayMs;
    opened.IntervalMs = known ? int(interval) : DefaultIntervalMs;
    return opened;
}

void CloseKeyboardDisplay(TKeyboardDisplay& display) {
    if (display.Display) XCloseDisplay(display.Display);
    display.Display = nullptr;
}
