/*
 * Chooses the X platform when the user named none, and checks the display by opening and at once
 * closing one X connection.
 */
#include "DisplayChoice.h"

#include <QtGlobal>

#include <xcb/xcb.h>

std::optional<QByteArray> PlatformToStartOn(const QByteArray& chosenPlatform, bool platformOnCommandLine) {
    // A platform set in the environment or on the command line is left to Qt.
    if (!chosenPlatform.isEmpty() || platformOnCommandLine) return std::nullopt;
    return QByteArrayLiteral("xcb");
}

std::optional<QString> DisplayProblem() {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) return QStringLiteral("cannot open the X display: DISPLAY is not set");
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    // The connection is read for an error and closed whether or not it failed.
    const bool failed = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (!failed) return std::nullopt;
    return QStringLiteral("cannot open the X display \"%1\": is the X server running, and may this user use it?")
        .arg(QString::fromLocal8Bit(display));
}

QString NoHookWarning() {
    return QStringLiteral("keys typed into other applications are not seen: the keyboard of the X display "
                          "cannot be watched (it needs the XInput 2 extension)");
}
