// Keys typed into the program's own window on a real X server: the window system's key events,
// translated by the platform layer, and the hook together show each key once.
#include "KeyState.h"
#include "Keyboard.h"
#include "Messages.h"
#include "VirtualKeys.h"
#include "WinHook.h"

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

constexpr quint8 XZ = 52, XA = 38, XShiftR = 62, XKp5 = 84;
constexpr UINT HookMessage = WM_USER + 300;

QByteArray displayName; // empty: no X server, every test skips

class OwnWindowKeys : public ::testing::Test {
protected:
    void SetUp() override {
        if (displayName.isEmpty()) GTEST_SKIP() << "Xvfb is not installed or did not start";
        Injector = XOpenDisplay(displayName.constData());
        ASSERT_NE(Injector, nullptr);
        FPreviousKeys = SetKeyStateTable(&State);
        SetApplicationMessageHook([this](MSG& msg, bool&) {
            // The hook's releases carry no key; only the key state takes them.
            if (msg.message != HookMessage) Seen.push_back(msg);
            if (OnMessage) OnMessage();
        });
        Window.resize(200, 100);
        Window.show();
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        // Qt may count itself active while the server's focus merely follows the pointer into it.
        XSetInputFocus(Injector, Window.winId(), RevertToPointerRoot, CurrentTime);
        XSync(Injector, False);
        ASSERT_TRUE(SetHook(&Window, HookMessage));
    }
    void TearDown() override {
        if (!Injector) return;
        FreeHook();
        SetApplicationMessageHook({});
        if (Foreign) XDestroyWindow(Injector, Foreign);
        XCloseDisplay(Injector);
        SetKeyStateTable(FPreviousKeys);
    }

    void Tap(quint8 code) {
        XTestFakeKeyEvent(Injector, code, True, 0);
        XTestFakeKeyEvent(Injector, code, False, 0);
        XSync(Injector, False);
    }
    void FocusAnotherWindow() {
        Foreign = XCreateSimpleWindow(Injector, DefaultRootWindow(Injector), 300, 0, 100, 100, 0, 0, 0);
        XMapWindow(Injector, Foreign);
        XSync(Injector, False);
        XSetInputFocus(Injector, Foreign, RevertToPointerRoot, CurrentTime);
        XSync(Injector, False);
    }

    // The key-downs of vk, from the window and from the hook alike.
    size_t KeyDowns(WPARAM vk) const {
        return size_t(std::count_if(Seen.begin(), Seen.end(), [vk](const MSG& m) {
            return m.message == WM_KEYDOWN && m.wParam == vk;
        }));
    }
    // Waits for each key, then lets any late copy of the hook arrive: each must have been seen once.
    void ExpectEachSeenOnce(std::initializer_list<WPARAM> keys) {
        ASSERT_TRUE(WaitUntil([&] {
            return std::all_of(keys.begin(), keys.end(), [this](WPARAM vk) { return KeyDowns(vk) >= 1; });
        }));
        QCoreApplication::processEvents();
        for (WPARAM vk : keys) EXPECT_EQ(KeyDowns(vk), 1u) << char(vk);
    }
    // Runs the event loop until done() holds (or five seconds have passed).
    bool WaitUntil(const std::function<bool()>& done) {
        if (done()) return true;
        QEventLoop loop;
        OnMessage = [&] {
            if (done()) loop.quit();
        };
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        OnMessage = nullptr;
        return done();
    }

    Display* Injector = nullptr;
    unsigned long Foreign = 0;
    TKeyStateTable State;
    QWidget Window;
    std::vector<MSG> Seen;
    std::function<void()> OnMessage;

private:
    TKeyStateTable* FPreviousKeys = nullptr;
};

} // namespace

TEST_F(OwnWindowKeys, AKeyTypedIntoTheWindowIsSeenOnceAndAKeyElsewhereToo) {
    Tap(XZ);
    ASSERT_TRUE(WaitUntil([this] { return KeyDowns('Z') >= 1; }));
    FocusAnotherWindow();
    Tap(XA);
    // The hook reads in order: once its A is here, any copy of Z it made would be here as well.
    ExpectEachSeenOnce({'Z', 'A'});
    const auto z = std::find_if(Seen.begin(), Seen.end(), [](const MSG& m) { return m.wParam == 'Z'; });
    EXPECT_EQ(KeystrokeOf(z->lParam).ScanCode, 0x2C);
}

// The server holds every other client, the hook among them, while the test grabs it: the key is
// delivered to the window and the focus moves on before the hook can learn anything about the key.
TEST_F(OwnWindowKeys, AKeyIsJudgedByWhereTheServerDeliveredItNotByWhereTheFocusWentSince) {
    XGrabServer(Injector);
    Tap(XZ);
    FocusAnotherWindow();
    XUngrabServer(Injector);
    XSync(Injector, False);
    Tap(XA);
    ExpectEachSeenOnce({'Z', 'A'});
}

