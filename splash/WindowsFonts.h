#pragma once
// The splash was laid out in Windows' Tahoma and MS Sans Serif. Free faces of the same metrics (Wine's,
// from Debian's fonts-wine) are embedded by the build when it finds them; this registers them with
// the application. Bold Tahoma is emboldened from the regular face: the package's bold file carries
// regular outlines. Registering reads the system's font configuration first, unless a font has been
// looked up before: a few milliseconds at the program's start.

// Registers the faces; needs the application object. Later calls do nothing.
void UseWindowsFonts();

// Whether UseWindowsFonts has been called.
bool WindowsFontsUsed();
