// Whether a key could be going to one of the program's windows, from the focus and pointer events of
// those windows and of the root, as the X server reports them.
#include "OwnWindowFocus.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using TDetail = TOwnWindowFocus::TDetail;
constexpr quint32 Main = 0x200006, Popup = 0x20000c, Foreign = 0x400001;

struct TCase {
    const char* Name;
    std::function<void(TOwnWindowFocus&)> Events;
    bool Could;
};

void PrintTo(const TCase& c, std::ostream* out) { *out << c.Name; }

class OwnWindowFocus : public ::testing::TestWithParam<TCase> {};

TEST_P(OwnWindowFocus, TellsWhetherAKeyCouldReachTheWindows) {
    TOwnWindowFocus focus;
    focus.SetKnown(true);
    focus.Track(Main);
    focus.Track(Popup);
    GetParam().Events(focus);
    EXPECT_EQ(focus.CouldReachOurWindows(), GetParam().Could);
}

const TCase Cases[] = {
    {"FocusElsewhere", [](TOwnWindowFocus&) {}, false},
    {"FocusOnAWindow", [](TOwnWindowFocus& f) { f.FocusEntered(Main, TDetail::Other); }, true},
    {"FocusOnAWindowInsideTheWindow", [](TOwnWindowFocus& f) { f.FocusEntered(Main, TDetail::Virtual); }, true},
    {"FocusMovedFromTheWindowIntoAWindowInsideIt",
     [](TOwnWindowFocus& f) {
         f.FocusEntered(Main, TDetail::Other);
         f.FocusLeft(Main, TDetail::Inferior);
     },
     true},
    {"FocusLeftForAnotherApplication",
     [](TOwnWindowFocus& f) {
         f.FocusEntered(Main, TDetail::Other);
         f.FocusLeft(Main, TDetail::Other);
     },
     false},
    {"FocusOfAWindowNotTracked", [](TOwnWindowFocus& f) { f.FocusEntered(Foreign, TDetail::Other); }, false},
    {"PopupGrabbedTheKeyboard",
     [](TOwnWindowFocus& f) {
         f.FocusEntered(Main, TDetail::Other);
         f.FocusLeft(Main, TDetail::Other);
         f.FocusEntered(Popup, TDetail::Other);
     },
     true},
    {"AnotherApplicationGrabbedTheKeyboard",
     [](TOwnWindowFocus& f) {
         f.FocusEntered(Main, TDetail::Other);
         f.FocusLeft(Main, TDetail::Other);
     },
     false},
    {"PointerEnteredTheWindowInsideTheFocusWindow", [](TOwnWindowFocus& f) { f.PointerEntered(Main, true); }, true},
    {"PointerEnteredTheWindowWhileTheFocusIsElsewhere", [](TOwnWindowFocus& f) { f.PointerEntered(Main, false); },
     false},
    {"PointerMovedIntoAWindowInsideTheWindow",
     [](TOwnWindowFocus& f) {
         f.PointerEntered(Main, true);
         f.PointerLeft(Main, TDetail::Inferior);
     },
     true},
    {"PointerLeftTheWindow",
     [](TOwnWindowFocus& f) {
         f.PointerEntered(Main, true);
         f.PointerLeft(Main, TDetail::Virtual);
     },
     false},
    {"FocusLeftTheWindowThePointerRestsIn",
     [](TOwnWindowFocus& f) {
         f.PointerEntered(Main, true);
         f.FocusLeft(Main, TDetail::Other);
     },
     false},
    {"FocusFollowsThePointer", [](TOwnWindowFocus& f) { f.RootFocusEntered(TDetail::FollowPointer); }, true},
    {"FocusStoppedFollowingThePointerForAWindowElsewhere",
     [](TOwnWindowFocus& f) {
         f.RootFocusEntered(TDetail::FollowPointer);
         f.RootFocusLeft(TDetail::FollowPointer);
         f.RootFocusEntered(TDetail::Virtual);
     },
     false},
    {"FocusOnTheRootItself", [](TOwnWindowFocus& f) { f.RootFocusEntered(TDetail::Other); }, true},
    {"FocusMovedFromTheRootToAWindowElsewhere",
     [](TOwnWindowFocus& f) {
         f.RootFocusEntered(TDetail::Other);
         f.RootFocusLeft(TDetail::Inferior);
     },
     false},
    {"FocusNowhere", [](TOwnWindowFocus& f) { f.RootFocusEntered(TDetail::NoFocus); }, false},
    {"FocusedWindowDestroyed",
     [](TOwnWindowFocus& f) {
         f.FocusEntered(Main, TDetail::Other);
         f.Forget(Main);
     },
     false},
    {"FocusedWindowHidden",
     [](TOwnWindowFocus& f) {
         f.FocusEntered(Main, TDetail::Other);
         f.PointerEntered(Main, true);
         f.Unmapped(Main);
     },
     false},
    {"WindowTrackedAgainKeepsItsFocus",
     [](TOwnWindowFocus& f) {
         f.FocusEntered(Main, TDetail::Other);
         f.Track(Main);
     },
     true},
    {"WindowTrackedWithTheFocusInside", [](TOwnWindowFocus& f) { f.Track(Foreign, true, false); }, true},
    {"WindowTrackedWithThePointerInsideTheFocus", [](TOwnWindowFocus& f) { f.Track(Foreign, false, true); }, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, OwnWindowFocus, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(OwnWindowFocusUnknown, UntilTheFocusIsKnownEveryKeyCouldBeTheWindows) {
    TOwnWindowFocus focus;
    focus.Track(Main);
    EXPECT_TRUE(focus.CouldReachOurWindows());
    focus.SetKnown(true);
    EXPECT_FALSE(focus.CouldReachOurWindows());
}

} // namespace
