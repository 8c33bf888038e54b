// Another application's window that takes the keyboard focus and ignores every key, so that
// hundreds of thousands of typed keys cost nobody but the programs watching them.
//   kes_keysink    prints "focused" once the window has the focus
#include <X11/Xlib.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 700, 900, 200, 60, 0,
                                              BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "Key sink");
    XSelectInput(display, window, StructureNotifyMask | FocusChangeMask | KeyPressMask);
    XMapWindow(display, window);
    for (bool focused = false;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) XSetInputFocus(display, window, RevertToParent, CurrentTime);
        if (event.type == FocusIn && !focused) {
            focused = true;
            std::printf("focused\n");
            std::fflush(stdout);
        }
    }
}
