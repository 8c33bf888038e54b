// The reference the program is measured against: the least a Qt program can do to show each key
// that goes down anywhere. A label in a 600 x 100 window, fed by XInput 2 raw key presses selected
// on the root window of a connection of its own, read when its socket becomes readable.
//   kes_barelabel [X Y]    the window's position (10, 780)
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QSocketNotifier>

// Xlib's macros clash with Qt's names: its headers come after Qt's.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <cstdio>

namespace {

void ShowPendingKeys(Display* display, int xiOpcode, QLabel& label) {
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        XGenericEventCookie* cookie = &event.xcookie;
        if (cookie->type != GenericEvent || cookie->extension != xiOpcode || !XGetEventData(display, cookie))
            continue;
        if (cookie->evtype == XI_RawKeyPress) {
            const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
            const KeySym sym = XkbKeycodeToKeysym(display, KeyCode(raw->detail), 0, 0);
            const char* name = sym == NoSymbol ? nullptr : XKeysymToString(sym);
            label.setText(name ? QString::fromLatin1(name).toUpper() : QString::number(raw->detail));
        }
        XFreeEventData(display, cookie);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Display* display = XOpenDisplay(nullptr);
    int xiOpcode = 0, event = 0, error = 0, major = 2, minor = 0;
    if (!display || !XQueryExtension(display, "XInputExtension", &xiOpcode, &event, &error) ||
        XIQueryVersion(display, &major, &minor) != Success) {
        std::fprintf(stderr, "no XInput 2 on the display\n");
        return 1;
    }
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawKeyPress);
    XIEventMask mask = {XIAllMasterDevices, int(sizeof bits), bits};
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    XSync(display, False);

    QLabel label;
    label.setWindowTitle(QStringLiteral("Bare key label"));
    label.setAlignment(Qt::AlignCenter);
    QFont font = label.font();
    font.setPointSize(33);
    label.setFont(font);
    label.setFixedSize(600, 100);
    label.move(argc > 2 ? QByteArray(argv[1]).toInt() : 10, argc > 2 ? QByteArray(argv[2]).toInt() : 780);
    label.setAttribute(Qt::WA_ShowWithoutActivating);
    label.show();

    QSocketNotifier readable(ConnectionNumber(display), QSocketNotifier::Read);
    QObject::connect(&readable, &QSocketNotifier::activated,
                     [&] { ShowPendingKeys(display, xiOpcode, label); });
    ShowPendingKeys(display, xiOpcode, label);
    const int status = application.exec();
    XCloseDisplay(display);
    return status;
}
