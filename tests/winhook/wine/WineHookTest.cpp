// The Windows hook library under Wine, end to end: KeyRecorder.exe sets the hook with a window of
// its own, keys are typed with XTest into TypingWindow.exe, a window of another Wine program, and
// each key message the hook posts is compared with the key at that place on a US keyboard. Run by
// run.sh beside this file, which gives it a virtual display, a Wine prefix and, as its argument,
// the folder of the cross-built programs.
#include "KeyboardLayout.h"
#include "VirtualKeys.h"
#include "WineProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <vector>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

QString ProgramFolder;
constexpr int Patience = 30000; // ms a Wine program may take to start or to answer, at most

const QString TargetTitle = QStringLiteral("Typing window");

// One key message the hook posted, as the recorder wrote it.
struct TPosted {
    unsigned VK = 0;
    unsigned ScanCode = 0;
    bool Extended = false;
    bool WasDown = false;

    friend bool operator==(const TPosted&, const TPosted&) = default;
    friend std::ostream& operator<<(std::ostream& out, const TPosted& p) {
        return out << std::hex << "{vk " << p.VK << ", scan " << p.ScanCode
                   << (p.Extended ? ", extended" : "") << (p.WasDown ? ", was down" : "") << "}" << std::dec;
    }
};

std::optional<TPosted> PostedOf(const QString& line) {
    const QStringList f = line.split(' ');
    if (f.size() != 5 || f[0] != QLatin1String("key")) return std::nullopt;
    return TPosted{f[1].toUInt(nullptr, 16), f[2].toUInt(nullptr, 16), f[3] == "1", f[4] == "1"};
}

TPosted Pressed(const TPhysicalKey& key) {
    return {key.VK, key.ScanCode, key.Extended, false};
}

// What one tap of a key did: the key messages the hook posted for it, and the virtual key that the
// system, with the layout in force, gave the typing window.
struct TTap {
    std::vector<TPosted> Posted;
    unsigned SystemVK = 0;
};

auto StartsWith(const char* prefix) {
    return [prefix](const QString& line) { return line.startsWith(QLatin1String(prefix)); };
}
auto Is(const char* text) {
    return [text](const QString& line) { return line == QLatin1String(text); };
}

class WineHook : public ::testing::Test {
protected:
    // The layout is the X server's; Wine reads it when its programs start, so it is set first.
    void StartWith(const char* layout) {
        if (ProgramFolder.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("wine")).isEmpty() ||
            qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs Wine, an X display and the cross-built programs: run run.sh";
        FInjector = XOpenDisplay(nullptr);
        ASSERT_NE(FInjector, nullptr);
        ASSERT_EQ(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layout}), 0);
        ASSERT_TRUE(Target.Start({Program("TypingWindow.exe"), TargetTitle}));
        ASSERT_NO_FATAL_FAILURE(FocusTarget());
        ASSERT_TRUE(Recorder.Start({Program("KeyRecorder.exe"), Program("winhook.dll")}));
        ASSERT_EQ(Recorder.WaitForLine(0, Is("set 1")), 0) << "SetHook failed";
        FRecorderRead = 1;
    }

    void TearDown() override {
        Recorder.Stop();
        Target.Kill();
        if (FInjector) XCloseDisplay(FInjector);
    }

    static QString Program(const char* name) { return QDir(ProgramFolder).filePath(QLatin1String(name)); }

    void FocusTarget() {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {"search", "--sync", "--onlyvisible", "--name", "^" + TargetTitle + "$"});
        ASSERT_TRUE(search.waitForFinished(Patience));
        const QString id = QString::fromLatin1(search.readAllStandardOutput()).split('\n').value(0);
        ASSERT_FALSE(id.isEmpty());
        // Through the window manager when there is one, else straight to the window.
        QProcess activate;
        activate.setProcessChannelMode(QProcess::MergedChannels);
        activate.start(QStringLiteral("xdotool"), {"windowactivate", "--sync", id});
        if (!activate.waitForFinished(Patience) || activate.exitCode() != 0) {
            ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {"windowfocus", "--sync", id}), 0);
        }
        ASSERT_GE(Target.WaitForLine(0, Is("focus")), 0);
    }

    void Press(quint8 code) { XTestFakeKeyEvent(FInjector, code, True, 0), XSync(FInjector, False); }
    void Release(quint8 code) { XTestFakeKeyEvent(FInjector, code, False, 0), XSync(FInjector, False); }

    TTap Tap(quint8 code) {
        const int targetRead = int(Target.Lines.size());
        Press(code);
        Release(code);
        return Collect(targetRead);
    }

    // The hook runs before a key reaches its window, so once the typing window has the release,
    // the hook has posted all it will for the key.
    TTap Collect(int targetRead) {
        TTap tap;
        const int up = Target.WaitForLine(targetRead, StartsWith("up "));
        if (up < 0) {
            ADD_FAILURE() << "the key never reached the typing window";
            return tap;
        }
        if (const int down = Target.WaitForLine(targetRead, StartsWith("down ")); down >= 0 && down < up)
            tap.SystemVK = Target.Lines[down].mid(5).toUInt(nullptr, 16);
        tap.Posted = PostedUntilMark();
        return tap;
    }

    // The key messages the recorder has written since the last call. Its mark queues behind every
    // message the hook posted before it.
    std::vector<TPosted> PostedUntilMark() {
        Recorder.Send("mark");
        const int mark = Recorder.WaitForLine(FRecorderRead, Is("mark"));
        EXPECT_GE(mark, 0) << "the recorder did not answer";
        std::vector<TPosted> posted;
        for (int i = FRecorderRead; i < mark; ++i)
            if (std::optional<TPosted> p = PostedOf(Recorder.Lines[i])) posted.push_back(*p);
        FRecorderRead = mark + 1;
        return posted;
    }

    // Sends a command to the recorder and returns its answer.
    QString Ask(const char* command) {
        Recorder.Send(command);
        const int answer = Recorder.WaitForLine(FRecorderRead, StartsWith(command));
        if (answer < 0) return {};
        FRecorderRead = answer + 1;
        return Recorder.Lines[answer];
    }

    bool NumLockOn() {
        XkbStateRec state;
        const unsigned mask = XkbKeysymToModifiers(FInjector, XK_Num_Lock);
        return XkbGetState(FInjector, XkbUseCoreKbd, &state) == Success && (state.locked_mods & mask);
    }

    TWineProgram Target{Patience};
    TWineProgram Recorder{Patience};
    Display* FInjector = nullptr;

