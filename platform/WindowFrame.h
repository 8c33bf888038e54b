#pragma once
// The frame a window manager puts around a top-level window.

class QWidget;

// Asks the window manager for a title bar and a fixed border only: no system menu, no minimise,
// maximise or close button, and no resizing; the window can still be moved. Qt has no flags for
// "no close button" that a window manager honours, so the window's Motif hints are written here.
// Nothing happens off the X server. Must be called again whenever Qt has rewritten the hints, that
// is after each change of the window flags.
void AskForTitleAndFixedFrameOnly(QWidget* window);
