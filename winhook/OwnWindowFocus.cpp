#include "OwnWindowFocus.h"

#include <algorithm>

void TOwnWindowFocus::Track(quint32 window, bool focusInside, bool pointerInsideFocus) {
    if (Tracks(window)) return;
    FWindows.push_back({window, focusInside, pointerInsideFocus});
}

void TOwnWindowFocus::Forget(quint32 window) {
    std::erase_if(FWindows, [window](const TWindow& w) { return w.Id == window; });
}

void TOwnWindowFocus::Unmapped(quint32 window) {
    if (TWindow* w = Find(window)) *w = TWindow{window};
}

bool TOwnWindowFocus::Tracks(quint32 window) const {
    return std::any_of(FWindows.begin(), FWindows.end(), [window](const TWindow& w) { return w.Id == window; });
}

TOwnWindowFocus::TWindow* TOwnWindowFocus::Find(quint32 window) {
    const auto found = std::find_if(FWindows.begin(), FWindows.end(), [window](const TWindow& w) { return w.Id == window; });
    return found == FWindows.end() ? nullptr : &*found;
}

void TOwnWindowFocus::FocusEntered(quint32 window, TDetail) {
    // Whatever the detail, the window or a window inside it has the keys now: the focus itself, or
    // the pointer inside the focus window.
    if (TWindow* w = Find(window)) w->FocusInside = true;
}

void TOwnWindowFocus::FocusLeft(quint32 window, TDetail detail) {
    TWindow* w = Find(window);
    if (!w || detail == TDetail::Inferior) return;
    // The window no longer lies in the focus window, so the pointer over it no longer brings it keys.
    w->FocusInside = false;
    w->PointerInsideFocus = false;
}

void TOwnWindowFocus::PointerEntered(quint32 window, bool focusAbove) {
    if (TWindow* w = Find(window)) w->PointerInsideFocus = focusAbove;
}

void TOwnWindowFocus::PointerLeft(quint32 window, TDetail detail) {
    TWindow* w = Find(window);
    if (w && detail != TDetail::Inferior) w->PointerInsideFocus = false;
}

void TOwnWindowFocus::RootFocusEntered(TDetail detail) {
    // Virtual: the focus went to a window on the screen; the root had it itself otherwise.
    FFocusFollowsPointer = detail != TDetail::Virtual && detail != TDetail::NoFocus;
}

void TOwnWindowFocus::RootFocusLeft(TDetail detail) {
    if (detail != TDetail::Virtual) FFocusFollowsPointer = false;
}

bool TOwnWindowFocus::CouldReachOurWindows() const {
    if (!FKnown || FFocusFollowsPointer) return true;
    return std::any_of(FWindows.begin(), FWindows.end(),
                       [](const TWindow& w) { return w.FocusInside || w.PointerInsideFocus; });
}