private:
    int FRecorderRead = 0;
};

class WineHookLayouts : public WineHook, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { StartWith(GetParam()); }
};

// Where Wine 8 cannot tell a key's place. Under German it gives the keys of ß, ü, ö, ä and AltGr
// scan codes that no key has (0x60 and up), so the hook can pass on only the virtual key that the
// system made of them; and its dead keys (´ and ^) reach neither a hook nor a window while Wine
// composes, and would take the next key with them.
struct TWineGap {
    const char* Layout;
    quint8 XKeyCode;
    bool Dead;
};

// clang-format off
const TWineGap wineGaps[] = {
    {"de",  20, false}, {"de",  34, false}, {"de",  47, false}, {"de",  48, false}, {"de", 108, false},
    {"de",  21, true},  {"de",  49, true},
};
// clang-format on

const TWineGap* WineGap(const char* layout, int xKeyCode) {
    for (const TWineGap& gap : wineGaps)
        if (QLatin1String(gap.Layout) == QLatin1String(layout) && gap.XKeyCode == xKeyCode) return &gap;
    return nullptr;
}

} // namespace

TEST_P(WineHookLayouts, PostsEveryKeyAsTheKeyAtItsPlace) {
    int checked = 0;
    for (int code = 8; code < 256; ++code) {
        std::optional<TPhysicalKey> key = PhysicalKeyOfXKeyCode(quint8(code), NumLockOn());
        if (!key) continue;
        if (const TWineGap* gap = WineGap(GetParam(), code)) {
            if (gap->Dead) continue;
            const TTap tap = Tap(quint8(code));
            ASSERT_EQ(tap.Posted.size(), 1u) << "X key code " << code;
            EXPECT_EQ(tap.Posted[0].VK, tap.SystemVK) << "X key code " << code;
            continue;
        }
        // The locks are tapped twice, so that they end as they began.
        const bool lock = key->VK == VK_CAPITAL || key->VK == VK_NUMLOCK || key->VK == VK_SCROLL;
        for (int tap = 0; tap < (lock ? 2 : 1); ++tap)
            EXPECT_EQ(Tap(quint8(code)).Posted, std::vector<TPosted>{Pressed(*key)}) << "X key code " << code;
        ++checked;
    }
    std::printf("[          ] %d of 105 keys posted as the key at their place under \"%s\"\n", checked,
                GetParam());
}

TEST_P(WineHookLayouts, ReadsTheKeypadWithNumLockOn) {
    constexpr quint8 numLockKey = 77;
    ASSERT_FALSE(NumLockOn());
    Tap(numLockKey);
    ASSERT_TRUE(NumLockOn());
    for (int code = 8; code < 256; ++code) {
        std::optional<TPhysicalKey> on = PhysicalKeyOfXKeyCode(quint8(code), true);
        if (!on || on == PhysicalKeyOfXKeyCode(quint8(code), false)) continue;
        EXPECT_EQ(Tap(quint8(code)).Posted, std::vector<TPosted>{Pressed(*on)}) << "X key code " << code;
    }
    Tap(numLockKey);
}

