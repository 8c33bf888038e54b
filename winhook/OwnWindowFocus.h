#pragma once
// Whether a key could be going to one of the program's own windows, judged from the focus and
// pointer events the X server reports about those windows, in the server's order with the raw keys.
// A key that no window of the program can have received is the hook's alone and is shown at once;
// any other key takes the slower way that tells the windows' keys apart for certain
// (X11KeyMailbox.h). Every doubt therefore answers "could": a wrong "could" costs a little time,
// a wrong "could not" shows a key twice.
//
// The server sends a key to the focus window, or to the window under the pointer when that window
// lies inside the focus window, or to a window holding a keyboard grab; grabs move the focus and are
// reported as focus changes. With the focus following the pointer (PointerRoot), any window can have
// the key.

#include <QtGlobal>

#include <vector>

class TOwnWindowFocus {
public:
    // How a focus or pointer change relates to the window it is reported on.
    enum class TDetail : quint8 {
        Inferior,    // between the window and a window inside it: it stays in or over the window
        Virtual,     // to or from a window inside the window, through it
        FollowPointer, // the focus follows the pointer from now on, or no longer
        NoFocus,     // the focus is nowhere
        Other,       // to or from the window itself
    };

    // Until the focus is known, every key could be the windows'.
    void SetKnown(bool known) { FKnown = known; }
    // The focus is the root window or follows the pointer: the key goes to the window under the
    // pointer, whichever it is.
    void SetFocusFollowsPointer(bool follows) { FFocusFollowsPointer = follows; }

    // A window of the program, with where the focus and the pointer are now. Known windows keep
    // their state.
    void Track(quint32 window, bool focusInside = false, bool pointerInsideFocus = false);
    void Forget(quint32 window);
    // A window that is not mapped has neither the focus nor the pointer.
    void Unmapped(quint32 window);
    bool Tracks(quint32 window) const;

    void FocusEntered(quint32 window, TDetail detail);
    void FocusLeft(quint32 window, TDetail detail);
    // The pointer entering or leaving window; focusAbove tells whether the focus was then the window
    // or a window it lies in.
    void PointerEntered(quint32 window, bool focusAbove);
    void PointerLeft(quint32 window, TDetail detail);

    // The root window's own focus changes, which tell when the focus starts or stops following the
    // pointer, or is the root itself.
    void RootFocusEntered(TDetail detail);
    void RootFocusLeft(TDetail detail);

    bool CouldReachOurWindows() const;

private:
    struct TWindow {
        quint32 Id = 0;
        bool FocusInside = false;
        bool PointerInsideFocus = false;
    };
    TWindow* Find(quint32 window);

    std::vector<TWindow> FWindows;
    bool FKnown = false;
    bool FFocusFollowsPointer = false;
};
