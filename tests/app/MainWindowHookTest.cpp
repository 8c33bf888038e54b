// The keyboard hook over the main window's life, on a virtual X display of the test's own: set while
// the window is made, freed when it is destroyed.
#include "MainWindowFixture.h"

#include "WinHook.h"

namespace {

class MainWindowHook : public TMainWindowFixture {
protected:
    bool KeepsTheDisplay() const override { return true; }
};

TEST_F(MainWindowHook, IsSetByTheCreationAndFreedByTheDestruction) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "no X display: Xvfb is not installed";
    EXPECT_TRUE(Window->Hooked());
    Window.reset();
    // Nothing left to free: the window's destruction took the hook away.
    EXPECT_FALSE(FreeHook());
}

} // namespace
