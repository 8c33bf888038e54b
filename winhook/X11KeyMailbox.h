#pragma once
// Where the X11 watcher's keys enter the program when Qt itself talks to the X server: a window of
// the program's own X connection that receives each key as a client message, and a filter of that
// connection's events that also notes every key press the program's windows receive.
//
// The server delivers a key typed into one of the program's windows to that window while it
// processes the key, before the watcher can even read the key's raw event; the watcher's client
// message is a later request, so on the program's connection it always comes after the window's
// key press. The copy of a key the windows have had can thus be told apart for certain, however
// late the watcher reads, and whatever the focus does meanwhile.
//
// Everything here runs on the thread of the application object, the watcher's too. The mailbox lives
// until the watcher says it has sent its last key, so that keys that went down before the hook was
// freed still arrive, and at the latest until the application object goes.

#include "HookKeys.h"
#include "OwnWindowPresses.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

#include <array>
#include <optional>

class TX11KeyMailbox final : public QObject, public QAbstractNativeEventFilter {
public:
    // The address the watcher sends to.
    struct TAddress {
        quint32 Window = 0;
        quint32 MessageType = 0; // an atom of the server
    };
    using TWords = std::array<quint32, 5>;

    // A mailbox for keys to window, or none when Qt's platform is not the X server.
    static TX11KeyMailbox* Open(HWND window, UINT hookMessage);
    ~TX11KeyMailbox() override;

    TAddress Address() const { return FAddress; }

    // The watcher tells of each key it sends; while some are on their way, later keys must follow
    // them through the mailbox to stay in order.
    void NoteSent() { ++FKeysOnTheirWay; }
    bool KeysOnTheirWay() const { return FKeysOnTheirWay > 0; }

    // Returns once the server has carried out every request the program's connection made so far,
    // such as making a window that another connection is about to speak of.
    void Sync();

    // The client message's data for a key, and the one that tells that no key follows.
    static TWords Pack(const THookKey& key);
    static TWords EndOfKeys();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    TX11KeyMailbox(void* connection, TAddress address, HWND window, UINT hookMessage);
    void Receive(const TWords& words);

    void* FConnection; // Qt's xcb_connection_t
    TAddress FAddress;
    QPointer<QObject> FWindow;
    UINT FHookMessage;
    TOwnWindowPresses FPresses;
    int FKeysOnTheirWay = 0;
};
