#include "KeyboardDisplayAhead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Connections stand for themselves by the display named: each opening gets a distinct one.
class FakeDisplays {
public:
    // The names whose opening fails.
    std::vector<std::string> Failing;

    std::optional<TKeyboardDisplay> Open(const std::string& name) {
        const std::lock_guard<std::mutex> lock(FLock);
        Opened.push_back(name);
        OpenedOn.push_back(std::this_thread::get_id());
        if (std::find(Failing.begin(), Failing.end(), name) != Failing.end()) return std::nullopt;
        TKeyboardDisplay display;
        display.Display = reinterpret_cast<_XDisplay*>(&FConnections[Opened.size() - 1]);
        return display;
    }
    void Close(TKeyboardDisplay& display) {
        const std::lock_guard<std::mutex> lock(FLock);
        Closed.push_back(Index(display));
        display.Display = nullptr;
    }
    // Which opening made the connection.
    int Index(const TKeyboardDisplay& display) const {
        return int(reinterpret_cast<const char*>(display.Display) - FConnections);
    }
    TKeyboardDisplayAhead::TOpen Opener() {
        return [this](const std::string& name) { return Open(name); };
    }
    TKeyboardDisplayAhead::TClose Closer() {
        return [this](TKeyboardDisplay& display) { Close(display); };
    }

    std::vector<std::string> Opened;
    std::vector<std::thread::id> OpenedOn;
    std::vector<int> Closed;

private:
    std::mutex FLock;
    char FConnections[8] = {};
};

TEST(KeyboardDisplayAhead, OpensTheDisplayOnAThreadOfItsOwnAndHandsThatConnectionOverOnce) {
    FakeDisplays displays;
    {
        TKeyboardDisplayAhead ahead(":7", displays.Opener(), displays.Closer());
        const std::optional<TKeyboardDisplay> taken = ahead.Take(":7");
        ASSERT_TRUE(taken);
        EXPECT_EQ(displays.Index(*taken), 0);
        ASSERT_EQ(displays.Opened, std::vector<std::string>{":7"});
        EXPECT_NE(displays.OpenedOn[0], std::this_thread::get_id());
        // Handed over: the hook set again gets a connection of its own.
        const std::optional<TKeyboardDisplay> again = ahead.Take(":7");
        ASSERT_TRUE(again);
        EXPECT_EQ(displays.Index(*again), 1);
        EXPECT_EQ(displays.OpenedOn[1], std::this_thread::get_id());
    }
    // What was taken is the taker's to close.
    EXPECT_TRUE(displays.Closed.empty());
}

TEST(KeyboardDisplayAhead, AConnectionNeverTakenIsClosed) {
    FakeDisplays displays;
    { TKeyboardDisplayAhead ahead(":7", displays.Opener(), displays.Closer()); }
    EXPECT_EQ(displays.Opened, std::vector<std::string>{":7"});
    EXPECT_EQ(displays.Closed, std::vector<int>{0});
}

struct TTaking {
    const char* Case;
    std::string NamedAtStart;
    std::string NamedNow;
    std::vector<std::string> Failing;
    std::vector<std::string> ExpectedOpened;
    std::vector<int> ExpectedClosed;
    int ExpectedTaken; // the opening that made the connection taken; -1: none
};

class KeyboardDisplayAheadTaking : public ::testing::TestWithParam<TTaking> {};

TEST_P(KeyboardDisplayAheadTaking, TheDisplayNamedWhenTheHookIsSetDecides) {
    const TTaking& c = GetParam();
    FakeDisplays displays;
    displays.Failing = c.Failing;
    std::optional<TKeyboardDisplay> taken;
    {
        TKeyboardDisplayAhead ahead(c.NamedAtStart, displays.Opener(), displays.Closer());
        taken = ahead.Take(c.NamedNow);
    }
    EXPECT_EQ(displays.Opened, c.ExpectedOpened);
    EXPECT_EQ(displays.Closed, c.ExpectedClosed);
    ASSERT_EQ(taken.has_value(), c.ExpectedTaken >= 0);
    if (taken) {
        EXPECT_EQ(displays.Index(*taken), c.ExpectedTaken);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyboardDisplayAheadTaking,
    ::testing::Values(
        TTaking{"SameDisplay", ":7", ":7", {}, {":7"}, {}, 0},
        TTaking{"DisplayChanged", ":7", ":8", {}, {":7", ":8"}, {0}, 1},
        TTaking{"DisplayNoLongerNamed", ":7", "", {}, {":7"}, {0}, -1},
        TTaking{"NoDisplayAtStart", "", ":8", {}, {":8"}, {}, 0},
        TTaking{"NoDisplayAtAll", "", "", {}, {}, {}, -1},
        TTaking{"FailedAheadIsTriedAgain", ":7", ":7", {":7"}, {":7", ":7"}, {}, -1},
        TTaking{"ChangedToADisplayThatFails", ":7", ":8", {":8"}, {":7", ":8"}, {0}, -1}),
    [](const ::testing::TestParamInfo<TTaking>& info) { return std::string(info.param.Case); });

} // namespace
