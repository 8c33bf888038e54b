// The viewer under synthetic pointer, wheel and key events: drag, wheel zoom, fit, double-click,
// edge scrolling, cursor zones and the rubber-band selection, state by state.
#include "ViewerFixture.h"

#include <functional>

namespace {

// One OnChangeWindow call: the centre, the picture point under the reported screen point, the zoom
// and that screen point.
struct Notice {
    double xCent, yCent, xWorld, yWorld, Zoom;
    int X, Y;
};

// Each test starts from a 1000 x 800 picture centred at (500, 400) at zoom 1; the expected numbers
// below work out for a 400 x 300 control whose middle is (200, 150).
class ViewerInput : public ViewerTest {
protected:
    ViewerInput() {
        LoadPlain(1000, 800);
        CentreOn(500, 400);
    }
    void RecordChangeWindow() {
        // Keeps every notice in arrival order, so tests can count them and check which screen
        // point each carries.
        View->OnChangeWindow = [this](QObject*, double xc, double yc, double xw, double yw, double z, int x, int y) {
            Notices.push_back({xc, yc, xw, yw, z, x, y});
        };
    }
    // Click, move, click: a fixed selection from (100, 100) to (200, 180).
    void FixSelection(QPoint from = {100, 100}, QPoint to = {200, 180}) {
        Click(from);
        Move(to);
        Click(to);
        ASSERT_EQ(View->SelectionState(), ssFixed);
    }
    std::vector<Notice> Notices;
};

// --- Wheel -----------------------------------------------------------------------------------------

TEST_F(ViewerInput, EachWheelMessageZoomsTenPercentAboutTheMiddle) {
    // Each message multiplies the zoom once: by 1.1 for a positive delta and by 0.9 for a negative
    // one.
    Wheel(120, {30, 40});
    EXPECT_EQ(View->Zoom(), 1.1L);
    Wheel(360); // one step, whatever the size
    EXPECT_EQ(View->Zoom(), 1.1L * 1.1L);
    Wheel(-120);
    EXPECT_EQ(View->Zoom(), 1.1L * 1.1L * 0.9L);
    EXPECT_NEAR(double(View->Zoom()), 1.089, 1e-12);
    // A zero delta counts as a zoom in.
    Wheel(0);
    EXPECT_EQ(View->Zoom(), 1.1L * 1.1L * 0.9L * 1.1L);
    // The pointer at (30, 40) moved nothing: the zoom turns about the unchanged centre.
    EXPECT_EQ(View->xCent(), 500);
    EXPECT_EQ(View->yCent(), 400);
}

TEST_F(ViewerInput, AWheelStepNotifiesFromTheZoomRuleThenWithThePointer) {
    Press({10, 20}, Qt::MiddleButton); // the anchor
    RecordChangeWindow();
    // The first notice comes from the zoom rule and carries the anchor left by the middle press;
    // the second carries the wheel's pointer.
    Wheel(120, {250, 100});
    ASSERT_EQ(Notices.size(), 2u);
    EXPECT_EQ(Notices[0].X, 10);
    EXPECT_EQ(Notices[0].Y, 20);
    EXPECT_EQ(Notices[1].X, 250);
    EXPECT_EQ(Notices[1].Y, 100);
    // The pointer is 50 screen pixels right of the middle; at zoom 1.1 that is 50 / 1.1 picture
    // pixels right of the unchanged centre 500.
    EXPECT_DOUBLE_EQ(Notices[1].xWorld, 500 + 50 / 1.1);
    EXPECT_DOUBLE_EQ(Notices[1].Zoom, double(1.1L));
}

TEST_F(ViewerInput, WheelEventsFireForEachNotchUnlessTheFirstClaimsTheMessage) {
    int up = 0, down = 0;
    bool claim = false;
    View->OnMouseWheel = [&](QObject*, TShiftState, int, QPoint, bool& handled) { handled = claim; };
    View->OnMouseWheelUp = [&](QObject*, TShiftState, QPoint, bool&) { ++up; };
    View->OnMouseWheelDown = [&](QObject*, TShiftState, QPoint, bool&) { ++down; };
    // 240 is two notches up and -360 three down; 60 is under one notch and fires neither event.
    Wheel(240);
    Wheel(-360);
    Wheel(60);
    EXPECT_EQ(up, 2);
    EXPECT_EQ(down, 3);
    claim = true;
    const long double before = View->Zoom();
    // Once OnMouseWheel claims the message no per-notch event fires.
    Wheel(120);
    EXPECT_EQ(up, 2);
    EXPECT_EQ(View->Zoom(), before * 1.1L); // zooms all the same
}

class RecordingParent : public QWidget {
public:
    int Wheels = 0, Keys = 0;

protected:
    // Counts only events that propagate up from the child, which Qt does for events the child
    // leaves unaccepted.
    void wheelEvent(QWheelEvent*) override { ++Wheels; }
    void keyPressEvent(QKeyEvent*) override { ++Keys; }
};

TEST_F(ViewerInput, WheelAndKeysNeverReachTheParentAndKeysChangeNothing) {
    RecordingParent parent;
    auto* view = new TALZoomImage(&parent);
    view->resize(400, 300);
    // A fresh viewer inside the recording parent; the angle delta is one notch up.
    QWheelEvent wheel({200, 150}, {200, 150}, {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    EXPECT_EQ(parent.Wheels, 0);

    for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Space,
                    Qt::Key_Home, Qt::Key_A}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key & 0x7F)));
        // Each key goes to the fixture's viewer, whose zoom and centre are checked below, and to
        // the fresh one, whose parent counts what escapes.
        Send(press);
        QApplication::sendEvent(view, &press);
    }
    EXPECT_EQ(parent.Keys, 0);
    EXPECT_EQ(View->Zoom(), 1);
    EXPECT_EQ(View->xCent(), 500);
    EXPECT_EQ(View->yCent(), 400);
}

