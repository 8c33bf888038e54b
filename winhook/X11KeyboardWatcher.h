#pragma once
// The X11 backend of the hook: XInput 2 raw key events of every master keyboard, read on the root
// window on a display connection of its own. Raw events arrive whatever window has the focus and
// even while another client grabs the keyboard; selecting them grabs nothing and changes nothing for
// anyone else.
//
// The connection is read on the thread of the application object, as soon as it becomes readable:
// a key then reaches the window without waking another thread on its way, which on a busy machine
// costs more than everything else the key does.
//
// Every key goes on in the order of the server, presses, repeats and releases alike. A key that one
// of the program's own windows could have received goes to the mailbox (X11KeyMailbox.h), which
// leaves out those that the windows did receive; so does every key while earlier ones are still on
// their way through it. Every other key is posted to the window at once. Which keys the windows
// could receive the watcher learns from the focus and pointer events of those windows, which it
// selects on its own connection, so that they come in order with the raw keys (OwnWindowFocus.h).
// Without a mailbox no window of the program can receive a key, and every key is posted at once.

#include "HookKeys.h"
#include "KeyboardDisplay.h"
#include "Messages.h"
#include "OwnWindowFocus.h"
#include "X11KeyMailbox.h"

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>
#include <vector>

struct _XDisplay;
union _XEvent;

class TX11KeyboardWatcher final : public QObject {
public:
    // Watches the keyboard of the display opened for window, and closes the display when it stops.
    // hookMessage is the number of the releases' messages (PostHookKey). On the thread of the
    // application object.
    static std::unique_ptr<TX11KeyboardWatcher> Start(HWND window, UINT hookMessage, TX11KeyMailbox* mailbox,
                                                      const TKeyboardDisplay& opened);
    // Stops watching; every key read until now has been handed on, and a mailbox has been told
    // that no key follows.
    ~TX11KeyboardWatcher() override;
    TX11KeyboardWatcher(const TX11KeyboardWatcher&) = delete;
    TX11KeyboardWatcher& operator=(const TX11KeyboardWatcher&) = delete;

protected:
    // Follows the program's windows as the platform makes them.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TX11KeyboardWatcher(const TKeyboardDisplay& opened, HWND window, UINT hookMessage, TX11KeyMailbox* mailbox);
    void WatchOwnWindows();
    void WatchNewWindows();
    // Selects the windows' events and learns where the focus and the pointer are now.
    void Watch(const std::vector<quint32>& windows);
    void HandlePendingEvents();
    void HandleNextEvent();
    void HandleWindowEvent(const _XEvent& event);
    void HandleRawKey(const _XEvent& event);
    void RepeatDueKey();
    void ScheduleRepeat();
    void Deliver(const THookKey& key);
    void Mail(const TX11KeyMailbox::TWords& words);
    bool NumLockOn();
    int CoreKeyboard();

    _XDisplay* FDisplay;
    int FXiOpcode;
    int FXkbEventBase; // -1 without the keyboard extension
    HWND FWindow;
    UINT FHookMessage;
    QPointer<TX11KeyMailbox> FMailbox;
    unsigned FNumLockMask;
    bool FNumLock = false;
    int FCoreKeyboard = -1; // the master keyboard whose focus the focus events report
    bool FFromCoreKeyboard = true; // the latest raw key's
    TOwnWindowFocus FFocus;
    // Made by the platform, their events not selected yet.
    std::vector<quint32> FNewWindows;
    std::vector<quint32> FNewPopups;
    THookKeys FKeys;
    QSocketNotifier FReadable;
    QTimer FRepeatTimer;
};
