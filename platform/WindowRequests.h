#pragma once
// A window the program shows is put on the screen by the window manager, which needs the processor
// for it. Work started at once after the showing competes with it, and on a machine with few cores
// the window can wait for that work to end.

#include <chrono>

class QWidget;

// Sends the requests of the program that wait unsent, then waits, handling no event of the program,
// until the shown window is mapped: taken up by the window manager, or at once without one. Waits no
// longer than the limit, so that a window manager that leaves the window unmapped holds nothing up.
// Does nothing off the X server or for a window that is not shown.
void WaitUntilMapped(const QWidget* window, std::chrono::milliseconds limit);
