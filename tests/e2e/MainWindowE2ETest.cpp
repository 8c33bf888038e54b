// The real main window with the real keyboard hook on an X display: another application's window has
// the focus, real key events are injected with XTest, and the test reads what the window shows.
// Run by run-e2e.sh, which gives it a virtual display of its own.
#include "AL_ZoomImg.h"
#include "DisplayRecorder.h"
#include "KeyState.h"
#include "VirtualKeys.h"
#include "DesignFonts.h"
#include "PictureImage.h"
#include "PreparedTextLabel.h"
#include "animator.h"
#include "locVortal.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <memory>
#include <ostream>

namespace {

// Paths given by run-e2e.sh.
QString KeyTargetProgram;
QString ArtifactFolder;

constexpr int Patience = 10000; // ms an X round trip, a fade or the 800 ms panel timer may take at most

class MainWindowE2E : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FInjector = XOpenDisplay(nullptr);
        ASSERT_NE(FInjector, nullptr);
    }
    static void TearDownTestSuite() {
        XCloseDisplay(FInjector);
        FInjector = nullptr;
    }

    void SetUp() override {
        Window = std::make_unique<TfrmVortal_Kes_Commands>();
        Window->show();
        ASSERT_TRUE(Window->Hooked()) << "the keyboard hook needs XInput 2 on the display";
        // The splash fades in, hands the activation back, fades out, and the window fades in.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Window->AlphaBlendValue() == 255; }, Patience));
        StartKeyTarget();
    }

    void TearDown() override {
        Target.kill();
        Target.waitForFinished();
        Window.reset();
    }

    // Another application, with its line of text focused, below the expanded main window.
    void StartKeyTarget() {
        Target.start(KeyTargetProgram, {QStringLiteral("930")});
        ASSERT_TRUE(Target.waitForStarted());
        QProcess search;
        search.start(QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--name", "^Key target$"});
        ASSERT_TRUE(search.waitForFinished(Patience));
        FTargetId = QString::fromLatin1(search.readAllStandardOutput()).split('\n').value(0);
        ASSERT_FALSE(FTargetId.isEmpty());
        FocusKeyTarget();
    }
    void FocusKeyTarget() { FocusWindow(FTargetId); }
    // The keyboard to the main window, as a window manager gives it to the window the user clicks.
    void FocusMainWindow() {
        FocusWindow(QString::number(Window->winId()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get(), Patience));
    }
    static void FocusWindow(const QString& id) {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {"windowfocus", "--sync", id}), 0);
    }

    // A key going down or up, processed by the X server before this returns.
    static void Send(KeySym key, bool down) {
        XTestFakeKeyEvent(FInjector, XKeysymToKeycode(FInjector, key), down, 0);
        XSync(FInjector, False);
    }

    // A key going down and up as the keyboard would send it, wherever the focus is.
    static void Press(KeySym key) { PressKeyCode(XKeysymToKeycode(FInjector, key)); }
    static void PressKeyCode(KeyCode code) {
        XTestFakeKeyEvent(FInjector, code, True, 0);
        XTestFakeKeyEvent(FInjector, code, False, 0);
        XFlush(FInjector);
    }

    bool WaitForKey(const QString& key) {
        return QTest::qWaitFor([&] { return Window->lblKey->text() == key; }, Patience);
    }

    // What the other window's line holds, as far as it has told so far.
    QString TypedIntoTarget() {
        FTyped += QString::fromLatin1(Target.readAllStandardOutput());
        return FTyped.trimmed().split('\n').last();
    }

    void SaveScreenshot(const QString& name) {
        QTest::qWait(0);
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(Window->winId());
        ASSERT_TRUE(shot.save(QDir(ArtifactFolder).filePath(name + QStringLiteral(".png"))));
    }

    std::unique_ptr<TfrmVortal_Kes_Commands> Window;
    QProcess Target;

private:
    static Display* FInjector;
    QString FTyped;
    QString FTargetId;
};

Display* MainWindowE2E::FInjector = nullptr;

} // namespace

TEST_F(MainWindowE2E, ABoundKeyShowsItsCommand) {
    Press(XK_Next);
    ASSERT_TRUE(WaitForKey(QStringLiteral("PAGEDOWN")));
    EXPECT_EQ(Window->lblCommand->text(), QStringLiteral("Collective decrease"));
    EXPECT_EQ(Window->lblCategory->text(), QStringLiteral("Flight Control"));
}

TEST_F(MainWindowE2E, ATappedLeftCtrlThenZIsTimeAccelerate) {
    Press(XK_Control_L);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Window->imgLCtrl->isHidden(); }, Patience));
    Press(XK_z);
    ASSERT_TRUE(WaitForKey(QStringLiteral("Z")));
    EXPECT_EQ(Window->lblCommand->text(), QStringLiteral("Time accelerate"));
    EXPECT_EQ(Window->lblCategory->text(), QStringLiteral("General"));
    EXPECT_FALSE(Window->imgLCtrl->isHidden());
    SaveScreenshot(QStringLiteral("collapsed"));
}

