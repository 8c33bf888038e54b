// The viewer under the pointer: drag, wheel zoom, fit, double-click centring, edge scrolling and the
// rubber-band selection. The keyboard is ignored.
#include "AL_ZoomImg.h"

#include "CursorTable.h"
#include "Exceptions.h"
#include "MessageBox.h"
#include "Timer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

// Only these four modifiers reach TShiftState. Others, such as the keypad flag, are dropped, so
// the NoModifier tests in MouseMove still hold with them.
constexpr Qt::KeyboardModifiers kModifierKeys =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// A handler's error is reported like any other error of the program; it must never leave through
// Qt's event dispatch.
template <typename Handler>
void Guarded(Handler handler) {
    // Only Exception is caught; anything else propagates.
    try {
        handler();
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    }
}

TShiftState ShiftOf(const QInputEvent& event, Qt::MouseButtons buttons) {
    return {event.modifiers() & kModifierKeys, buttons};
}

bool IsEdgeArrow(int cursor) {
    return cursor == crSNYIL_UP || cursor == crSNYIL_DOWN || cursor == crSNYIL_LEFT || cursor == crSNYIL_RIGHT;
}

} // namespace

// --- Operations ------------------------------------------------------------------------------------

void TALCustomZoomImage::CancelSelection() {
    FSelectionShown = false;
    FSelectionState = ssNone;
}

// The shift is in picture pixels. At zoom 2, a drag of 10 screen pixels to the right gives dx = 5,
// and the centre moves 5 to the left, so the picture follows the pointer.
void TALCustomZoomImage::DragPicture(double dx, double dy) {
    TZoomGeometry& g = Geo();
    g.xCent -= dx;
    g.yCent -= dy;
    RequestRepaint();
}

void TALCustomZoomImage::ScrollView(int dx, int dy) {
    TZoomGeometry& g = Geo();
    // The shift is divided by the zoom: at zoom 2, 10 screen pixels move the centre 5 picture
    // pixels the same way.
    g.xCent = static_cast<double>(g.xCent + dx / g.Zoom);
    g.yCent = static_cast<double>(g.yCent + dy / g.Zoom);
    RequestRepaint();
}

void TALCustomZoomImage::ZoomToSelection() {
    if (!FSelectionShown) return;
    FSelection = FSelection.Normalized();
    const TRect& r = FSelection;
    // Take (100,50)-(300,150) in a 400 by 300 control at zoom 1. The centre is (200,100), hw = 100
    // and hh = 50. Since 1.33 < 2, the width decides: 400·1/200 gives zoom 2.
    const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
    const int hw = (r.Right - r.Left) / 2, hh = (r.Bottom - r.Top) / 2;
    TZoomGeometry& g = Geo();
    const double x = g.ScreenToWorldX(cx), y = g.ScreenToWorldY(cy);
    // The centre moves first, so the new zoom applies about the selection's middle.
    g.xCent = x;
    g.yCent = y;
    // A selection under 2 pixels tall gives no height to fill the control with: keep the zoom, centre
    // on it. One under 2 pixels wide is narrower than the control in proportion, so its height fills.
    if (hh > 0) {
        if (static_cast<double>(width()) / height() >= static_cast<double>(hw) / hh)
            SetZoom(height() * Zoom() / (2 * hh));
        else
            SetZoom(width() * Zoom() / (2 * hw));
    }
    CancelSelection();
    RequestRepaint();
}

void TALCustomZoomImage::SetCursorId(int id) {
    FCursorId = id;
    // The id is kept so that handlers can compare cursors without asking Qt.
    setCursor(ScreenCursor(id));
}

// Later rules override earlier ones, so a corner shows the vertical arrow; between edge and the
// 20-pixel inner border no rule may match and the cursor stays as it is.
void TALCustomZoomImage::CursorByPosition(int x, int y, int edge) {
    const int w = width(), h = height();
    int id = FCursorId;
    if (x < edge) id = crSNYIL_LEFT;
    if (x > w - edge) id = crSNYIL_RIGHT;
    if (y < edge) id = crSNYIL_UP;
    if (y > h - edge) id = crSNYIL_DOWN;
    if (20 <= x && x < w - 20 && 20 <= y && y < h - 20) id = crDefault;
    if (id != FCursorId) SetCursorId(id);
}

// --- Handlers --------------------------------------------------------------------------------------

