/*
 * Tests the application-wide message hook, which sees each posted message and each key event of
 * the focused control before the target window does. The fixture installs its own key state table,
 * a hook that records a copy of every message and then runs the test's Action, and a shown
 * TRecordingWindow whose line edit has focus. A hook can change a message in place, mark it
 * handled to drop it, or throw, which shows the error and drops the message. Other cases check the
 * virtual keys and lParam given for Qt key events. They also check that key state posted with
 * PostKeyMessage is applied as each message is taken from the queue.
 */
#include "Exceptions.h"
#include "KeyState.h"
#include "Keyboard.h"
#include "Messages.h"
#include "VirtualKeys.h"
#include "support/FakeMessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Only the message and wParam are compared, so expected sequences need not spell out hwnd, lParam
// or time.
struct TSeen {
    UINT Message;
    WPARAM WParam;
    friend bool operator==(const TSeen&, const TSeen&) = default;
};

// Prints both values in hex, so gtest failures read as message codes.
std::ostream& operator<<(std::ostream& out, const TSeen& s) {
    return out << "{0x" << std::hex << s.Message << ", 0x" << s.WParam << "}";
}

// A window that records the messages it receives, with a focused line edit in it.
class TRecordingWindow : public QWidget {
public:
    TRecordingWindow() {
        auto* layout = new QVBoxLayout(this);
        Edit = new QLineEdit(this);
        layout->addWidget(Edit);
    }
    std::vector<MSG> Received;
    QLineEdit* Edit;

protected:
    // Only message events are recorded and accepted; every other event goes to QWidget as usual.
    bool event(QEvent* e) override {
        if (e->type() != TMessageEvent::Type()) return QWidget::event(e);
        Received.push_back(static_cast<TMessageEvent*>(e)->Msg());
        return true;
    }
};

class ApplicationMessageHook : public ::testing::Test {
protected:
    void SetUp() override {
        // The table is swapped in before the hook is set; TearDown undoes the two in reverse
        // order, removing the hook before restoring the previous table.
        FPreviousKeys = SetKeyStateTable(&Keys);
        // Hooked takes its copy before Action runs, so it keeps each message as it arrived even
        // when Action changes it.
        SetApplicationMessageHook([this](MSG& msg, bool& handled) {
            Hooked.push_back(msg);
            if (Action) Action(msg, handled);
        });
        // The window must be active and the edit focused for QTest clicks on Handle to reach the
        // edit.
        Window.show();
        Window.activateWindow();
        Window.Edit->setFocus();
    }
    void TearDown() override {
        SetApplicationMessageHook({});
        SetKeyStateTable(FPreviousKeys);
    }

    static std::vector<TSeen> Seen(const std::vector<MSG>& messages) {
        std::vector<TSeen> seen;
        for (const MSG& m : messages)
            seen.push_back({m.message, m.wParam});
        return seen;
    }

    QWindow* Handle() { return Window.windowHandle(); }

    TKeyStateTable Keys;
    TRecordingWindow Window;
    std::vector<MSG> Hooked;
    std::function<void(MSG&, bool&)> Action;

private:
    TKeyStateTable* FPreviousKeys = nullptr;
};

} // namespace

TEST_F(ApplicationMessageHook, SeesAMessagePostedFromAnotherThreadBeforeTheWindowDoes) {
    // The message is posted and the thread joined before Action is set, so the hook runs only at
    // delivery on this thread; Action then checks that the window has not received the message
    // yet.
    std::thread poster([this] { PostMessage(&Window, WM_KEYDOWN, 'Z', 7); });
    poster.join();
    Action = [this](MSG&, bool&) { EXPECT_TRUE(Window.Received.empty()); };
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(Hooked.size(), 1u);
    EXPECT_EQ(Hooked[0].hwnd, &Window);
    EXPECT_EQ(Hooked[0].lParam, 7);
    EXPECT_EQ(Seen(Window.Received), (std::vector<TSeen>{{WM_KEYDOWN, 'Z'}}));
}

