#pragma once
// Where the program shows its windows. Keys of other applications are watched through the X server,
// and windows fade through the X server's per-window opacity, so the program runs as an X client,
// under Wayland too (through XWayland), unless the user chose Qt's platform himself.

#include <QByteArray>
#include <QString>

#include <optional>

// The platform to ask Qt for, given QT_QPA_PLATFORM and whether the command line names one; none
// when the user chose.
std::optional<QByteArray> PlatformToStartOn(const QByteArray& chosenPlatform, bool platformOnCommandLine);

// For the X platform: the one line to print when the display given by $DISPLAY cannot be opened,
// or none when it can.
std::optional<QString> DisplayProblem();

// The one line that tells that keys of other applications are not seen.
QString NoHookWarning();
