#pragma once
// The program's course from the making of its main window to the end of its message loop.

// Makes the main window, runs the message loop until the window is closed and returns the program's
// exit status. When the window cannot be made because the key tables do not load (a missing table,
// a modifier name that is no flag, an unreadable key code), the error's text is shown in a message
// box and the status is 1.
int RunMainWindow();
