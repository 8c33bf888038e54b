// Waits until the window manager of $DISPLAY manages new windows; exits 1 when it does not in time.
//   kes_wmready
#include <QCoreApplication>

#include <cstdio>

#include "XWindows.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "kes_wmready: no X display\n");
        return 1;
    }
    const bool ready = WaitForWindowManager(display);
    XCloseDisplay(display);
    if (!ready) std::fprintf(stderr, "kes_wmready: no window manager took up a window\n");
    return ready ? 0 : 1;
}
