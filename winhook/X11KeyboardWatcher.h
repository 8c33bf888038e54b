#pragma once
// The X11 backend of the hook: XInput 2 raw key events of every master keyboard, read on the root
// window on a display connection and a thread of its own. Raw events arrive whatever window has the
// focus and even while another client grabs the keyboard; selecting them grabs nothing and changes
// nothing for anyone else.
//
// Every key goes on as it is read, in the order of the server, presses, repeats and releases alike.
// When the program talks to the X server itself, keys go to its mailbox (X11KeyMailbox.h), which
// leaves out those that the program's own windows received; otherwise no window of the program can
// receive a key, and they are posted to the window straight away.

#include "HookKeys.h"
#include "Messages.h"
#include "X11KeyMailbox.h"

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

struct _XDisplay;

class TX11KeyboardWatcher {
public:
    // Watches the keyboard of $DISPLAY for window; nothing when there is no display or no XInput 2.
    // hookMessage is the number of the releases' messages (PostHookKey).
    static std::unique_ptr<TX11KeyboardWatcher> Start(HWND window, UINT hookMessage,
                                                      std::optional<TX11KeyMailbox::TAddress> mailbox);
    // Stops watching; every key read until now has been handed on, and a mailbox has been told
    // that no key follows.
    ~TX11KeyboardWatcher();
    TX11KeyboardWatcher(const TX11KeyboardWatcher&) = delete;
    TX11KeyboardWatcher& operator=(const TX11KeyboardWatcher&) = delete;

private:
    TX11KeyboardWatcher(_XDisplay* display, int xiOpcode, int xkbEventBase, HWND window, UINT hookMessage,
                        std::optional<TX11KeyMailbox::TAddress> mailbox, int delayMs, int intervalMs);
    void Run();
    void HandlePendingEvents();
    void Deliver(const THookKey& key);
    void Mail(const TX11KeyMailbox::TWords& words);
    bool NumLockOn();

    _XDisplay* FDisplay;
    int FXiOpcode;
    int FXkbEventBase; // -1 without the keyboard extension
    HWND FWindow;
    UINT FHookMessage;
    std::optional<TX11KeyMailbox::TAddress> FMailbox;
    unsigned FNumLockMask;
    bool FNumLock = false;
    THookKeys FKeys;
    int FWakeRead = -1;
    int FWakeWrite = -1;
    std::atomic<bool> FStop = false;
    std::thread FThread;
};
