#include "WindowFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// The window manager hints of the Motif toolkit, which every current window manager reads.
constexpr quint32 HintFunctions = 1u << 0;
constexpr quint32 HintDecorations = 1u << 1;
constexpr quint32 FunctionMove = 1u << 2;
constexpr quint32 DecorationBorder = 1u << 1;
constexpr quint32 DecorationTitle = 1u << 3;

void WriteHints(QWidget* window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window->internalWinId()) return;
    static const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (!atom) return;
    // flags, functions, decorations, input mode, status
    const quint32 hints[5] = {HintFunctions | HintDecorations, FunctionMove, DecorationBorder | DecorationTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->internalWinId()), atom->atom,
                        atom->atom, 32, 5, hints);
    xcb_flush(connection);
    std::free(atom);
}

// Writes the hints each time the platform makes the window, after Qt has written its own and before
// the window is mapped.
class TFixedFrameHints final : public QObject {
public:
    explicit TFixedFrameHints(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WinIdChange) WriteHints(static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

void AskForTitleAndFixedFrameOnly(QWidget* window) {
    if (!window) return;
    if (!window->findChild<TFixedFrameHints*>(QString(), Qt::FindDirectChildrenOnly)) new TFixedFrameHints(window);
    if (window->testAttribute(Qt::WA_WState_Created)) WriteHints(window);
}