// --- Buttons ---------------------------------------------------------------------------------------

TEST_F(ViewerInput, RightReleaseFitsAndFiresNoMouseUp) {
    int ups = 0;
    View->OnMouseUp = [&](QObject*, Qt::MouseButton, TShiftState, int, int) { ++ups; };
    View->SetZoom(3);
    CentreOn(10, 10);
    // Fitting puts 1000 x 800 into 400 x 300: min(0.4, 0.375), so the height decides, and the
    // centre returns to the picture's middle.
    Press({100, 100}, Qt::RightButton);
    Release({100, 100}, Qt::RightButton);
    EXPECT_EQ(View->Zoom(), 300.0L / 800);
    EXPECT_EQ(View->xCent(), 500);
    EXPECT_EQ(ups, 0);
    // A left click still fires OnMouseUp once.
    Click({100, 100});
    EXPECT_EQ(ups, 1);
}

TEST_F(ViewerInput, DoubleClickBringsTheLastPressToTheMiddle) {
    View->SetZoom(2);
    int doubles = 0;
    View->OnDblClick = [&](QObject*) {
        ++doubles;
        EXPECT_FALSE(View->SelectionShown());
        EXPECT_EQ(View->SelectionState(), ssNone);
    };
    // The first click leaves a started selection, which the double click cancels before OnDblClick
    // runs.
    Click({300, 200});
    DoubleClick({300, 200});
    // (300, 200) lies 100 right of and 50 below the middle; at zoom 2 those are 50 and 25 picture
    // pixels.
    EXPECT_EQ(View->xCent(), 550);
    EXPECT_EQ(View->yCent(), 425);
    EXPECT_EQ(View->Zoom(), 2);
    EXPECT_EQ(doubles, 1);
    // The second press's own handling follows and starts a new selection there.
    EXPECT_EQ(View->SelectionState(), ssStarted);
    EXPECT_EQ(View->SelectionRect(), (TRect{300, 200, 300, 200}));
}

TEST_F(ViewerInput, DragMovesThePictureWithThePointer) {
    View->SetZoom(2);
    Press({100, 100});
    Move({110, 90}, Qt::LeftButton);
    // The pointer moved 10 right and 10 up; at zoom 2 the picture follows it, so the centre moves
    // 5 left and 5 down.
    EXPECT_EQ(View->xCent(), 495);
    EXPECT_EQ(View->yCent(), 405);
    EXPECT_EQ(View->CursorId(), crSKEZ_2);
    EXPECT_FALSE(View->SelectionShown());
    // The anchor follows the pointer, so the next step measures from (110, 90): another 10 right
    // moves the centre 5 more.
    EXPECT_EQ(View->AnchorPoint(), QPoint(110, 90));
    Move({120, 90}, Qt::LeftButton);
    EXPECT_EQ(View->xCent(), 490);
    Release({120, 90});
    EXPECT_EQ(View->CursorId(), crDefault); // the cursor the drag step found
}

