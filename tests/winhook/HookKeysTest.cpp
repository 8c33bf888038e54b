#include "HookKeys.h"
#include "Keyboard.h"
#include "OwnWindowPresses.h"
#include "VirtualKeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// X key codes (evdev) of the keys used here.
constexpr quint8 XZ = 52, XA = 38, XShiftR = 62, XControlL = 37, XKp7 = 79, XF10 = 76;
constexpr int Delay = 660, Interval = 40;

struct TSeen {
    THookKey::TKind Kind;
    WPARAM VK;
    quint16 SidedVK;
    quint8 Scan;
    bool WasDown;
    quint32 PressTime;
    friend bool operator==(const TSeen&, const TSeen&) = default;
};

std::ostream& operator<<(std::ostream& out, const TSeen& s) {
    return out << "{kind " << int(s.Kind) << ", vk 0x" << std::hex << s.VK << ", sided 0x" << s.SidedVK
               << ", scan 0x" << int(s.Scan) << (s.WasDown ? ", was down" : "") << ", pressed at " << std::dec
               << s.PressTime << "}";
}

constexpr auto Press = THookKey::Press;
constexpr auto Repeat = THookKey::Repeat;
constexpr auto Release = THookKey::Release;

class HookKeys : public ::testing::Test {
protected:
    std::vector<TSeen> Seen;
    std::vector<THookKey> Delivered;
    THookKeys Keys{[this](const THookKey& key) {
                       const TKeystroke k = KeystrokeOf(LPARAM(key.KeyData));
                       EXPECT_EQ(k.RepeatCount, 1);
                       EXPECT_EQ(k.Released, key.Kind == Release);
                       Seen.push_back({key.Kind, key.VK, key.SidedVK, k.ScanCode, k.WasDown, key.PressTime});
                       Delivered.push_back(key);
                   },
                   Delay, Interval};
};

} // namespace

TEST_F(HookKeys, HandsOnEveryPressAndReleaseInTheOrderRead) {
    Keys.Press(XZ, false, 100, 0);
    Keys.Release(XZ);
    Keys.Press(XShiftR, false, 110, 10);
    Keys.Press(XF10, false, 120, 20);
    Keys.Release(XShiftR);
    EXPECT_EQ(Seen, (std::vector<TSeen>{{Press, 'Z', 'Z', 0x2C, false, 100},
                                        {Release, 'Z', 'Z', 0x2C, true, 100},
                                        {Press, VK_SHIFT, VK_RSHIFT, 0x36, false, 110},
                                        {Press, VK_F10, VK_F10, 0x44, false, 120},
                                        {Release, VK_SHIFT, VK_RSHIFT, 0x36, true, 110}}));
}

TEST_F(HookKeys, TakesAReleaseReportedTwiceOnceAndAPressReportedTwiceAsARepeatedPress) {
    Keys.Press(XControlL, false, 5, 0);
    Keys.Press(XControlL, false, 6, 1);
    Keys.Release(XControlL);
    Keys.Release(XControlL);
    EXPECT_EQ(Seen, (std::vector<TSeen>{{Press, VK_CONTROL, VK_LCONTROL, 0x1D, false, 5},
                                        {Press, VK_CONTROL, VK_LCONTROL, 0x1D, true, 6},
                                        {Release, VK_CONTROL, VK_LCONTROL, 0x1D, true, 5}}));
}

TEST_F(HookKeys, ReadsTheKeypadWithTheNumLockOfTheMomentAndReleasesWhatWentDown) {
    Keys.Press(XKp7, false, 1, 0);
    Keys.Press(XKp7 + 1, true, 2, 0);
    Keys.Release(XKp7); // Num Lock switched on meanwhile: still the Home that went down comes up
    EXPECT_EQ(Seen, (std::vector<TSeen>{{Press, VK_HOME, VK_HOME, 0x47, false, 1},
                                        {Press, VK_NUMPAD8, VK_NUMPAD8, 0x48, false, 2},
                                        {Release, VK_HOME, VK_HOME, 0x47, true, 1}}));
}

TEST_F(HookKeys, IgnoresKeysTheLayoutDoesNotKnow) {
    Keys.Press(8, false, 0, 0);
    Keys.Release(8);
    EXPECT_TRUE(Seen.empty());
    EXPECT_FALSE(Keys.NextRepeatDue());
}

TEST_F(HookKeys, RepeatsAHeldKeyAtTheKeyboardsDelayAndRateAsItsPress) {
    Keys.Press(XZ, false, 77, 1000);
    ASSERT_EQ(Keys.NextRepeatDue(), 1000u + Delay);
    Keys.Repeat(1000 + Delay - 1);
    EXPECT_EQ(Seen.size(), 1u);
    Keys.Repeat(1000 + Delay);
    Keys.Repeat(1000 + Delay + Interval);
    EXPECT_EQ(Seen, (std::vector<TSeen>{{Press, 'Z', 'Z', 0x2C, false, 77},
                                        {Repeat, 'Z', 'Z', 0x2C, true, 77},
                                        {Repeat, 'Z', 'Z', 0x2C, true, 77}}));
    Keys.Release(XZ);
    EXPECT_FALSE(Keys.NextRepeatDue());
}

