#include "ActiveWindow.h"

#include "Exceptions.h"

#include <QApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Whether one of the program's windows has the keyboard, that is, whether the program is the
// application in the foreground. Qt reports a lost focus late on purpose (it waits for a focus that
// may follow within the program), so on X the server itself is asked: meanwhile another application
// may have taken the keyboard, and activating ours would take it back from the user.
bool ProgramHasKeyboard() {
    if (!QGuiApplication::focusWindow()) return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return true;
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    if (!reply) return false;
    const xcb_window_t focus = reply->focus;
    std::free(reply);
    for (const QWindow* window : QGuiApplication::topLevelWindows())
        if (window->handle() && window->winId() == focus) return true;
    return false;
}

} // namespace

TActiveWindow& TActiveWindow::Instance() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) throw EAssertionFailed("The active window needs the application object");
    static QPointer<TActiveWindow> instance;
    if (!instance) instance = new TActiveWindow(app);
    return *instance;
}

TActiveWindow::TActiveWindow(QObject* parent) : QObject(parent) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TActiveWindow::FocusWindowChanged);
}

void TActiveWindow::Activate(QWidget* window) {
    if (!window) return;
    window = window->window();
    if (ProgramHasKeyboard()) {
        window->activateWindow();
        FRequested.emplace_back(window);
    }
    Set(window);
}

void TActiveWindow::FocusWindowChanged(QWindow* focusWindow) {
    // Another application taking the keyboard leaves the program's active window as it was.
    if (!focusWindow) return;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() != focusWindow) continue;
        // Menus and tips take the keyboard for a moment, as the platform's never take the activation.
        if (widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip) return;
        const auto requested = std::find(FRequested.begin(), FRequested.end(), widget);
        if (requested == FRequested.end()) {
            // The user chose the window: whatever was asked for before is past.
            FRequested.clear();
        } else {
            const bool past = requested + 1 != FRequested.end();
            FRequested.erase(FRequested.begin(), requested + 1);
            if (past) return;
        }
        Set(widget);
        return;
    }
}

void TActiveWindow::Set(QWidget* window) {
    if (window == FWindow) return;
    QWidget* previous = FWindow;
    FWindow = window;
    emit Changed(previous, window);
}