class ModifierDrag : public ViewerInput, public testing::WithParamInterface<Qt::KeyboardModifier> {};

TEST_P(ModifierDrag, NeitherMovesThePictureNorStretchesARubberBand) {
    Press({100, 100}, Qt::LeftButton, GetParam());
    Move({130, 120}, Qt::LeftButton, GetParam());
    Move({140, 130}, Qt::NoButton, GetParam());
    EXPECT_EQ(View->xCent(), 500);
    EXPECT_EQ(View->yCent(), 400);
    // The press still starts a selection at its own point, but with a modifier neither move
    // stretches it.
    EXPECT_EQ(View->SelectionState(), ssStarted);
    EXPECT_EQ(View->SelectionRect(), (TRect{100, 100, 100, 100}));
}

INSTANTIATE_TEST_SUITE_P(Keys, ModifierDrag, testing::Values(Qt::ShiftModifier, Qt::ControlModifier));

TEST_F(ViewerInput, ClickTakesTheFocusWhileTabStop) {
    View->SetTabStop(false);
    Parent.show();
    QApplication::setActiveWindow(&Parent);
    int clicks = 0;
    View->OnClick = [&](QObject*) { ++clicks; };
    Click({100, 100});
    EXPECT_FALSE(View->hasFocus());
    View->SetTabStop(true);
    Click({100, 100});
    EXPECT_TRUE(View->hasFocus());
    EXPECT_EQ(clicks, 2);
    Press({100, 100});
    // x = 500 lies outside the control.
    Release({500, 100}); // released outside: no click
    EXPECT_EQ(clicks, 2);
}

TEST_F(ViewerInput, AMoveNotifiesThePointerAndThePicturePointUnderIt) {
    RecordChangeWindow();
    int moves = 0;
    View->OnMouseMove = [&](QObject*, TShiftState, int x, int y) {
        ++moves;
        EXPECT_EQ(QPoint(x, y), QPoint(250, 100));
        EXPECT_EQ(Notices.size(), 1u); // fired after the change notice
    };
    Move({250, 100});
    ASSERT_EQ(Notices.size(), 1u);
    // At zoom 1 the pointer, 50 right of and 50 above the middle, lies over picture point 550,
    // 350.
    EXPECT_EQ(Notices[0].xWorld, 550);
    EXPECT_EQ(Notices[0].yWorld, 350);
    EXPECT_EQ(Notices[0].X, 250);
    EXPECT_EQ(moves, 1);
}

TEST_F(ViewerInput, EnteringCopiesCursorCrossAndLeavingGivesItBack) {
    int enters = 0, leaves = 0;
    View->OnMouseEnter = [&](QObject*) { ++enters; };
    View->OnMouseLeave = [&](QObject*) { ++leaves; };
    Enter();
    EXPECT_TRUE(View->PointerCrossShown());
    View->SetCursorCross(false);
    // Leaving restores CursorCross to the value Enter found, undoing the change made while inside.
    Leave();
    EXPECT_TRUE(View->CursorCross());
    EXPECT_FALSE(View->PointerCrossShown());
    View->SetCursorCross(false);
    // Entering with CursorCross off shows no cross.
    Enter();
    EXPECT_FALSE(View->PointerCrossShown());
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(leaves, 1);
}

// --- Edge scrolling and cursor zones ----------------------------------------------------------------

struct EdgeCase {
    const char* Name;
    QPoint Press;
    int Cursor;
    double dx, dy; // centre movement per tick at zoom 2
};

class EdgeScroll : public ViewerInput, public testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeScroll, MovesTenScreenPixelsPerTickWhileTheButtonIsHeld) {
    const EdgeCase& c = GetParam();
    View->SetZoom(2);
    Press(c.Press);
    EXPECT_EQ(View->CursorId(), c.Cursor);
    // Advancing by 10 gives one tick: 10 screen pixels, 5 picture pixels at zoom 2; advancing by
    // 30 adds three more, four in all.
    Timers.Advance(10);
    EXPECT_EQ(View->xCent(), 500 + c.dx);
    EXPECT_EQ(View->yCent(), 400 + c.dy);
    // The tick cancelled the selection the press started.
    EXPECT_EQ(View->SelectionState(), ssNone);
    Timers.Advance(30);
    EXPECT_EQ(View->xCent(), 500 + 4 * c.dx);
    EXPECT_EQ(View->yCent(), 400 + 4 * c.dy);
    Release(c.Press);
    // After the release no further ticks move the centre.
    Timers.Advance(50);
    EXPECT_EQ(View->xCent(), 500 + 4 * c.dx);
    EXPECT_EQ(View->yCent(), 400 + 4 * c.dy);
}