namespace {

// Keys whose character or meaning the layout moves, and the modifiers of both sides: what the
// system makes of the key under the layout, and what the hook posts for it.
struct TPlaceCase {
    const char* Layout;
    quint8 XKeyCode;
    unsigned SystemVK;
    TPosted Posted;
};

// clang-format off
const TPlaceCase placeCases[] = {
    // layout X   system VK    posted: VK   scan  extended
    {"us",  29, 'Y',         {'Y',        0x15, false}},
    {"us",  52, 'Z',         {'Z',        0x2C, false}},
    {"us",  94, VK_OEM_102,  {VK_OEM_102, 0x56, false}},
    {"us",  50, VK_SHIFT,    {VK_SHIFT,   0x2A, false}},
    {"us",  62, VK_SHIFT,    {VK_SHIFT,   0x36, false}},
    {"us",  37, VK_CONTROL,  {VK_CONTROL, 0x1D, false}},
    {"us", 105, VK_CONTROL,  {VK_CONTROL, 0x1D, true}},
    {"us",  64, VK_MENU,     {VK_MENU,    0x38, false}},
    {"us", 108, VK_MENU,     {VK_MENU,    0x38, true}},
    {"us", 133, VK_LWIN,     {VK_LWIN,    0x5B, true}},
    {"us", 134, VK_RWIN,     {VK_RWIN,    0x5C, true}},
    {"de",  29, 'Z',         {'Y',        0x15, false}},
    {"de",  52, 'Y',         {'Z',        0x2C, false}},
    {"de",  94, VK_OEM_102,  {VK_OEM_102, 0x56, false}},
    {"de",  62, VK_SHIFT,    {VK_SHIFT,   0x36, false}},
    {"de", 105, VK_CONTROL,  {VK_CONTROL, 0x1D, true}},
    {"de", 133, VK_LWIN,     {VK_LWIN,    0x5B, true}},
};
// clang-format on

} // namespace

TEST_P(WineHookLayouts, TakesKeysByTheirPlaceNotByTheLayout) {
    for (const TPlaceCase& c : placeCases) {
        if (QLatin1String(c.Layout) != QLatin1String(GetParam())) continue;
        const TTap tap = Tap(c.XKeyCode);
        EXPECT_EQ(tap.SystemVK, c.SystemVK)
            << "X key code " << int(c.XKeyCode) << ": the layout is not in force";
        EXPECT_EQ(tap.Posted, std::vector<TPosted>{c.Posted}) << "X key code " << int(c.XKeyCode);
    }
}

INSTANTIATE_TEST_SUITE_P(UsAndGerman, WineHookLayouts, ::testing::Values("us", "de"));

class WineHookUs : public WineHook {
protected:
    void SetUp() override { StartWith("us"); }
};

TEST_F(WineHookUs, RepeatsAHeldKeyWithTheWasDownBit) {
    constexpr quint8 a = 38;
    // The server repeats a held key at its own rate; a short one keeps the test quick.
    ASSERT_TRUE(XkbSetAutoRepeatRate(FInjector, XkbUseCoreKbd, 100, 20));
    const int targetRead = int(Target.Lines.size());
    Press(a);
    int downs = 0;
    ASSERT_GE(Target.WaitForLine(targetRead,
                                 [&](const QString& line) { return line == "down 41" && ++downs == 4; }),
              0);
    Release(a);
    XkbSetAutoRepeatRate(FInjector, XkbUseCoreKbd, 660, 40);
    const std::vector<TPosted> posted = Collect(targetRead).Posted;
    ASSERT_GE(posted.size(), 4u);
    for (size_t i = 0; i < posted.size(); ++i)
        EXPECT_EQ(posted[i], (TPosted{'A', 0x1E, false, i > 0})) << i;
}

TEST_F(WineHookUs, FreeHookStopsTheKeysAndSetHookBringsThemBack) {
    constexpr quint8 a = 38, z = 52;
    ASSERT_EQ(Ask("free"), "free 1");
    const TTap whileFree = Tap(a);
    EXPECT_EQ(whileFree.SystemVK, unsigned('A')); // the key was typed, and the hook did not see it
    EXPECT_TRUE(whileFree.Posted.empty());
    EXPECT_EQ(Ask("free"), "free 0");
    ASSERT_EQ(Ask("set"), "set 1");
    ASSERT_EQ(Ask("set"), "set 1"); // setting it again replaces it: keys still come once
    EXPECT_EQ(Tap(z).Posted, std::vector<TPosted>{Pressed(*PhysicalKeyOfXKeyCode(z, false))});
}

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) ProgramFolder = QString::fromLocal8Bit(argv[1]);
    return RUN_ALL_TESTS();
}
