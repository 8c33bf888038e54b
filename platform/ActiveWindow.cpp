#include "ActiveWindow.h"

#include "Exceptions.h"

#include <QApplication>
#include <QWindow>

#include <algorithm>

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
    // One of our windows has the keyboard: the program is the application in the foreground.
    if (QGuiApplication::focusWindow()) {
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