INSTANTIATE_TEST_SUITE_P(Edges, EdgeScroll,
                         testing::Values(EdgeCase{"left", {15, 150}, crSNYIL_LEFT, -5, 0},
                                         EdgeCase{"right", {385, 150}, crSNYIL_RIGHT, 5, 0},
                                         EdgeCase{"top", {200, 5}, crSNYIL_UP, 0, -5},
                                         EdgeCase{"bottom", {200, 290}, crSNYIL_DOWN, 0, 5}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(ViewerInput, TheFirstDragStepEndsEdgeScrolling) {
    Press({15, 150});
    // At zoom 1 one tick moves the centre 10 picture pixels.
    Timers.Advance(10);
    EXPECT_EQ(View->xCent(), 490);
    // A one-pixel drag step moves the centre by one at zoom 1 and stops the edge timer, as the
    // later advance shows.
    Move({16, 150}, Qt::LeftButton);
    EXPECT_EQ(View->CursorId(), crSKEZ_2);
    EXPECT_EQ(View->xCent(), 489);
    Timers.Advance(100);
    EXPECT_EQ(View->xCent(), 489);
    Release({16, 150});
    EXPECT_EQ(View->CursorId(), crSNYIL_LEFT); // the cursor the drag step found
}

TEST_F(ViewerInput, TheTimerDoesNothingWithoutTheLeftButton) {
    // Only a left press scrolls: a right press in the left zone leaves the centre at 500.
    Press({15, 150}, Qt::RightButton);
    Timers.Advance(100);
    EXPECT_EQ(View->xCent(), 500);
}

// An idle viewer keeps no timer running: the edge timer runs from a left press to its release.
TEST_F(ViewerInput, TheEdgeTimerRunsOnlyWhileTheLeftButtonIsHeld) {
    // Counts the fake timers running at the moment.
    auto running = [this] {
        int count = 0;
        for (const FakeTimer* timer : Timers.Timers()) count += timer->Running();
        return count;
    };
    const struct {
        const char* Step;
        std::function<void()> Act;
        int Running;
    } steps[] = {
        {"created", [] {}, 0},
        {"right press", [this] { Press({15, 150}, Qt::RightButton); }, 0},
        {"left press", [this] { Press({15, 150}); }, 1},
        {"right press over it", [this] { Press({15, 150}, Qt::RightButton); }, 0},
        {"left press again", [this] { Press({15, 150}); }, 1},
        {"left release", [this] { Release({15, 150}); }, 0},
    };
    // A right press stops the timer while the left button is still held, and the next left press
    // starts it again.
    for (const auto& step : steps) {
        step.Act();
        EXPECT_EQ(running(), step.Running) << step.Step;
    }
}

TEST_F(ViewerInput, MovesUseTenPixelZonesAndKeepTheCursorBetweenTenAndTwenty) {
    const struct {
        QPoint To;
        int Cursor;
    } steps[] = {
        {{200, 150}, crDefault},     {{15, 150}, crDefault},      {{9, 150}, crSNYIL_LEFT},
        {{15, 150}, crSNYIL_LEFT},   {{200, 150}, crDefault},     {{391, 150}, crSNYIL_RIGHT},
        {{200, 150}, crDefault},     {{5, 5}, crSNYIL_UP},        {{395, 5}, crSNYIL_UP},
        {{5, 295}, crSNYIL_DOWN},    {{200, 150}, crDefault},     {{200, 285}, crDefault},
        {{200, 291}, crSNYIL_DOWN},
    };
    // Per the table, an arrow needs the pointer under 10 pixels from an edge (x = 9 or 391, y = 5
    // or 291); 10 to 20 pixels keeps the previous cursor (x = 15, y = 285); further in gives
    // crDefault; at a corner the crSNYIL_UP or crSNYIL_DOWN cursor wins.
    for (const auto& step : steps) {
        Move(step.To);
        EXPECT_EQ(View->CursorId(), step.Cursor) << step.To.x() << "," << step.To.y();
    }
}

TEST_F(ViewerInput, PressesUseTwentyPixelZones) {
    const struct {
        QPoint At;
        int Cursor;
    } presses[] = {
        {{15, 150}, crSNYIL_LEFT}, {{200, 150}, crDefault},  {{381, 150}, crSNYIL_RIGHT}, {{10, 10}, crSNYIL_UP},
        {{10, 290}, crSNYIL_DOWN}, {{380, 150}, crSNYIL_DOWN}, // 380 is no zone: the cursor stays
    };
    // Presses use 20-pixel zones: x = 15 and 381 pick crSNYIL_LEFT and crSNYIL_RIGHT, and (10, 10)
    // and (10, 290) pick crSNYIL_UP and crSNYIL_DOWN over crSNYIL_LEFT.
    for (const auto& press : presses) {
        Press(press.At);
        EXPECT_EQ(View->CursorId(), press.Cursor) << press.At.x() << "," << press.At.y();
    }
}

// --- Selection ---------------------------------------------------------------------------------------

TEST_F(ViewerInput, ClickMoveClickFixesHoverShowsZoomInAndAClickInsideZooms) {
    Click({100, 100});
    Move({200, 180});
    Click({200, 180});
    EXPECT_EQ(View->SelectionState(), ssFixed);
    EXPECT_EQ(View->SelectionRect(), (TRect{100, 100, 200, 180}));
    Move({150, 140});
    // Hovering inside a fixed selection shows crSZOOM_IN.
    EXPECT_EQ(View->CursorId(), crSZOOM_IN);
    Click({150, 140});
    // Centre on the selection's middle; its height (80) fills the control's (300).
    EXPECT_EQ(View->xCent(), 450);
    EXPECT_EQ(View->yCent(), 390);
    EXPECT_EQ(View->Zoom(), 300.0L / 80);
    EXPECT_FALSE(View->SelectionShown());
    EXPECT_EQ(View->SelectionState(), ssNone);
}

TEST_F(ViewerInput, AWideSelectionFillsTheControlsWidth) {
    FixSelection({100, 100}, {300, 140});
    Click({150, 120});
    // 200 x 40: 400 / 200 = 2 is below 300 / 40 = 7.5, so the width decides.
    EXPECT_EQ(View->Zoom(), 400.0L / 200);
}

TEST_F(ViewerInput, ASecondSeparateClickHidesTheEmptySelectionAndStartsNone) {
    Click({100, 100});
    EXPECT_EQ(View->SelectionState(), ssStarted);
    // With no move in between, the second click finds a started, empty selection.
    Click({100, 100});
    EXPECT_FALSE(View->SelectionShown());
    EXPECT_EQ(View->SelectionState(), ssNone);
}

struct NarrowCase {
    const char* Name;
    QPoint To, Inside;
    long double Zoom;
};

class NarrowSelection : public ViewerInput, public testing::WithParamInterface<NarrowCase> {};

TEST_P(NarrowSelection, CentresOnItZoomsWhereItHasAHalfHeightAndCancels) {
    FixSelection({100, 100}, GetParam().To);
    Move(GetParam().Inside);
    Click(GetParam().Inside);
    EXPECT_EQ(View->Zoom(), GetParam().Zoom);
    const TRect r = NormalizedRect(100, 100, GetParam().To.x(), GetParam().To.y());
    // The centre moves by the selection middle's offset from (200, 150) at zoom 1: onePixelTall's
    // middle (150, 100) gives 450, 350; onePixelWide's (100, 150) gives 400, 400.
    EXPECT_EQ(View->xCent(), 500 + (r.Left + r.Right) / 2 - 200);
    EXPECT_EQ(View->yCent(), 400 + (r.Top + r.Bottom) / 2 - 150);
    EXPECT_EQ(View->SelectionState(), ssNone);
    EXPECT_FALSE(View->SelectionShown());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NarrowSelection,
    testing::Values(
        // No half-height to fill the control's height with: the zoom stays.
        NarrowCase{"onePixelTall", {200, 101}, {150, 100}, 1},
        // No half-width, but 400 / 300 >= 0 / 50: the selection's height of 100 fills the control's 300.
        NarrowCase{"onePixelWide", {101, 200}, {100, 150}, 300.0L / 100}),
    [](const auto& info) { return info.param.Name; });

// The selection's transitions, one row of its table each.

TEST_F(ViewerInput, Row1_LeftPressWhileHiddenWithTheDefaultCursorStarts) {
    Press({120, 130});
    EXPECT_TRUE(View->SelectionShown());
    EXPECT_EQ(View->SelectionState(), ssStarted);
    EXPECT_EQ(View->SelectionRect(), (TRect{120, 130, 120, 130}));
}

TEST_F(ViewerInput, Row1_NoStartWithAnotherCursorShown) {
    Move({5, 150});
    Press({5, 150});
    EXPECT_FALSE(View->SelectionShown());
    EXPECT_EQ(View->SelectionState(), ssNone);
}

TEST_F(ViewerInput, Row2_MoveWithoutButtonsStretchesAndRepaintsAtOnce) {
    // With the cross off and the pointer gone, only the outline changes the back buffer.
    View->SetCursorCross(false);
    Leave();
    Click({100, 100});
    Move({60, 70});
    EXPECT_EQ(View->SelectionState(), ssStretching);
    // The rectangle is normalized, with the click as one corner.
    EXPECT_EQ(View->SelectionRect(), (TRect{60, 70, 100, 100}));
    // Without a pass of the event loop the outline already inverts the picture beneath it.
    const QColor a = LabelColor('a');
    // (60, 80) lies on the outline's left edge.
    EXPECT_EQ(View->BackBuffer().pixelColor(60, 80), QColor(255 - a.red(), 255 - a.green(), 255 - a.blue()));
    Move({150, 120});
    // Stretching measures from the first click, not from the previous pointer.
    EXPECT_EQ(View->SelectionRect(), (TRect{100, 100, 150, 120}));
    Move({170, 130}, Qt::NoButton, Qt::ShiftModifier); // a modifier key: no stretching
    EXPECT_EQ(View->SelectionRect(), (TRect{100, 100, 150, 120}));
}

TEST_F(ViewerInput, Row3_LeftPressWhileStretchingOutsideFixes) {
    Click({100, 100});
    Move({160, 150});
    // The press point, not the last move, becomes the fixed corner.
    Press({170, 160});
    EXPECT_TRUE(View->SelectionShown());
    EXPECT_EQ(View->SelectionState(), ssFixed);
    EXPECT_EQ(View->SelectionRect(), (TRect{100, 100, 170, 160}));
}

TEST_F(ViewerInput, Row4_LeftPressInsideAShownSelectionZoomsToIt) {
    FixSelection();
    Press({150, 140});
    EXPECT_EQ(View->SelectionState(), ssNone);
    EXPECT_FALSE(View->SelectionShown());
    EXPECT_NE(View->Zoom(), 1);
}

TEST_F(ViewerInput, Row5_LeftPressOutsideAShownSelectionHidesIt) {
    FixSelection();
    Press({300, 250});
    EXPECT_EQ(View->SelectionState(), ssNone);
    EXPECT_FALSE(View->SelectionShown());
    EXPECT_EQ(View->Zoom(), 1);
}

TEST_F(ViewerInput, Row6_ZoomRuleAndDragStepHideButKeepTheState) {
    FixSelection();
    // SetZoom hides the selection yet leaves it ssFixed; once shown again, a drag step with the
    // left button does the same.
    View->SetZoom(2);
    EXPECT_FALSE(View->SelectionShown());
    EXPECT_EQ(View->SelectionState(), ssFixed);
    View->SetSelectionVisible(true);
    Move({210, 190}, Qt::LeftButton);
    EXPECT_FALSE(View->SelectionShown());
    EXPECT_EQ(View->SelectionState(), ssFixed);
}

TEST_F(ViewerInput, Row7_DoubleClickCancels) {
    FixSelection();
    TSelectionState during = ssFixed;
    View->OnDblClick = [&](QObject*) { during = View->SelectionState(); };
    DoubleClick({150, 140});
    EXPECT_EQ(during, ssNone);
}

TEST_F(ViewerInput, Row7_EdgeTickOnAnArrowCancels) {
    Press({15, 150}); // starts a selection and shows the left arrow
    ASSERT_EQ(View->SelectionState(), ssStarted);
    // The first tick at x = 15 scrolls and cancels the selection the press started.
    Timers.Advance(10);
    EXPECT_EQ(View->SelectionState(), ssNone);
    EXPECT_FALSE(View->SelectionShown());
}

TEST_F(ViewerInput, WithSelectionDisabledNoneIsEverStarted) {
    View->SetEnableSelect(false);
    // With selection disabled, the click, move and click that would fix a selection start none.
    Click({100, 100});
    Move({200, 180});
    Click({200, 180});
    EXPECT_FALSE(View->SelectionShown());
    EXPECT_EQ(View->SelectionState(), ssNone);
}

} // namespace