TEST_F(ApplicationMessageHook, PassesThePostedMessageOnAsTheHookLeftIt) {
    // Every message gets wParam 0 after Hooked has copied it; WM_USER is also marked handled, so
    // it never reaches the window.
    Action = [](MSG& msg, bool& handled) {
        if (msg.message == WM_USER) handled = true;
        msg.wParam = 0;
    };
    PostMessage(&Window, WM_USER, 5, 6);
    PostMessage(&Window, WM_KEYDOWN, 'Z', 6);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Seen(Hooked), (std::vector<TSeen>{{WM_USER, 5}, {WM_KEYDOWN, 'Z'}}));
    // The key down reaches the window with the hook's wParam but with its own lParam.
    ASSERT_EQ(Seen(Window.Received), (std::vector<TSeen>{{WM_KEYDOWN, 0}}));
    EXPECT_EQ(Window.Received[0].lParam, 6);
}

TEST_F(ApplicationMessageHook, NeverDeliversAMessageToAWindowDestroyedMeanwhile) {
    auto* doomed = new TRecordingWindow;
    // The posted message goes with the deleted window, so the hook never sees it; posting to no
    // window fails at once.
    PostMessage(doomed, WM_KEYDOWN, 'Z', 0);
    delete doomed;
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(Hooked.empty());
    EXPECT_FALSE(PostMessage(nullptr, WM_KEYDOWN, 'Z', 0));
}

TEST_F(ApplicationMessageHook, SeesOwnKeysAsKeyMessagesOfTheFocusedControl) {
    QTest::keyClick(Handle(), Qt::Key_Z);
    ASSERT_EQ(Seen(Hooked), (std::vector<TSeen>{{WM_KEYDOWN, 'Z'}, {WM_KEYUP, 'Z'}}));
    EXPECT_EQ(Hooked[0].hwnd, Window.Edit);
    // The lParam uses the usual key message layout: repeat count 1 in the low word and scan code
    // 0x2C in bits 16 to 23. The release adds bit 30 (was down) and bit 31 (released).
    EXPECT_EQ(Hooked[0].lParam, LPARAM(0x002C0001));
    EXPECT_EQ(Hooked[1].lParam, LPARAM(0xC02C0001u));
    // Left alone by the hook, the key reaches the window's preview and then the control.
    EXPECT_EQ(Seen(Window.Received), Seen(Hooked));
    EXPECT_EQ(Window.Edit->text(), "z");
}