TEST_F(MainWindowE2E, AnUnboundKeyShowsNone) {
    Press(XK_bracketright);
    ASSERT_TRUE(WaitForKey(QStringLiteral("]")));
    EXPECT_EQ(Window->lblCommand->text(), QStringLiteral("< NONE >"));
    EXPECT_TRUE(Window->lblCategory->text().isEmpty());
}

TEST_F(MainWindowE2E, KeysReachTheOtherWindowUnchanged) {
    for (KeySym key : {XK_h, XK_e, XK_l, XK_l, XK_o}) Press(key);
    ASSERT_TRUE(WaitForKey(QStringLiteral("O")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return TypedIntoTarget() == QStringLiteral("hello"); }, Patience))
        << TypedIntoTarget().toStdString();
}

// A modifier seen twice would be switched on and off again at once.
TEST_F(MainWindowE2E, AKeyTypedIntoTheMainWindowIsShownOnce) {
    FocusMainWindow();
    Press(XK_Control_L);
    Press(XK_z);
    ASSERT_TRUE(WaitForKey(QStringLiteral("Z")));
    EXPECT_EQ(Window->lblCommand->text(), QStringLiteral("Time accelerate"));
    EXPECT_FALSE(Window->imgLCtrl->isHidden());
}

// Right Alt tapped before B: the hook reports Alt as a key of its own, the main window as a system
// key; either way one tap switches right Alt on for the keys after it, and the next tap off again.
// Alt has no name of its own: through the hook it is shown as the last character typed ("B"), with
// that key's command as it was before Alt switched on, so the wait is for the command, not the key.
enum class TKeysGoTo { OtherApplication, PanelViewer };

class RightAltTapE2E : public MainWindowE2E, public ::testing::WithParamInterface<TKeysGoTo> {
protected:
    bool WaitForCommand(const QString& command) {
        return QTest::qWaitFor([&] { return Window->lblCommand->text() == command; }, Patience);
    }
};

TEST_P(RightAltTapE2E, TappedRightAltThenBIsTheBeaconAndASecondTapSwitchesItOff) {
    if (GetParam() == TKeysGoTo::PanelViewer) {
        Window->imgFormSizeClick();
        Press(XK_s); // a command whose panel has a picture: the viewer shows it and takes the focus
        ASSERT_TRUE(QTest::qWaitFor([this] { return Window->Viewer()->isVisible(); }, Patience));
        FocusMainWindow();
        Window->Viewer()->setFocus();
        ASSERT_TRUE(Window->Viewer()->hasFocus());
    }
    Press(XK_Alt_R);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Window->imgRAlt->isHidden(); }, Patience));
    Press(XK_b);
    ASSERT_TRUE(WaitForCommand(QStringLiteral("ADF inner/outer beacon"))) << Window->lblCommand->text().toStdString();
    EXPECT_EQ(Window->lblKey->text(), QStringLiteral("B"));
    EXPECT_FALSE(Window->imgRAlt->isHidden());
    Press(XK_Alt_R);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Window->imgRAlt->isHidden(); }, Patience));
    Press(XK_b);
    ASSERT_TRUE(WaitForCommand(QStringLiteral("Mission briefing"))) << Window->lblCommand->text().toStdString();
    EXPECT_TRUE(Window->imgRAlt->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Focus, RightAltTapE2E,
                         ::testing::Values(TKeysGoTo::OtherApplication, TKeysGoTo::PanelViewer));

struct TKeyAction {
    KeySym Key;
    bool Down;
};

// Modifiers tapped, held across keys, and pressed on both sides, with the keys between them.
const std::vector<TKeyAction> RecordedKeys = [] {
    std::vector<TKeyAction> actions;
    auto tap = [&](KeySym key) {
        actions.push_back({key, true});
        actions.push_back({key, false});
    };
    tap(XK_Control_L), tap(XK_z);
    actions.push_back({XK_Shift_R, true});
    tap(XK_a), tap(XK_b);
    actions.push_back({XK_Shift_R, false});
    tap(XK_b), tap(XK_Alt_L), tap(XK_x), tap(XK_Alt_L), tap(XK_Next);
    actions.push_back({XK_Shift_L, true});
    actions.push_back({XK_Control_L, true});
    tap(XK_s);
    actions.push_back({XK_Control_L, false});
    actions.push_back({XK_Shift_L, false});
    tap(XK_z), tap(XK_Control_R), tap(XK_Shift_L), tap(XK_p);
    return actions;
}();

quint16 SidedModifier(KeySym key) {
    switch (key) {
    case XK_Shift_L: return VK_LSHIFT;
    case XK_Shift_R: return VK_RSHIFT;
    case XK_Control_L: return VK_LCONTROL;
    case XK_Control_R: return VK_RCONTROL;
    default: return 0;
    }
}