// With the focus following the pointer, the key goes to the window under it.
TEST_F(OwnWindowKeys, WhenTheFocusFollowsThePointerTheWindowUnderItHasTheKey) {
    XSetInputFocus(Injector, PointerRoot, RevertToPointerRoot, CurrentTime);
    const QPoint inside = Window.mapToGlobal(QPoint(10, 10));
    XWarpPointer(Injector, None, DefaultRootWindow(Injector), 0, 0, 0, 0, inside.x(), inside.y());
    XSync(Injector, False);
    Tap(XZ);
    XWarpPointer(Injector, None, DefaultRootWindow(Injector), 0, 0, 0, 0, 600, 400);
    XSync(Injector, False);
    Tap(XA);
    ExpectEachSeenOnce({'Z', 'A'});
}

// A window the program makes while the hook is set is followed like the ones it had before.
TEST_F(OwnWindowKeys, AKeyTypedIntoAWindowMadeAfterTheHookWasSetIsSeenOnce) {
    QWidget later;
    later.setGeometry(250, 150, 120, 80);
    later.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&later));
    XSetInputFocus(Injector, later.winId(), RevertToPointerRoot, CurrentTime);
    XSync(Injector, False);
    Tap(XZ);
    FocusAnotherWindow();
    Tap(XA);
    ExpectEachSeenOnce({'Z', 'A'});
}

// A popup takes the keyboard with a grab, wherever the focus is.
TEST_F(OwnWindowKeys, AKeyTypedIntoAPopupHoldingTheKeyboardIsSeenOnce) {
    FocusAnotherWindow();
    QWidget popup(nullptr, Qt::Popup);
    popup.setGeometry(20, 20, 100, 60);
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == popup.windowHandle(); }));
    Tap(XZ);
    ASSERT_TRUE(WaitUntil([this] { return KeyDowns('Z') >= 1; }));
    popup.close();
    Tap(XA);
    ExpectEachSeenOnce({'Z', 'A'});
}

// A window manager may put the window into a frame of its own and focus the frame: the key then goes
// to the window under the pointer when that lies inside the frame.
TEST_F(OwnWindowKeys, WithTheFocusOnAFrameAroundTheWindowThePointerDecidesWhoHasTheKey) {
    const unsigned long frame = XCreateSimpleWindow(Injector, DefaultRootWindow(Injector), 0, 0, 400, 300, 0, 0, 0);
    XReparentWindow(Injector, Window.winId(), frame, 20, 20);
    XMapWindow(Injector, frame);
    XSync(Injector, False);
    XSetInputFocus(Injector, frame, RevertToPointerRoot, CurrentTime);
    XWarpPointer(Injector, None, frame, 0, 0, 0, 0, 60, 60); // inside the window
    XSync(Injector, False);
    Tap(XZ);
    XWarpPointer(Injector, None, frame, 0, 0, 0, 0, 350, 250); // inside the frame only
    XSync(Injector, False);
    Tap(XA);
    ExpectEachSeenOnce({'Z', 'A'});
    XReparentWindow(Injector, Window.winId(), DefaultRootWindow(Injector), 0, 0);
    XDestroyWindow(Injector, frame);
    XSync(Injector, False);
}

TEST_F(OwnWindowKeys, TheWindowsKeysTellLeftFromRightAndTheKeypadFromTheEditingKeys) {
    Tap(XShiftR);
    Tap(XKp5);
    ASSERT_TRUE(WaitUntil([this] { return Seen.size() >= 4; }));
    ASSERT_EQ(Seen[0].message, UINT(WM_KEYDOWN));
    EXPECT_EQ(Seen[0].wParam, WPARAM(VK_SHIFT));
    EXPECT_EQ(KeystrokeOf(Seen[0].lParam).ScanCode, 0x36);
    EXPECT_EQ(GetAsyncKeyState(VK_RSHIFT), 1); // pressed and released since
    EXPECT_EQ(GetAsyncKeyState(VK_LSHIFT), 0);
    // Num Lock is off on a fresh server: the keypad's 5 is Clear.
    EXPECT_EQ(Seen[2].wParam, WPARAM(VK_CLEAR));
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QProcess server;
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (!xvfb.isEmpty() && !GTEST_FLAG_GET(list_tests)) {
        // -displayfd: the server picks a free display and writes its number once it accepts clients.
        server.start(xvfb, {"-displayfd", "1", "-noreset", "-screen", "0", "640x480x24", "-nolisten", "tcp"});
        if (server.waitForReadyRead(10000)) displayName = ":" + server.readAllStandardOutput().trimmed();
    }
    if (displayName.isEmpty()) return RUN_ALL_TESTS();
    qputenv("DISPLAY", displayName);
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    server.terminate();
    server.waitForFinished(5000);
    return result;
}