TEST_F(ApplicationMessageHook, GivesAltCombinationsAndF10AsSystemKeys) {
    // Alt itself comes as a system key, and so does F10 without Alt; the X down carries AltDown in
    // its lParam.
    QTest::keyClick(Handle(), Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(Handle(), Qt::Key_F10);
    EXPECT_EQ(Seen(Hooked), (std::vector<TSeen>{{WM_SYSKEYDOWN, VK_MENU},
                                                {WM_SYSKEYDOWN, 'X'},
                                                {WM_SYSKEYUP, 'X'},
                                                {WM_SYSKEYUP, VK_MENU},
                                                {WM_SYSKEYDOWN, VK_F10},
                                                {WM_SYSKEYUP, VK_F10}}));
    ASSERT_GE(Hooked.size(), 2u);
    EXPECT_TRUE(KeystrokeOf(Hooked[1].lParam).AltDown);
}

TEST_F(ApplicationMessageHook, NamesTheKeypadAndTheControlKeysByTheirOwnVirtualKeys) {
    // Each click gives a down and an up, so Hooked[2] is the keypad Home's down and Hooked[4] is
    // Page Down's down; the '!' click is named by the '1' key that types it.
    QTest::keyClick(Handle(), Qt::Key_5, Qt::KeypadModifier);
    QTest::keyClick(Handle(), Qt::Key_Home, Qt::KeypadModifier);
    QTest::keyClick(Handle(), Qt::Key_PageDown);
    QTest::keyClick(Handle(), Qt::Key_Apostrophe);
    QTest::keyClick(Handle(), Qt::Key_Exclam);
    std::vector<TSeen> downs;
    for (const MSG& m : Hooked)
        if (m.message == WM_KEYDOWN) downs.push_back({m.message, m.wParam});
    EXPECT_EQ(downs, (std::vector<TSeen>{{WM_KEYDOWN, VK_NUMPAD5},
                                         {WM_KEYDOWN, VK_HOME},
                                         {WM_KEYDOWN, VK_NEXT},
                                         {WM_KEYDOWN, VK_OEM_7},
                                         {WM_KEYDOWN, '1'}}));
    ASSERT_GE(Hooked.size(), 6u);
    EXPECT_FALSE(KeystrokeOf(Hooked[2].lParam).Extended); // the keypad's Home
    EXPECT_TRUE(KeystrokeOf(Hooked[4].lParam).Extended);  // the editing block's Page Down
}

TEST_F(ApplicationMessageHook, AKeyWhoseCodeTheHookClearedReachesOnlyTheWindow) {
    Action = [](MSG& msg, bool&) {
        // Only the down loses its code: the window still gets both messages, but the edit stays
        // empty.
        if (msg.message == WM_KEYDOWN) msg.wParam = 0;
    };
    QTest::keyClick(Handle(), Qt::Key_Z);
    EXPECT_EQ(Seen(Window.Received), (std::vector<TSeen>{{WM_KEYDOWN, 0}, {WM_KEYUP, 'Z'}}));
    EXPECT_EQ(Window.Edit->text(), "");
}

TEST_F(ApplicationMessageHook, AKeyTheHookHandledReachesNeitherWindowNorControl) {
    Action = [](MSG&, bool& handled) { handled = true; };
    QTest::keyClick(Handle(), Qt::Key_Z);
    EXPECT_EQ(Hooked.size(), 2u);
    EXPECT_TRUE(Window.Received.empty());
    EXPECT_EQ(Window.Edit->text(), "");
}

TEST_F(ApplicationMessageHook, ReportsAnErrorOfTheHookAndDropsTheMessage) {
    FakeMessageBox boxes;
    // The throw is caught for each message: one box for the posted message and one each for the
    // down and the up of the click, and none of the three messages is delivered.
    Action = [](MSG&, bool&) { throw ERangeError("Range check error"); };
    PostMessage(&Window, WM_KEYDOWN, 0x10000, 0);
    QCoreApplication::sendPostedEvents();
    QTest::keyClick(Handle(), Qt::Key_Z);
    EXPECT_EQ(boxes.Texts, QStringList({"Range check error", "Range check error", "Range check error"}));
    EXPECT_TRUE(Window.Received.empty());
    EXPECT_EQ(Window.Edit->text(), "");
}

TEST_F(ApplicationMessageHook, FeedsTheKeyStateBeforeTheHookRuns) {
    Action = [this](MSG& msg, bool&) {
        if (msg.message == WM_KEYDOWN) {
            // The hook runs after the key state has taken in this Shift down, so the sided left
            // Shift already reads as down.
            EXPECT_TRUE(Keys.IsDown(VK_LSHIFT));
        }
    };
    QTest::keyPress(Handle(), Qt::Key_Shift);
    // A sided Shift being down also sets the generic VK_SHIFT.
    EXPECT_TRUE(Keys.IsDown(VK_SHIFT));
    QTest::keyRelease(Handle(), Qt::Key_Shift);
    EXPECT_FALSE(Keys.IsDown(VK_LSHIFT));
    // A result of 1 means the key is up now but was pressed since the last query.
    EXPECT_EQ(GetAsyncKeyState(VK_LSHIFT), 1);
    EXPECT_EQ(Seen(Hooked), (std::vector<TSeen>{{WM_KEYDOWN, VK_SHIFT}, {WM_KEYUP, VK_SHIFT}}));
}

TEST_F(ApplicationMessageHook, WithoutAHookKeysStillReachThePreviewAndTheControl) {
    SetApplicationMessageHook({});
    QTest::keyClick(Handle(), Qt::Key_Z);
    EXPECT_TRUE(Hooked.empty());
    EXPECT_EQ(Seen(Window.Received), (std::vector<TSeen>{{WM_KEYDOWN, 'Z'}, {WM_KEYUP, 'Z'}}));
    EXPECT_EQ(Window.Edit->text(), "z");
}

// A thread that reads the keyboard may be far ahead of the queue: the key state must follow the
// messages as they are taken, so that each is seen with the keys that were down when it was made.
TEST_F(ApplicationMessageHook, KeysPostedFromElsewhereFeedTheKeyStateInTheOrderOfTheQueue) {
    std::vector<bool> shiftDownAtEach;
    // Records, for each message as the hook sees it, whether right Shift is down in the key state.
    Action = [&](MSG&, bool&) { shiftDownAtEach.push_back(Keys.IsDown(VK_RSHIFT)); };
    std::thread reader([this] {
        // The fifth argument is the sided key whose state the message carries, and the sixth says
        // whether that key is down; the fourth message carries only the right Shift release.
        PostKeyMessage(&Window, WM_KEYDOWN, 'A', 0, 'A', true);
        PostKeyMessage(&Window, WM_KEYDOWN, VK_SHIFT, 0, VK_RSHIFT, true);
        PostKeyMessage(&Window, WM_KEYDOWN, 'B', 0, 'B', true);
        PostKeyMessage(&Window, WM_USER + 300, 0, 0, VK_RSHIFT, false);
        PostKeyMessage(&Window, WM_KEYDOWN, 'C', 0, 'C', true);
    });
    reader.join();
    EXPECT_FALSE(Keys.IsDown(VK_RSHIFT)) << "taken in before its message";
    QCoreApplication::sendPostedEvents();
    // Traced: A comes before any Shift, so false; Shift's own down is already true; B is true; the
    // release message reads false because its release is applied before the hook; C is false.
    EXPECT_EQ(shiftDownAtEach, (std::vector<bool>{false, true, true, false, false}));
    // Right Shift went down and came up since the last query, so the result is 1.
    EXPECT_EQ(GetAsyncKeyState(VK_RSHIFT), 1);
    EXPECT_TRUE(Keys.IsDown('C'));
}

TEST_F(ApplicationMessageHook, AKeyPostedFromElsewhereFeedsTheKeyStateEvenWithoutAHook) {
    SetApplicationMessageHook({});
    // Only the right Control is posted as down; the generic VK_CONTROL follows from it.
    PostKeyMessage(&Window, WM_KEYDOWN, VK_CONTROL, 0, VK_RCONTROL, true);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(Keys.IsDown(VK_RCONTROL));
    EXPECT_TRUE(Keys.IsDown(VK_CONTROL));
    EXPECT_EQ(Seen(Window.Received), (std::vector<TSeen>{{WM_KEYDOWN, VK_CONTROL}}));
}

// The window may go while keys for it wait in the queue, as when the program closes: a key that came
// up meanwhile does not stay down in the key state.
TEST_F(ApplicationMessageHook, AKeyForAWindowThatWentBeforeTakingItStillFeedsTheKeyState) {
    auto* gone = new QObject;
    // Any QObject can be the target; this first message is taken normally to put right Alt down.
    PostKeyMessage(gone, WM_KEYDOWN, VK_MENU, 0, VK_RMENU, true);
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(Keys.IsDown(VK_RMENU));
    PostKeyMessage(gone, WM_USER + 300, 0, 0, VK_RMENU, false);
    PostKeyMessage(gone, WM_KEYDOWN, VK_SHIFT, 0, VK_LSHIFT, true);
    // Deleting the target drops its queued messages, and the key state they carried is applied at
    // that moment, in queue order: right Alt up, then left Shift down.
    delete gone;
    EXPECT_FALSE(Keys.IsDown(VK_RMENU));
    EXPECT_TRUE(Keys.IsDown(VK_LSHIFT));
    // Taken once: the queue no longer holds them.
    QCoreApplication::sendPostedEvents();
    // As a short, -32767 is 0x8001: down now and pressed since the last query; right Alt reads 1,
    // pressed since the last query but up now.
    EXPECT_EQ(GetAsyncKeyState(VK_RMENU), 1);
    EXPECT_EQ(GetAsyncKeyState(VK_LSHIFT), -32767);
}

// A message box's own loop gives its keys to the box: the hook does not see them, and Return answers it.
TEST_F(ApplicationMessageHook, KeysOfAModalBoxGoToTheBoxAlone) {
    QDialog box;
    box.setModal(true);
    bool accepted = false;
    QObject::connect(&box, &QDialog::accepted, [&] { accepted = true; });
    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    box.show();
    // The box must be the active modal widget for the Return press to go to it.
    ASSERT_EQ(QApplication::activeModalWidget(), &box);
    // Return reaches the default button and accepts the box without the hook seeing it.
    QTest::keyPress(box.windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(Hooked.empty());
    EXPECT_TRUE(accepted);
    // Once the box has gone, the windows behind it take their keys through the hook again.
    QTest::keyRelease(Handle(), Qt::Key_Return);
    QTest::keyClick(Handle(), Qt::Key_Z);
    EXPECT_EQ(Seen(Hooked), (std::vector<TSeen>{{WM_KEYUP, VK_RETURN}, {WM_KEYDOWN, 'Z'}, {WM_KEYUP, 'Z'}}));
}
