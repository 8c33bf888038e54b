#include "X11KeyMailbox.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

constexpr char MessageTypeName[] = "_VORTAL_KES_HOOK_KEY";
constexpr quint32 EndKind = 0xFF;

xcb_connection_t* Connection(void* connection) { return static_cast<xcb_connection_t*>(connection); }

} // namespace

TX11KeyMailbox* TX11KeyMailbox::Open(HWND window, UINT hookMessage) {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return nullptr;

    const xcb_window_t mailbox = xcb_generate_id(connection);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, mailbox, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // The reply also tells that the window exists before the watcher can send to it.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof MessageTypeName - 1, MessageTypeName), nullptr);
    if (!atom) {
        xcb_destroy_window(connection, mailbox);
        xcb_flush(connection);
        return nullptr;
    }
    const TAddress address{mailbox, atom->atom};
    std::free(atom);
    return new TX11KeyMailbox(connection, address, window, hookMessage);
}

TX11KeyMailbox::TX11KeyMailbox(void* connection, TAddress address, HWND window, UINT hookMessage)
    : QObject(QCoreApplication::instance()), FConnection(connection), FAddress(address), FWindow(window),
      FHookMessage(hookMessage) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TX11KeyMailbox::~TX11KeyMailbox() {
    // Once the application object is going, so is its connection, and the window with it.
    if (!QCoreApplication::instance()) return;
    xcb_destroy_window(Connection(FConnection), FAddress.Window);
    xcb_flush(Connection(FConnection));
}

void TX11KeyMailbox::Sync() {
    xcb_connection_t* connection = Connection(FConnection);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

TX11KeyMailbox::TWords TX11KeyMailbox::Pack(const THookKey& key) {
    return {quint32(key.Kind) << 16 | key.VK, key.KeyData, quint32(key.SidedVK) << 8 | key.XKeyCode, key.PressTime, 0};
}

TX11KeyMailbox::TWords TX11KeyMailbox::EndOfKeys() { return {EndKind << 16, 0, 0, 0, 0}; }

bool TX11KeyMailbox::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7F) {
    case XCB_KEY_PRESS: {
        const auto* press = static_cast<const xcb_key_press_event_t*>(message);
        FPresses.NoteWindowPress(press->detail, press->time);
        return false;
    }
    case XCB_CLIENT_MESSAGE: {
        const auto* mail = static_cast<const xcb_client_message_event_t*>(message);
        if (mail->window != FAddress.Window || mail->type != FAddress.MessageType || mail->format != 32)
            return false;
        TWords words;
        std::copy(std::begin(mail->data.data32), std::end(mail->data.data32), words.begin());
        Receive(words);
        return true;
    }
    default:
        return false;
    }
}

void TX11KeyMailbox::Receive(const TWords& words) {
    const quint32 kind = words[0] >> 16;
    if (kind == EndKind) {
        deleteLater();
        return;
    }
    if (kind > THookKey::Release) return;
    if (FKeysOnTheirWay > 0) --FKeysOnTheirWay;
    THookKey key;
    key.Kind = THookKey::TKind(kind);
    key.VK = quint16(words[0]);
    key.KeyData = words[1];
    key.SidedVK = quint16(words[2] >> 8);
    key.XKeyCode = quint8(words[2]);
    key.PressTime = words[3];
    if (FPresses.TakeWindowsKey(key) || !FWindow) return;
    PostHookKey(FWindow, FHookMessage, key);
}