TEST_F(HookKeys, RepeatsOnlyTheKeyPressedLast) {
    Keys.Press(XShiftR, false, 0, 0);
    Keys.Press(XA, false, 100, 100);
    EXPECT_EQ(Keys.NextRepeatDue(), 100u + Delay);
    Keys.Repeat(100 + Delay);
    EXPECT_EQ(Seen.back(), (TSeen{Repeat, 'A', 'A', 0x1E, true, 100}));
    Keys.Release(XA);
    // Shift is still held, but a key released ends the repeating, as on the platform.
    EXPECT_FALSE(Keys.NextRepeatDue());
}

TEST_F(HookKeys, ARepeatMissedDuringAStallIsNotMadeUpFor) {
    Keys.Press(XZ, false, 0, 0);
    Keys.Repeat(5000);
    EXPECT_EQ(Seen.size(), 2u);
    EXPECT_GT(*Keys.NextRepeatDue(), 5000u);
    Keys.Repeat(5000);
    EXPECT_EQ(Seen.size(), 2u);
}

// The program's windows and the hook both hear of a key typed into a window; the hook's copy of it
// must go, whatever came between, and nothing else may.
struct TWindowsCase {
    const char* Name;
    std::vector<std::pair<quint8, quint32>> WindowPresses; // key code, server time
    std::vector<THookKey> HookKeys;
    std::vector<bool> TheWindows;
};

THookKey HookKey(THookKey::TKind kind, quint8 keyCode, quint32 pressTime) {
    return THookKey{kind, 0, 0, 0, keyCode, pressTime};
}

class OwnWindowPresses : public ::testing::TestWithParam<TWindowsCase> {};

TEST_P(OwnWindowPresses, TellsTheWindowsKeysFromTheOthers) {
    const TWindowsCase& c = GetParam();
    TOwnWindowPresses presses;
    for (auto [code, time] : c.WindowPresses) presses.NoteWindowPress(code, time);
    std::vector<bool> theWindows;
    for (const THookKey& key : c.HookKeys) theWindows.push_back(presses.TakeWindowsKey(key));
    EXPECT_EQ(theWindows, c.TheWindows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OwnWindowPresses,
    ::testing::Values(
        TWindowsCase{"PressTypedIntoAWindow", {{XZ, 100}}, {HookKey(Press, XZ, 100)}, {true}},
        TWindowsCase{"PressElsewhere", {}, {HookKey(Press, XZ, 100)}, {false}},
        TWindowsCase{"SameKeyAtAnotherTime", {{XZ, 100}}, {HookKey(Press, XZ, 101)}, {false}},
        TWindowsCase{"AnotherKeyAtTheSameTime", {{XA, 100}}, {HookKey(Press, XZ, 100)}, {false}},
        TWindowsCase{"OnePressOfTheWindowsStandsForOnePressOfTheHook",
                     {{XZ, 100}},
                     {HookKey(Press, XZ, 100), HookKey(Press, XZ, 100)},
                     {true, false}},
        TWindowsCase{"ThePressOfAWindowHeardLateAmongItsRepeats",
                     {{XZ, 100}, {XZ, 760}, {XZ, 800}},
                     {HookKey(Press, XZ, 100), HookKey(Repeat, XZ, 100)},
                     {true, true}},
        TWindowsCase{"RepeatsOfAPressElsewhere", {{XA, 100}}, {HookKey(Repeat, XZ, 50)}, {false}},
        TWindowsCase{"RepeatsOnceTheFocusCameToAWindowWhileTheKeyWasHeld",
                     {{XZ, 900}},
                     {HookKey(Repeat, XZ, 100)},
                     {true}},
        TWindowsCase{"RepeatsOfAPressAfterTheWindowsLastHadTheKey",
                     {{XZ, 100}},
                     {HookKey(Press, XZ, 100), HookKey(Press, XZ, 300), HookKey(Repeat, XZ, 300)},
                     {true, false, false}},
        TWindowsCase{"ServerTimeWrapping",
                     {{XZ, 5}},
                     {HookKey(Repeat, XZ, 0xFFFFFFF0u)},
                     {true}},
        TWindowsCase{"ReleasesAlwaysReachTheKeyState", {{XZ, 100}}, {HookKey(Release, XZ, 100)}, {false}}),
    [](const ::testing::TestParamInfo<TWindowsCase>& info) { return std::string(info.param.Name); });
