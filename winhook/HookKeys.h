#pragma once
// What the hook makes of the keyboard's raw presses and releases: one stream of keys for the
// program's window, each carrying what the key state needs, and the auto-repeat that raw events do
// not carry. Free of any window system, so that its rules can be tested on their own; the backend
// feeds it and gives it the time.

#include "Messages.h"

#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

// One key of the stream. A press is known by its key code and the X server's time of the press;
// its repeats and its release carry the same two, so that whoever decides about the press can
// decide about them alike.
struct THookKey {
    enum TKind : quint8 { Press, Repeat, Release };
    TKind Kind = Press;
    quint16 VK = 0;      // as key messages carry it: generic VK_SHIFT / VK_CONTROL / VK_MENU
    quint16 SidedVK = 0; // as the key state records it
    quint32 KeyData = 0; // the keystroke data (lParam)
    quint8 XKeyCode = 0;
    quint32 PressTime = 0; // server milliseconds, wrapping

    friend bool operator==(const THookKey&, const THookKey&) = default;
};

class THookKeys {
public:
    // Auto-repeat: the first repeat delayMs after the press, then one every intervalMs.
    THookKeys(std::function<void(const THookKey&)> deliver, int delayMs, int intervalMs);

    // numLock is the lock's state now; serverTime the press's own time on the X server.
    void Press(quint8 xKeyCode, bool numLock, quint32 serverTime, quint64 nowMs);
    void Release(quint8 xKeyCode);
    // Delivers the repeat that is due by nowMs, if any. As on the platform, only the key pressed last
    // repeats, and only while it is held.
    void Repeat(quint64 nowMs);
    std::optional<quint64> NextRepeatDue() const;

private:
    std::function<void(const THookKey&)> FDeliver;
    int FDelayMs;
    int FIntervalMs;
    std::array<std::optional<THookKey>, 256> FDown{}; // per key code: its press while it is down
    std::optional<THookKey> FRepeat;
    quint64 FRepeatDue = 0;
};

// Posts key to window as the program expects keys from the hook: presses and repeats as WM_KEYDOWN,
// releases as hookMessage with wParam 0, which nothing displays; each feeds the key state when it is
// taken from the queue (PostKeyMessage). False when window is null.
bool PostHookKey(HWND window, UINT hookMessage, const THookKey& key);
