#pragma once
// Opening the hook's connection is a dozen round trips to the X server and the set-up of two
// extensions in Xlib: a few milliseconds. The connection is opened on a thread of its own while the
// program starts, and taken by the hook when it is set.

#include "KeyboardDisplay.h"

#include <functional>
#include <future>
#include <optional>
#include <string>

class TKeyboardDisplayAhead {
public:
    // Nothing when the display cannot be opened or cannot be watched.
    using TOpen = std::function<std::optional<TKeyboardDisplay>(const std::string& name)>;
    using TClose = std::function<void(TKeyboardDisplay& display)>;

    // Starts opening the display of that name, unless the name is empty (no display is named).
    TKeyboardDisplayAhead(std::string name, TOpen open, TClose close);
    // A connection opened and never taken is closed.
    ~TKeyboardDisplayAhead();
    TKeyboardDisplayAhead(const TKeyboardDisplayAhead&) = delete;
    TKeyboardDisplayAhead& operator=(const TKeyboardDisplayAhead&) = delete;

    // A connection to the display named now: the one opened ahead, once, when it is to that same
    // display (waiting for its opening to end); opened now otherwise.
    std::optional<TKeyboardDisplay> Take(const std::string& nameNow);

private:
    std::string FName;
    TOpen FOpen;
    TClose FClose;
    std::future<std::optional<TKeyboardDisplay>> FOpening;
};