void TALCustomZoomImage::PressOnSelection(int x, int y) {
    // A selection being stretched, with the pointer outside it, is fixed from the press point to
    // here. A shown selection is zoomed to when pressed inside it and dropped when pressed
    // outside. With none, a press away from the edges starts one.
    if (FSelectionShown && FSelectionState == ssStretching && FCursorId != crSZOOM_IN) {
        FSelection = NormalizedRect(FPressPoint.x(), FPressPoint.y(), x, y);
        FSelectionState = ssFixed;
    } else if (FSelectionShown) {
        if (FSelection.Contains(x, y)) {
            ZoomToSelection();
        } else {
            CancelSelection();
            RequestRepaint();
        }
    } else if (FCursorId == crDefault) {
        FSelection = {x, y, x, y};
        FSelectionShown = true;
        FSelectionState = ssStarted;
        RequestRepaint();
    }
}

void TALCustomZoomImage::MouseDown(Qt::MouseButton button, TShiftState shift, int x, int y) {
    // The anchor is set before anything else, so drag deltas and SetZoom notifications measure
    // from this press.
    FAnchor = {x, y};
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
    // A press while busy after a move changes nothing else, and the timer state stays as it was.
    if (FMoved && FBusy) return;
    if (button == Qt::LeftButton) {
        if (FEnableSelect) PressOnSelection(x, y);
        FPressPoint = FCurrentPointer = FPreviousPointer = {x, y};
        // The edge band is 20 pixels at a press and 10 during moves. A press near an edge picks an
        // arrow, which the edge timer then scrolls by.
        CursorByPosition(x, y, 20);
    }
    // The timer runs only for the left button.
    SetLeftButtonHeld(button == Qt::LeftButton);
    FMoved = false;
}

void TALCustomZoomImage::MouseMove(TShiftState shift, int x, int y) {
    FCurrentPointer = {x, y};
    if (!(FMoved && FBusy)) {
        if (FCursorCross) {
            // Drawing in NOT-XOR at the old point erases the old cross; the second call draws it
            // at the new point.
            DrawCursorCross(FPreviousPointer);
            DrawCursorCross(FCurrentPointer);
        }
        CursorByPosition(x, y, 10);
        if (FSelectionShown && FSelection.Contains(x, y)) SetCursorId(crSZOOM_IN);
        if (shift.Buttons == Qt::LeftButton && shift.Keys == Qt::NoModifier) {
            // The cursor in effect is saved before the drag cursor replaces it, and MouseUp
            // restores it.
            FSavedCursor = FCursorId;
            SetCursorId(crSKEZ_2);
            DragPicture((x - FAnchor.x()) / Zoom(), (y - FAnchor.y()) / Zoom());
            FAnchor = {x, y};
            FMoved = true;
            SetSelectionVisible(false);
        }
        // The band stretches only with no button held: after the first click, the pointer drags
        // the free corner until the next press fixes it.
        if (shift.Buttons == Qt::NoButton && shift.Keys == Qt::NoModifier && FEnableSelect && FSelectionShown &&
            (FSelectionState == ssStarted || FSelectionState == ssStretching)) {
            FSelection = NormalizedRect(FPressPoint.x(), FPressPoint.y(), x, y);
            FSelectionState = ssStretching;
            RepaintNow();
        }
    }
    // Listeners hear of every move, busy or not.
    FireChangeWindow(x, y);
    FPreviousPointer = {x, y};
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TALCustomZoomImage::MouseUp(Qt::MouseButton button, TShiftState shift, int x, int y) {
    // A right release only fits. OnMouseUp is not called, the cursor is not restored and FMoved
    // keeps its value.
    if (button == Qt::RightButton) {
        FitToWindow();
        return;
    }
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
    SetCursorId(FSavedCursor);
    SetLeftButtonHeld(false);
    FCurrentPointer = FPreviousPointer = {x, y};
    FMoved = false;
}

void TALCustomZoomImage::Click() {
    // The focus comes with a click only when TabStop is set.
    if (TabStop()) setFocus(Qt::MouseFocusReason);
    if (OnClick) OnClick(this);
}

void TALCustomZoomImage::DblClick() {
    if (FBusy) return;
    // The point last pressed moves to the middle. In an 800 by 600 control at zoom 2 with the
    // anchor at (500, 300), dx = (400-500)/2 = -50, so the centre moves 50 picture pixels right.
    DragPicture((width() / 2.0 - FAnchor.x()) / Zoom(), (height() / 2.0 - FAnchor.y()) / Zoom());
    CancelSelection();
    if (OnDblClick) OnDblClick(this);
}

void TALCustomZoomImage::MouseWheel(TShiftState shift, int delta, QPoint at) {
    bool handled = false;
    if (OnMouseWheel) OnMouseWheel(this, shift, delta, at, handled);
    if (!handled) {
        TMouseWheelUpDownEvent& notch = delta < 0 ? OnMouseWheelDown : OnMouseWheelUp;
        // A delta of 360 calls the notch handler three times. A delta under 120 calls it none.
        for (int n = std::abs(delta) / 120; n > 0 && notch; --n) notch(this, shift, at, handled);
    }
    // One step per message whatever its size; zero counts as forward.
    SetZoom(delta < 0 ? Zoom() * 0.9L : Zoom() * 1.1L);
    FireChangeWindow(at.x(), at.y());
}

void TALCustomZoomImage::SetLeftButtonHeld(bool held) {
    FLeftButtonHeld = held;
    // A tick does nothing without the button: an idle viewer keeps no timer running.
    FEdgeTimer->SetEnabled(held);
}

void TALCustomZoomImage::EdgeTimerTimer() {
    if (!FLeftButtonHeld) return;
    // Each tick scrolls 10 screen pixels toward the arrow shown, so one held at an edge scrolls
    // about 1000 pixels a second.
    switch (FCursorId) {
    case crSNYIL_UP: ScrollView(0, -10); break;
    case crSNYIL_DOWN: ScrollView(0, 10); break;
    case crSNYIL_LEFT: ScrollView(-10, 0); break;
    case crSNYIL_RIGHT: ScrollView(10, 0); break;
    default: break;
    }
    if (IsEdgeArrow(FCursorId)) CancelSelection();
    // FMoved is set on every tick, even with no arrow shown.
    FMoved = true;
}

// --- Qt events -------------------------------------------------------------------------------------

void TALCustomZoomImage::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Only a left press can become a click; the release decides.
    FClickPending = event->button() == Qt::LeftButton;
    Guarded([&] { MouseDown(event->button(), ShiftOf(*event, event->buttons()), at.x(), at.y()); });
}

