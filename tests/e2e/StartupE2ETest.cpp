// The real program's start on X displays of every kind: none at all, one without XInput 2, one where
// the user turns to another application during the splash, and one whose window manager never grants
// an activation. Each test starts an X server of its own.
//   app_startup_e2e_tests <program> <kes_keytarget>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "XWindows.h"

#include <memory>

namespace {

// Set from the command line in main before any test runs; every test starts the program and the
// key target by these paths.
QString ProgramPath;
QString KeyTargetPath;

// The splash is told apart from the main window by this exact size alone, so a main window of
// 367x290 would be taken for the splash.
constexpr QSize SplashSize{367, 290};

// An X server of the test's own, and the test's connection to it.
class TDisplayServer {
public:
    // X stays null when Xvfb is not found or no display number arrives within Patience, and the
    // tests then skip. The caller's options come after the fixed arguments.
    explicit TDisplayServer(const QStringList& options = {}) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) return;
        // -displayfd: the server picks a free display and writes its number once it accepts clients.
        FServer.start(xvfb, QStringList{"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"} + options);
        if (!FServer.waitForReadyRead(Patience)) return;
        // The server writes the number and a newline, e.g. "99\n", which becomes ":99" once
        // trimmed.
        Name = ":" + QString::fromLatin1(FServer.readAllStandardOutput().trimmed());
        X = XOpenDisplay(Name.toLatin1().constData());
    }
    // The connection is closed before the server is stopped, so no request goes to a server that
    // is already gone.
    ~TDisplayServer() {
        if (X) XCloseDisplay(X);
        FServer.terminate();
        FServer.waitForFinished();
    }

    // DISPLAY points at this server, and QT_QPA_PLATFORM is removed so that a platform inherited
    // from the test's shell cannot take the program off this display.
    QProcessEnvironment Environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), Name);
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return environment;
    }

    QString Name;
    Display* X = nullptr;

private:
    QProcess FServer;
};

class ProgramStartE2E : public ::testing::Test {
protected:
    // Each process still running is killed and waited for, so none outlives its test. Processes a
    // test never started are NotRunning and are skipped.
    void TearDown() override {
        for (QProcess* process : {&Program, &Target, &WindowManager}) {
            if (process->state() == QProcess::NotRunning) continue;
            process->kill();
            process->waitForFinished();
        }
    }

    // The environment is set before start, because QProcess applies it only when the process
    // starts.
    void StartOn(const TDisplayServer& server, QProcess& process, const QString& path, const QStringList& arguments = {}) {
        process.setProcessEnvironment(server.Environment());
        process.start(path, arguments);
        ASSERT_TRUE(process.waitForStarted());
    }

    // Gives the first viewable window of the program that is not splash-sized and whose name has
    // the program's title; nullopt while no such window is mapped.
    std::optional<TopWindow> MainWindow(Display* x) {
        for (const TopWindow& w : ProcessWindows(x, Program.processId()))
            if (w.Size != SplashSize && w.Name.contains(QStringLiteral("Vortal Kestrova"))) return w;
        return std::nullopt;
    }
    bool SplashShowing(Display* x) {
        for (const TopWindow& w : ProcessWindows(x, Program.processId()))
            if (w.Size == SplashSize) return true;
        return false;
    }
    // The end of the start-up: the splash gone and the main window opaque.
    bool StartedUp(Display* x) {
        // Opacity gives 255 when the property is absent, so a main window that never had its
        // opacity set also counts as started up.
        const auto main = MainWindow(x);
        return main && Opacity(x, main->Id) == 255 && !SplashShowing(x);
    }

    QString StandardError() {
        // Reading drains the pipe, so everything read is kept here; each call appends what came
        // since and returns the whole text, and repeated polls still see earlier lines.
        FError += QString::fromLocal8Bit(Program.readAllStandardError());
        return FError;
    }

    QProcess Program, Target, WindowManager;

private:
    QString FError;
};

// One way the display can be missing; Name becomes the suffix of the test's name.
struct TMissingDisplay {
    const char* Name;
    const char* Display; // nullptr: not set
};

class NoDisplayE2E : public ProgramStartE2E, public ::testing::WithParamInterface<TMissingDisplay> {};

