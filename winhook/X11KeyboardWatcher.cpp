#include "X11KeyboardWatcher.h"

#include "KeyboardLayout.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <utility>

// Xlib's macros (None, KeyPress, Bool...) clash with Qt's names: its headers come last.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace {

constexpr long OwnWindowEvents = FocusChangeMask | EnterWindowMask | LeaveWindowMask | StructureNotifyMask;

quint64 NowMs() {
    using namespace std::chrono;
    return quint64(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Xlib reports errors through one handler per process, whose default ends the process. Ours are
// expected (a mailbox or a window that went with the program's connection while the watcher still
// spoke of it) and are ignored; other connections keep the handler they had.
Display* watchedDisplay = nullptr;
XErrorHandler previousHandler = nullptr;

int IgnoreOurErrors(Display* display, XErrorEvent* error) {
    if (display == watchedDisplay) return 0;
    return previousHandler ? previousHandler(display, error) : 0;
}

TOwnWindowFocus::TDetail FocusDetail(int detail) {
    switch (detail) {
    case NotifyInferior: return TOwnWindowFocus::TDetail::Inferior;
    case NotifyVirtual:
    case NotifyNonlinearVirtual: return TOwnWindowFocus::TDetail::Virtual;
    case NotifyPointerRoot: return TOwnWindowFocus::TDetail::FollowPointer;
    case NotifyDetailNone: return TOwnWindowFocus::TDetail::NoFocus;
    default: return TOwnWindowFocus::TDetail::Other;
    }
}

// The window itself and the windows it lies in, up to the root.
std::vector<Window> WindowAndAncestors(Display* display, Window window) {
    std::vector<Window> chain;
    while (window != None) {
        chain.push_back(window);
        Window root = None, parent = None, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count)) break;
        if (children) XFree(children);
        window = parent;
    }
    return chain;
}

bool PointerInside(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    Window root = None, child = None;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned buttons = 0;
    if (!XQueryPointer(display, window, &root, &child, &rootX, &rootY, &x, &y, &buttons)) return false;
    return x >= 0 && y >= 0 && x < attributes.width && y < attributes.height;
}

} // namespace

std::unique_ptr<TX11KeyboardWatcher> TX11KeyboardWatcher::Start(HWND window, UINT hookMessage, TX11KeyMailbox* mailbox,
                                                               const TKeyboardDisplay& opened) {
    Display* display = opened.Display;
    std::unique_ptr<TX11KeyboardWatcher> watcher(new TX11KeyboardWatcher(opened, window, hookMessage, mailbox));

    unsigned char maskBits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(maskBits, XI_RawKeyPress);
    XISetMask(maskBits, XI_RawKeyRelease);
    XIEventMask mask = {XIAllMasterDevices, int(sizeof maskBits), maskBits};
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    if (opened.XkbEventBase >= 0) {
        XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbModifierLockMask,
                              XkbModifierLockMask);
        watcher->FNumLock = watcher->NumLockOn();
    }
    if (mailbox) {
        watcher->FCoreKeyboard = watcher->CoreKeyboard();
        watcher->WatchOwnWindows();
    }
    XSync(display, False);
    // Keys read before the focus was known could have been any window's.
    watcher->HandlePendingEvents();
    watcher->FFocus.SetKnown(true);
    return watcher;
}

TX11KeyboardWatcher::TX11KeyboardWatcher(const TKeyboardDisplay& opened, HWND window, UINT hookMessage,
                                         TX11KeyMailbox* mailbox)
    : FDisplay(opened.Display), FXiOpcode(opened.XiOpcode), FXkbEventBase(opened.XkbEventBase), FWindow(window),
      FHookMessage(hookMessage), FMailbox(mailbox), FNumLockMask(opened.NumLockMask),
      FKeys([this](const THookKey& key) { Deliver(key); }, opened.DelayMs, opened.IntervalMs),
      FReadable(ConnectionNumber(opened.Display), QSocketNotifier::Read) {
    static const bool handlerInstalled = [] {
        previousHandler = XSetErrorHandler(IgnoreOurErrors);
        return true;
    }();
    Q_UNUSED(handlerInstalled);
    watchedDisplay = FDisplay;
    connect(&FReadable, &QSocketNotifier::activated, this, &TX11KeyboardWatcher::HandlePendingEvents);
    FRepeatTimer.setSingleShot(true);
    FRepeatTimer.setTimerType(Qt::PreciseTimer);
    connect(&FRepeatTimer, &QTimer::timeout, this, &TX11KeyboardWatcher::RepeatDueKey);
}

