// Waiting for a shown window to be put on the screen, under a window manager: the wait ends when the
// window manager maps the window, and at the limit when it does not.
// Run by run-e2e.sh, which gives it a virtual display of its own; openbox is started on it here.
#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>
#include <gtest/gtest.h>

#include "WindowRequests.h"
#include "XWindows.h"

#include <X11/Xlib.h>

#include <csignal>

namespace {

class WindowMappedE2E : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "no X display: Xvfb is missing";
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) GTEST_SKIP() << "openbox is missing";
        FDisplay = XOpenDisplay(nullptr);
        ASSERT_NE(FDisplay, nullptr);
        FWindowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(FWindowManager.waitForStarted());
        ASSERT_TRUE(WaitForWindowManager(FDisplay));
    }

    void TearDown() override {
        if (FWindowManager.state() != QProcess::NotRunning) {
            ::kill(pid_t(FWindowManager.processId()), SIGCONT);
            FWindowManager.kill();
            FWindowManager.waitForFinished();
        }
        if (FDisplay) XCloseDisplay(FDisplay);
    }

    bool Mapped(const QWidget& window) {
        XWindowAttributes attributes;
        return XGetWindowAttributes(FDisplay, Window(window.winId()), &attributes) &&
               attributes.map_state != IsUnmapped;
    }

    void HoldWindowManager(bool held) { ::kill(pid_t(FWindowManager.processId()), held ? SIGSTOP : SIGCONT); }

    Display* FDisplay = nullptr;
    QProcess FWindowManager;
};

TEST_F(WindowMappedE2E, EndsWhenTheWindowManagerMapsTheWindowAndAtTheLimitWhenItDoesNot) {
    QWidget window;
    window.resize(200, 100);
    // The window manager cannot take the window up while it is held: the wait ends at its limit.
    HoldWindowManager(true);
    window.show();
    WaitUntilMapped(&window, std::chrono::milliseconds(50));
    EXPECT_FALSE(Mapped(window));
    // Let go, it maps the window; the wait ends then, however long the limit.
    HoldWindowManager(false);
    WaitUntilMapped(&window, std::chrono::minutes(10));
    EXPECT_TRUE(Mapped(window));
}

TEST_F(WindowMappedE2E, AWindowMappedAlreadyIsNotWaitedFor) {
    QWidget window;
    window.show();
    WaitUntilMapped(&window, std::chrono::minutes(10));
    ASSERT_TRUE(Mapped(window));
    // The map is long past: the answer to the question tells it.
    HoldWindowManager(true);
    WaitUntilMapped(&window, std::chrono::minutes(10));
    EXPECT_TRUE(Mapped(window));
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    IgnoreXErrors();
    return RUN_ALL_TESTS();
}