TEST_P(NoDisplayE2E, SaysSoInOneLineAndEndsWithStatusOne) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // A null Display removes the variable, and any other value is set as given.
    if (GetParam().Display)
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(GetParam().Display));
    else
        environment.remove(QStringLiteral("DISPLAY"));
    Program.setProcessEnvironment(environment);
    Program.start(ProgramPath, {});
    // The program must end by itself within Patience; a program that waits for a display fails
    // here.
    ASSERT_TRUE(Program.waitForFinished(Patience));
    EXPECT_EQ(Program.exitStatus(), QProcess::NormalExit) << "the program aborted";
    EXPECT_EQ(Program.exitCode(), 1);
    // trimmed drops the final newline, so a single message gives exactly one line.
    const QStringList lines = StandardError().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1) << StandardError().toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("cannot open the X display"))) << lines[0].toStdString();
}

// The lambda names each case after its Name, e.g.
// NoDisplayE2E.SaysSoInOneLineAndEndsWithStatusOne/NotSet.
INSTANTIATE_TEST_SUITE_P(Displays, NoDisplayE2E,
                         ::testing::Values(TMissingDisplay{"NotSet", nullptr},
                                           TMissingDisplay{"NoServerThere", ":4093"}),
                         [](const ::testing::TestParamInfo<TMissingDisplay>& info) { return std::string(info.param.Name); });

// On a platform of the user's choice away from the X server, the keyboard cannot be watched: the
// program goes on, and says once why keys of other applications do not show.
TEST_F(ProgramStartE2E, WhenTheKeyboardCannotBeWatchedItGoesOnAndSaysSo) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    // The offscreen platform lets the program start without any display, which leaves it no X
    // server to watch the keyboard on.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    Program.setProcessEnvironment(environment);
    Program.start(ProgramPath, {});
    ASSERT_TRUE(Program.waitForStarted());
    // The program keeps running, so the test polls the growing standard error for the message
    // instead of waiting for the program to end.
    ASSERT_TRUE(WaitUntil([&] { return StandardError().contains(QStringLiteral("are not seen")); }))
        << StandardError().toStdString();
    EXPECT_EQ(Program.state(), QProcess::Running);
    // Only lines that contain "not seen" are counted, so other messages do not matter; exactly one
    // such line shows it was said once.
    const QStringList lines = StandardError().trimmed().split('\n').filter(QStringLiteral("not seen"));
    EXPECT_EQ(lines.size(), 1) << StandardError().toStdString();
}

// Says it supports activation requests and never acts on one: every activation is refused, and the
// keyboard stays with a window of its own.
void ClaimToBeAWindowManagerThatIgnoresActivation(Display* x) {
    const Window root = DefaultRootWindow(x);
    // A 1x1 window that serves both as the announced window manager's check window and as the
    // holder of the keyboard focus.
    const Window check = XCreateSimpleWindow(x, root, 0, 0, 1, 1, 0, 0, 0);
    XMapWindow(x, check);
    // The map must reach the server before the focus is set, because X refuses focus to a window
    // that is not viewable.
    XSync(x, False);
    XSetInputFocus(x, check, RevertToParent, CurrentTime);
    // Root and check window both point at the check window, which is how a window manager
    // announces itself.
    for (Window w : {root, check})
        XChangeProperty(x, w, XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False), XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&check), 1);
    // Listing _NET_ACTIVE_WINDOW invites the program to send activation requests, and nothing on
    // this display ever answers them.
    const Atom supported[] = {XInternAtom(x, "_NET_ACTIVE_WINDOW", False),
                              XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False)};
    XChangeProperty(x, root, XInternAtom(x, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(supported), 2);
    // The properties are on the server before the program starts, so it finds the claimed window
    // manager from its first look.
    XSync(x, False);
}

TEST_F(ProgramStartE2E, TheMainWindowAppearsEvenWhenNoActivationIsEverGranted) {
    TDisplayServer server;
    if (!server.X) GTEST_SKIP() << "Xvfb is missing";
    // Set before any reading, so a window the program destroys between listing and reading ends no
    // test.
    IgnoreXErrors();
    ClaimToBeAWindowManagerThatIgnoresActivation(server.X);
    StartOn(server, Program, ProgramPath);
    // The main window must first appear at all; the full start-up then gets a Patience of its own.
    ASSERT_TRUE(WaitUntil([&] { return MainWindow(server.X).has_value(); }));
    EXPECT_TRUE(WaitUntil([&] { return StartedUp(server.X); }))
        << "main window opacity " << Opacity(server.X, MainWindow(server.X)->Id) << ", splash "
        << (SplashShowing(server.X) ? "still showing" : "gone");
}