TX11KeyboardWatcher::~TX11KeyboardWatcher() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
    FReadable.setEnabled(false);
    // Keys that went down before the hook was freed are still delivered: the round trip makes sure
    // the server has sent every event it made until now.
    XSync(FDisplay, False);
    HandlePendingEvents();
    if (FMailbox) {
        Mail(TX11KeyMailbox::EndOfKeys());
        XSync(FDisplay, False);
    }
    watchedDisplay = nullptr;
    XCloseDisplay(FDisplay);
}

void TX11KeyboardWatcher::WatchOwnWindows() {
    XSelectInput(FDisplay, DefaultRootWindow(FDisplay), FocusChangeMask);
    QCoreApplication::instance()->installEventFilter(this);
    std::vector<quint32> windows;
    for (QWindow* window : QGuiApplication::allWindows())
        if (window->handle()) windows.push_back(quint32(window->winId())); // the others once the platform makes them
    Watch(windows);
}

bool TX11KeyboardWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::PlatformSurface || !watched->isWindowType() ||
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() != QPlatformSurfaceEvent::SurfaceCreated)
        return false;
    auto* made = static_cast<QWindow*>(watched);
    const quint32 window = quint32(made->winId());
    if (!FMailbox || FFocus.Tracks(window)) return false;
    // Until its events are selected, the new window could have any key. They are selected once the
    // platform has done with it: round trips here would hold up its showing, and a popup's grab.
    FFocus.Track(window, true);
    // A popup takes the keyboard with a grab as it shows, which no question to the server tells of
    // afterwards: it is taken to have the keys until it is first hidden.
    (made->type() == Qt::Popup ? FNewPopups : FNewWindows).push_back(window);
    if (FNewWindows.size() + FNewPopups.size() == 1)
        QMetaObject::invokeMethod(this, &TX11KeyboardWatcher::WatchNewWindows, Qt::QueuedConnection);
    return false;
}

void TX11KeyboardWatcher::WatchNewWindows() {
    if (!FMailbox) return;
    // The windows exist for this connection once the program's connection has made them.
    FMailbox->Sync();
    for (quint32 popup : std::exchange(FNewPopups, {})) XSelectInput(FDisplay, Window(popup), OwnWindowEvents);
    Watch(std::exchange(FNewWindows, {}));
}

void TX11KeyboardWatcher::Watch(const std::vector<quint32>& windows) {
    const Window root = DefaultRootWindow(FDisplay);
    for (quint32 window : windows) XSelectInput(FDisplay, Window(window), OwnWindowEvents);
    // Where the focus is now; the events selected above tell every change from here on.
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(FDisplay, &focus, &revertTo);
    // Events read with the answer are older than it: they are judged by what was known before.
    const int older = XEventsQueued(FDisplay, QueuedAlready);
    // Only the windows' own places need the focus window's ancestors: none at start, before any is made.
    const std::vector<Window> focusChain = windows.empty() || focus == None || focus == PointerRoot
                                               ? std::vector<Window>{}
                                               : WindowAndAncestors(FDisplay, focus);
    struct TLearned {
        quint32 Id;
        bool FocusInside;
        bool PointerInsideFocus;
    };
    std::vector<TLearned> learned;
    for (quint32 window : windows) {
        const bool focusInside = std::find(focusChain.begin(), focusChain.end(), Window(window)) != focusChain.end();
        bool pointerInsideFocus = false;
        if (!focusInside && !focusChain.empty()) {
            const std::vector<Window> chain = WindowAndAncestors(FDisplay, Window(window));
            pointerInsideFocus = std::find(chain.begin(), chain.end(), focus) != chain.end() &&
                                 PointerInside(FDisplay, Window(window));
        }
        learned.push_back({window, focusInside, pointerInsideFocus});
    }
    for (int i = 0; i < older; ++i) HandleNextEvent();
    FFocus.SetFocusFollowsPointer(focus == PointerRoot || focus == root);
    for (const TLearned& window : learned) {
        FFocus.Forget(window.Id);
        FFocus.Track(window.Id, window.FocusInside, window.PointerInsideFocus);
    }
    HandlePendingEvents();
}

void TX11KeyboardWatcher::HandlePendingEvents() {
    while (XPending(FDisplay)) HandleNextEvent();
    ScheduleRepeat();
}

void TX11KeyboardWatcher::HandleNextEvent() {
    XEvent event;
    XNextEvent(FDisplay, &event);
    if (event.type == FXkbEventBase) {
        const auto& xkb = reinterpret_cast<const XkbEvent&>(event);
        if (xkb.any.xkb_type == XkbStateNotify) FNumLock = xkb.state.locked_mods & FNumLockMask;
    } else if (event.type == GenericEvent) {
        HandleRawKey(event);
    } else {
        HandleWindowEvent(event);
    }
}

