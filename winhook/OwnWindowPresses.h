#pragma once
// Which of the hook's keys the program's own windows have had already. The X server hands a key
// typed into one of the program's windows both to the window, as a key event, and to the hook, as a
// raw event; the program translates the window's key event itself, so the hook's copy must go.
// The decision is made per key from what the server said about that very key: a press is the
// window's when the window received a press of the same key code at the same server time. The hook's
// copy reaches the program through the server after the window's key event (see X11KeyMailbox.h),
// so the window's press is always noted first.

#include "HookKeys.h"

#include <array>
#include <optional>

class TOwnWindowPresses {
public:
    // A key press (or auto-repeated press) the server delivered to one of the program's windows.
    void NoteWindowPress(quint8 keyCode, quint32 serverTime);
    // True when key is the windows' already: a press they received, or a repeat of a press while
    // the windows have been receiving that key since. Releases are never the windows' alone: the key
    // state takes every release.
    bool TakeWindowsKey(const THookKey& key);

private:
    struct TPress {
        quint8 KeyCode = 0;
        quint32 Time = 0;
        bool Pending = false; // not matched by a press of the hook yet
    };
    // Enough for every press the windows can receive while the hook's copy of one is on its way.
    std::array<TPress, 64> FRecent{};
    size_t FNext = 0;
    std::array<std::optional<quint32>, 256> FLatest{}; // per key code: the windows' latest press
};
