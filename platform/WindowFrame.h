#pragma once
// The frame a window manager puts around a top-level window.

class QWidget;

// Asks the window manager for a title bar and a fixed border only: no system menu, no minimise,
// maximise or close button, and no resizing; the window can still be moved. Qt has no flags for
// "no close button" that a window manager honours, so the window's Motif hints are written here:
// at once when the window exists on the X server, and whenever Qt makes it there (anew), after Qt
// has written its own hints. Asking does not make the window, which would cost its first showing
// time. Nothing happens off the X server. Must be called again whenever Qt has rewritten the hints
// of a window it kept, that is after a change of the window flags that did not make it anew.
void AskForTitleAndFixedFrameOnly(QWidget* window);
