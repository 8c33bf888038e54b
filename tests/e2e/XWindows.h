#pragma once
// What an end-to-end test reads of the X display from outside the program: its top-level windows,
// their opacity, the active window; and waiting for such a reading to come true.

#include <QSize>
#include <QString>

#include <X11/Xlib.h>

#include <functional>
#include <optional>
#include <vector>

constexpr int Patience = 15000; // ms the longest step takes at most: About holds its splash for 6 s

// Polls the display until the condition holds, or Patience has passed. QTest::qWaitFor hands each
// round to the event loop for as long as is left, which here made whole fades pass between two looks.
bool WaitUntil(const std::function<bool()>& condition);

struct TopWindow {
    Window Id = 0;
    QSize Size;
    QString Name;
};

std::optional<unsigned long> ReadCardinal(Display* display, Window window, Atom property);
// Whether the window still exists.
bool Exists(Display* display, Window window);
// The opacity in the 0..255 steps the program sets it in; a window without the property is opaque.
int Opacity(Display* display, Window window);
// The window the window manager calls active, if any.
std::optional<Window> ActiveWindow(Display* display);
// The viewable top-level windows of process pid: those a window manager manages, and those it leaves
// alone (menus) or all of them without one, among the root's children.
std::vector<TopWindow> ProcessWindows(Display* display, unsigned long pid);

// Waits until a window manager manages new windows: one that has only just announced itself
// (_NET_SUPPORTING_WM_CHECK) may still lose the windows mapped while it starts. A probe window is
// mapped, again while it is not taken up, until it appears in _NET_CLIENT_LIST. False after Patience.
bool WaitForWindowManager(Display* display);

// Asks the window's client to close it, as a window manager or a task bar does.
void RequestClose(Display* display, Window window);

// Errors about a window that went away between listing and reading are no failure.
void IgnoreXErrors();
