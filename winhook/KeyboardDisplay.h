#pragma once
// The hook's own connection to the X server, with what the watcher learns of it once, before it
// watches: the extensions' numbers, the Num Lock modifier and the keyboard's repeat.

struct _XDisplay;

struct TKeyboardDisplay {
    _XDisplay* Display = nullptr;
    int XiOpcode = 0;
    int XkbEventBase = -1; // -1 without the keyboard extension
    unsigned NumLockMask = 0;
    int DelayMs = 0;
    int IntervalMs = 0;
};