void TX11KeyboardWatcher::HandleWindowEvent(const XEvent& event) {
    const bool onRoot = event.xany.window == DefaultRootWindow(FDisplay);
    switch (event.type) {
    case FocusIn:
        if (onRoot)
            FFocus.RootFocusEntered(FocusDetail(event.xfocus.detail));
        else
            FFocus.FocusEntered(quint32(event.xfocus.window), FocusDetail(event.xfocus.detail));
        break;
    case FocusOut:
        if (onRoot)
            FFocus.RootFocusLeft(FocusDetail(event.xfocus.detail));
        else
            FFocus.FocusLeft(quint32(event.xfocus.window), FocusDetail(event.xfocus.detail));
        break;
    case EnterNotify:
        FFocus.PointerEntered(quint32(event.xcrossing.window), event.xcrossing.focus);
        break;
    case LeaveNotify:
        FFocus.PointerLeft(quint32(event.xcrossing.window), FocusDetail(event.xcrossing.detail));
        break;
    case UnmapNotify:
        FFocus.Unmapped(quint32(event.xunmap.window));
        break;
    case DestroyNotify:
        FFocus.Forget(quint32(event.xdestroywindow.window));
        break;
    default:
        break;
    }
}

void TX11KeyboardWatcher::HandleRawKey(const XEvent& event) {
    XGenericEventCookie cookie = event.xcookie;
    if (cookie.extension != FXiOpcode || !XGetEventData(FDisplay, &cookie)) return;
    const auto* raw = static_cast<const XIRawEvent*>(cookie.data);
    if (raw->detail > 0 && raw->detail < 256) {
        const quint8 keyCode = quint8(raw->detail);
        FFromCoreKeyboard = raw->deviceid == FCoreKeyboard;
        if (cookie.evtype == XI_RawKeyPress)
            FKeys.Press(keyCode, FNumLock, quint32(raw->time), NowMs());
        else if (cookie.evtype == XI_RawKeyRelease)
            FKeys.Release(keyCode);
    }
    XFreeEventData(FDisplay, &cookie);
}

void TX11KeyboardWatcher::RepeatDueKey() {
    FKeys.Repeat(NowMs());
    // Sending the repeat may have read events the socket no longer announces.
    HandlePendingEvents();
}

void TX11KeyboardWatcher::ScheduleRepeat() {
    const std::optional<quint64> due = FKeys.NextRepeatDue();
    if (!due) {
        FRepeatTimer.stop();
        return;
    }
    const quint64 now = NowMs();
    FRepeatTimer.start(int(*due > now ? *due - now : 0));
}

void TX11KeyboardWatcher::Deliver(const THookKey& key) {
    // The focus events tell about the core keyboard only; another master keyboard has a focus of
    // its own.
    const bool couldBeOurWindows =
        FMailbox && (FMailbox->KeysOnTheirWay() || !FFromCoreKeyboard || FFocus.CouldReachOurWindows());
    if (!couldBeOurWindows) {
        PostHookKey(FWindow, FHookMessage, key);
        return;
    }
    FMailbox->NoteSent();
    Mail(TX11KeyMailbox::Pack(key));
}

void TX11KeyboardWatcher::Mail(const TX11KeyMailbox::TWords& words) {
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = FMailbox->Address().Window;
    event.xclient.message_type = FMailbox->Address().MessageType;
    event.xclient.format = 32;
    for (size_t i = 0; i < words.size(); ++i) event.xclient.data.l[i] = long(words[i]);
    // No event mask: the event goes to the client that made the window, the program's connection.
    XSendEvent(FDisplay, FMailbox->Address().Window, False, NoEventMask, &event);
    XFlush(FDisplay);
}

bool TX11KeyboardWatcher::NumLockOn() {
    XkbStateRec state;
    if (!FNumLockMask || XkbGetState(FDisplay, XkbUseCoreKbd, &state) != Success) return false;
    return state.locked_mods & FNumLockMask;
}

int TX11KeyboardWatcher::CoreKeyboard() {
    // The master keyboard paired with the pointer the server gives this client.
    int pointer = -1, count = 0;
    if (!XIGetClientPointer(FDisplay, None, &pointer)) return -1;
    XIDeviceInfo* info = XIQueryDevice(FDisplay, pointer, &count);
    const int keyboard = info && count > 0 ? info->attachment : -1;
    if (info) XIFreeDeviceInfo(info);
    return keyboard;
}
