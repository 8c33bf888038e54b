// What the window shows is a function of the keys alone: keys the hook hands over while the window
// is still busy with earlier ones are shown as if each had been taken at once.
#include "DisplayRecorder.h"
#include "MainWindowFixture.h"

#include "VirtualKeys.h"

namespace {

struct TAction {
    quint16 SidedVK;
    bool Down;
};

// Modifiers tapped, held across keys, and pressed on both sides, with the keys between them.
const std::vector<TAction> Recorded = [] {
    std::vector<TAction> actions;
    auto tap = [&](quint16 vk) {
        actions.push_back({vk, true});
        actions.push_back({vk, false});
    };
    tap(VK_LCONTROL), tap('Z');
    actions.push_back({VK_RSHIFT, true});
    tap('A'), tap('B');
    actions.push_back({VK_RSHIFT, false});
    tap('B'), tap(VK_LMENU), tap('X'), tap(VK_LMENU), tap(VK_NEXT);
    actions.push_back({VK_LSHIFT, true});
    actions.push_back({VK_LCONTROL, true});
    tap('S');
    actions.push_back({VK_LCONTROL, false});
    actions.push_back({VK_LSHIFT, false});
    tap('Z'), tap(VK_RCONTROL), tap(VK_LSHIFT), tap('P');
    return actions;
}();

class MainWindowKeyOrder : public TMainWindowFixture {
protected:
    std::vector<TShown> Replay(bool backlog) {
        TDisplayRecorder recorder(Window.get());
        for (const TAction& action : Recorded) {
            if (action.Down)
                HookKeyDown(action.SidedVK, false, !backlog);
            else
                HookKeyUp(action.SidedVK, !backlog);
        }
        Pump();
        return recorder.Shown;
    }
};

} // namespace

TEST_F(MainWindowKeyOrder, KeysTakenAllAtOnceAreShownAsKeysTakenOneByOne) {
    const std::vector<TShown> oneByOne = Replay(false);
    // A fresh window: its modifier set starts empty again.
    Window.reset();
    Window = std::make_unique<TfrmVortal_Kes_Commands>();
    Window->show();
    Pump();
    const std::vector<TShown> allAtOnce = Replay(true);
    EXPECT_EQ(allAtOnce, oneByOne);
    ASSERT_EQ(oneByOne.size(), 11u);
    EXPECT_EQ(oneByOne[0].Command, QStringLiteral("Time accelerate")) << "left Ctrl tapped, then Z";
}