// Fixture with a real window manager and another application holding a window. Each test gets a
// fresh server in SetUp and loses it in TearDown, after its processes.
class AnotherApplicationE2E : public ProgramStartE2E {
protected:
    void SetUp() override {
        // The server lives on the heap, so it can be made in SetUp and destroyed in TearDown only
        // after the processes that use it are killed.
        Server = std::make_unique<TDisplayServer>();
        if (!Server->X) GTEST_SKIP() << "Xvfb is missing";
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) GTEST_SKIP() << "openbox is missing";
        IgnoreXErrors();
        StartOn(*Server, WindowManager, QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        // The window manager must manage new windows before the target starts, or the target's
        // first map could be lost.
        ASSERT_TRUE(WaitForWindowManager(Server->X)) << "openbox did not come up";
        // Separate channels keep the target's standard output, which carries the typed text, apart
        // from its error messages.
        Target.setProcessChannelMode(QProcess::SeparateChannels);
        StartOn(*Server, Target, KeyTargetPath, {QStringLiteral("600")});
        ASSERT_TRUE(WaitUntil([this] {
            const auto windows = ProcessWindows(Server->X, Target.processId());
            if (windows.empty()) return false;
            // The target's first window is kept as the one to activate and to compare with the
            // active window at the end.
            TargetWindow = windows.front().Id;
            return true;
        })) << "the other application's window did not come up; it " << (Target.state() == QProcess::Running ? "runs" : "ended")
            << ": " << Target.readAllStandardError().toStdString();
    }
    void TearDown() override {
        ProgramStartE2E::TearDown();
        Server.reset();
    }

    // Each character is used directly as a keysym, which for plain ASCII letters is its own code.
    // Each key is pressed and released at once and goes to whichever window has the keyboard.
    void Type(const char* text) {
        for (const char* c = text; *c; ++c) {
            const KeyCode code = XKeysymToKeycode(Server->X, KeySym(*c));
            XTestFakeKeyEvent(Server->X, code, True, 0);
            XTestFakeKeyEvent(Server->X, code, False, 0);
        }
        // The fake key events reach the server before the caller starts waiting for them.
        XSync(Server->X, False);
    }
    // The other application's line, as far as it has told so far.
    QString Typed() {
        // The target's output is kept in FTyped, and its last line is the newest report; e.g.
        // "e\nea\n" gives "ea".
        FTyped += QString::fromLatin1(Target.readAllStandardOutput());
        return FTyped.trimmed().split('\n').last();
    }

    std::unique_ptr<TDisplayServer> Server;
    Window TargetWindow = 0;

private:
    QString FTyped;
};

// The user starts the program and turns to another application at once: the splash, its hand-over
// and the main window's fade-in all happen, and the other application keeps the keyboard throughout.
TEST_F(AnotherApplicationE2E, TurnedToDuringTheSplashItKeepsTheActivationAndEveryLetter) {
    StartOn(*Server, Program, ProgramPath);
    // The test waits for a moment when splash and main window both show, so that the activation
    // falls inside the splash.
    ASSERT_TRUE(WaitUntil([this] { return MainWindow(Server->X) && SplashShowing(Server->X); }));
    QProcess activate;
    activate.setProcessEnvironment(Server->Environment());
    // --sync makes xdotool return only once the window is active.
    activate.start(QStringLiteral("xdotool"), {"windowactivate", "--sync", QString::number(TargetWindow)});
    ASSERT_TRUE(activate.waitForFinished(Patience));
    ASSERT_EQ(activate.exitCode(), 0) << activate.readAllStandardError().toStdString();
    // A main window still at opacity 0 shows the activation came before the fade-in; without that
    // the test would not cover the case it names.
    ASSERT_EQ(Opacity(Server->X, MainWindow(Server->X)->Id), 0)
        << "the start-up was over before the other application could be activated";
    Type("early");
    // Every letter typed during the start-up reached the target.
    ASSERT_TRUE(WaitUntil([this] { return Typed() == QStringLiteral("early"); })) << Typed().toStdString();
    ASSERT_TRUE(WaitUntil([this] { return StartedUp(Server->X); }));
    Type("late");
    // Letters typed after the start-up join the same line, so the target kept the keyboard across
    // the fade-in.
    EXPECT_TRUE(WaitUntil([this] { return Typed() == QStringLiteral("earlylate"); })) << Typed().toStdString();
    // At the end the target is still the active window: the program did not take the activation.
    EXPECT_EQ(ActiveWindow(Server->X), std::optional<Window>(TargetWindow));
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // QProcess and the processEvents calls in WaitUntil need a QCoreApplication.
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: %s <program> <kes_keytarget>\n", argv[0]);
        // Exits with status 2 and runs no test when a path is missing.
        return 2;
    }
    ProgramPath = arguments.at(1);
    KeyTargetPath = arguments.at(2);
    return RUN_ALL_TESTS();
}
