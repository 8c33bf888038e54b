/*
 * Wraps a MSG in a Qt event and posts it to a window's queue. An event may also carry a key for
 * the key state, which TakeKeyState passes on at most once.
 */
#include "Messages.h"

#include "Clock.h"
#include "KeyState.h"

#include <QCoreApplication>

QEvent::Type TMessageEvent::Type() {
    // Registered once, on first use, and the same type is returned ever after.
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

// Passes the key on if the event is destroyed before it was taken.
TMessageEvent::~TMessageEvent() { TakeKeyState(); }

void TMessageEvent::TakeKeyState() {
    if (!FKeyStateVK || FKeyStateTaken) return;
    FKeyStateTaken = true;
    if (FKeyStateDown)
        NoteKeyDown(FKeyStateVK);
    else
        NoteKeyUp(FKeyStateVK);
}

namespace {

TMessageEvent* NewMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // Only the tick count's low 32 bits are kept.
    msg.time = quint32(GetTickCount64());
    return new TMessageEvent(msg);
}

} // namespace

bool PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!hwnd) return false;
    QCoreApplication::postEvent(hwnd, NewMessage(hwnd, message, wParam, lParam));
    return true;
}

bool PostKeyMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, quint16 sidedVK, bool keyDown) {
    if (!hwnd) return false;
    TMessageEvent* event = NewMessage(hwnd, message, wParam, lParam);
    event->FKeyStateVK = sidedVK;
    event->FKeyStateDown = keyDown;
    QCoreApplication::postEvent(hwnd, event);
    return true;
}