TEST_F(MainWindowE2E, WhatIsShownDependsOnTheKeysAloneNotOnHowFarBehindTheWindowIs) {
    std::vector<std::vector<TShown>> runs;
    for (const bool backlog : {false, true}) {
        SCOPED_TRACE(backlog ? "all keys typed before the window takes any" : "each key taken before the next");
        TDisplayRecorder recorder(Window.get());
        size_t displayed = 0;
        for (const TKeyAction& action : RecordedKeys) {
            Send(action.Key, action.Down);
            if (backlog || !action.Down) continue;
            // Shift and Ctrl go to the modifier set only, which asks the key state; the others are shown.
            if (const quint16 sided = SidedModifier(action.Key)) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return KeyStateTable().IsDown(sided); }, Patience));
            } else {
                ++displayed;
                ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.Shown.size() == displayed; }, Patience));
            }
        }
        if (backlog) {
            ASSERT_EQ(runs.size(), 1u);
            ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.Shown.size() == runs[0].size(); }, Patience));
        }
        runs.push_back(recorder.Shown);
        // A fresh window for the second run: its modifier set starts empty again.
        Window.reset();
        Window = std::make_unique<TfrmVortal_Kes_Commands>();
        Window->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Window->AlphaBlendValue() == 255; }, Patience));
        FocusKeyTarget();
    }
    EXPECT_EQ(runs[1], runs[0]);
    ASSERT_FALSE(runs[0].empty());
    EXPECT_EQ(runs[0][0].Command, QStringLiteral("Time accelerate")) << "left Ctrl tapped, then Z";
}

TEST_F(MainWindowE2E, ExpandedTheCommandsPanelPictureShows) {
    Window->imgFormSizeClick();
    ASSERT_EQ(Window->Height(), TfrmVortal_Kes_Commands::ExpandedHeight);
    Press(XK_s); // the clock's command: its panel has a picture
    ASSERT_TRUE(WaitForKey(QStringLiteral("S")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Window->Viewer()->isVisible(); }, Patience));
    EXPECT_FALSE(Window->Viewer()->Picture().isNull());
    SaveScreenshot(QStringLiteral("expanded"));
}

// Keys are taken by where they sit, whatever layout the user types with: the key at the place of
// the US Z is Z, the ISO key beside left Shift is the US layout's backslash, and AltGr is right Alt.
// The other window, meanwhile, gets the layout's own characters.
struct TLayoutCase {
    const char* Layout;
    const char* TypedLetters; // what the layout types for the four letter keys below
};

void PrintTo(const TLayoutCase& c, std::ostream* out) {
    *out << c.Layout;
}

class KeyboardLayoutE2E : public MainWindowE2E, public ::testing::WithParamInterface<TLayoutCase> {
protected:
    void SetUp() override {
        ASSERT_EQ(SetLayout(GetParam().Layout), 0);
        MainWindowE2E::SetUp();
    }
    void TearDown() override {
        MainWindowE2E::TearDown();
        SetLayout("us");
    }
    static int SetLayout(const char* layout) {
        return QProcess::execute(QStringLiteral("setxkbmap"),
                                 {QStringLiteral("-layout"), QLatin1String(layout)});
    }
};

TEST_P(KeyboardLayoutE2E, ShowsEachKeyByItsPlaceOnAUsKeyboard) {
    struct TKeyAtPlace {
        KeyCode XKeyCode;
        const char* Shown;
    };
    // Letters that German or French move, each shown differently from the one before it.
    const TKeyAtPlace letters[] = {{24, "Q"}, {38, "A"}, {52, "Z"}, {29, "Y"}};
    for (const TKeyAtPlace& key : letters) {
        PressKeyCode(key.XKeyCode);
        ASSERT_TRUE(WaitForKey(QLatin1String(key.Shown)))
            << key.Shown << " shown as " << Window->lblKey->text().toStdString();
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return TypedIntoTarget() == QLatin1String(GetParam().TypedLetters); }, Patience))
        << "typed " << TypedIntoTarget().toStdString();

    constexpr KeyCode isoKey = 94, altGr = 108;
    PressKeyCode(isoKey);
    ASSERT_TRUE(WaitForKey(QStringLiteral("\\")));
    PressKeyCode(altGr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Window->imgRAlt->isHidden(); }, Patience));
    EXPECT_TRUE(Window->imgLAlt->isHidden());
    EXPECT_TRUE(Window->imgLCtrl->isHidden());
    PressKeyCode(altGr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Window->imgRAlt->isHidden(); }, Patience));
}

INSTANTIATE_TEST_SUITE_P(Layouts, KeyboardLayoutE2E,
                         ::testing::Values(TLayoutCase{"us", "qazy"}, TLayoutCase{"de", "qayz"},
                                           TLayoutCase{"fr", "aqwy"}),
                         [](const auto& info) { return std::string(info.param.Layout); });

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    RegisterDesignFonts();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: %s <kes_keytarget> <artifact folder>\n", argv[0]);
        return 2;
    }
    KeyTargetProgram = arguments.at(1);
    ArtifactFolder = arguments.at(2);
    QDir().mkpath(ArtifactFolder);
    const int status = RUN_ALL_TESTS();
    TAnimator::FreeRunner();
    return status;
}