// Qt delivers the second press of a double-click as this event alone: the double-click comes first,
// then that press's own handling.
void TALCustomZoomImage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Guarded([&] { DblClick(); });
    mousePressEvent(event);
}

void TALCustomZoomImage::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    Guarded([&] { MouseMove(ShiftOf(*event, event->buttons()), at.x(), at.y()); });
}

void TALCustomZoomImage::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A click needs a left press and a left release inside the control. Releasing outside cancels
    // it.
    const bool click = FClickPending && event->button() == Qt::LeftButton && rect().contains(at);
    FClickPending = false;
    Guarded([&] { MouseUp(event->button(), ShiftOf(*event, event->buttons()), at.x(), at.y()); });
    if (click) Guarded([&] { Click(); });
}

void TALCustomZoomImage::wheelEvent(QWheelEvent* event) {
    const QPoint at = event->position().toPoint();
    Guarded([&] { MouseWheel(ShiftOf(*event, event->buttons()), event->angleDelta().y(), at); });
    // Accepting keeps the wheel from scrolling a parent widget.
    event->accept();
}

// Keys are swallowed so that they do not reach the parent.
void TALCustomZoomImage::keyPressEvent(QKeyEvent* event) { event->accept(); }

void TALCustomZoomImage::enterEvent(QEnterEvent*) {
    FPointerCrossShown = FCursorCross;
    // (-1, -1) lies off the window, so the first erase call in MouseMove draws nothing.
    FPreviousPointer = {-1, -1};
    RequestRepaint();
    if (OnMouseEnter) OnMouseEnter(this);
}

void TALCustomZoomImage::leaveEvent(QEvent*) {
    // The cross setting saved on entry comes back, and the repaint composes the frame without the
    // cross.
    FCursorCross = FPointerCrossShown;
    FPointerCrossShown = false;
    RequestRepaint();
    if (OnMouseLeave) OnMouseLeave(this);
}

void TALCustomZoomImage::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (OnEnter) OnEnter(this);
}

void TALCustomZoomImage::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (OnExit) OnExit(this);
}
