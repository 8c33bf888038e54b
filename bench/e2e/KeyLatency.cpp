// Types keys with XTest into whatever window has the focus, as another application's user would.
//   kes_keylatency measure X,Y,W,H COUNT SETTLE_MS KEYS
//       For each key: waits until the screen area has been still for SETTLE_MS, presses the key,
//       polls the area every 0.2 ms until a pixel changes, releases the key. Prints each latency in
//       milliseconds on its own line ("timeout" after 2 s without a change).
//   kes_keylatency flood COUNT GAP_US KEYS
//       Presses and releases COUNT keys, GAP_US microseconds apart, and waits until the server has
//       taken them all.
// KEYS is a comma-separated list of key names ("a,b,F1"), used in turn.
#include "ScreenArea.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto PollPeriod = 200us;
constexpr auto Timeout = 2s;
constexpr auto LongestSettle = 5s;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<KeyCode> KeyCodes(Display* display, const std::string& names) {
    std::vector<KeyCode> codes;
    std::istringstream list(names);
    for (std::string name; std::getline(list, name, ',');) {
        const KeySym sym = XStringToKeysym(name.c_str());
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
        if (!code) throw std::runtime_error("no key code for \"" + name + "\"");
        codes.push_back(code);
    }
    if (codes.empty()) throw std::runtime_error("no keys given");
    return codes;
}

void Key(Display* display, KeyCode code, bool down) {
    XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
    XFlush(display);
}

// The area as it is once nothing has changed in it for settle (or after LongestSettle).
std::vector<unsigned char> Settled(TScreenArea& area, std::chrono::milliseconds settle) {
    std::vector<unsigned char> still = area.Capture();
    const auto start = Clock::now();
    auto since = start;
    while (Clock::now() - since < settle && Clock::now() - start < LongestSettle) {
        std::this_thread::sleep_for(1ms);
        if (area.DiffersFrom(still)) {
            still = area.Capture();
            since = Clock::now();
        }
    }
    return still;
}

void Measure(Display* display, const char* rect, int count, int settleMs, const std::vector<KeyCode>& keys) {
    int x = 0, y = 0, w = 0, h = 0;
    if (std::sscanf(rect, "%d,%d,%d,%d", &x, &y, &w, &h) != 4) throw std::runtime_error("area is X,Y,W,H");
    TScreenArea area(display, x, y, w, h);
    for (int i = 0; i < count; ++i) {
        const KeyCode code = keys[size_t(i) % keys.size()];
        const std::vector<unsigned char> before = Settled(area, std::chrono::milliseconds(settleMs));
        Key(display, code, true);
        const auto pressed = Clock::now();
        bool changed = false;
        for (int polls = 1; !changed && Clock::now() - pressed < Timeout; ++polls) {
            changed = area.DiffersFrom(before);
            if (!changed) std::this_thread::sleep_until(pressed + polls * PollPeriod);
        }
        if (changed)
            std::printf("%.3f\n", MsSince(pressed));
        else
            std::printf("timeout\n");
        std::fflush(stdout);
        Key(display, code, false);
    }
}

void Flood(Display* display, int count, int gapUs, const std::vector<KeyCode>& keys) {
    for (int i = 0; i < count; ++i) {
        const KeyCode code = keys[size_t(i) % keys.size()];
        Key(display, code, true);
        Key(display, code, false);
        if (gapUs > 0) std::this_thread::sleep_for(std::chrono::microseconds(gapUs));
    }
    XSync(display, False);
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool measure = mode == "measure" && argc == 6;
    const bool flood = mode == "flood" && argc == 5;
    if (!measure && !flood) {
        std::fprintf(stderr, "usage: %s measure X,Y,W,H COUNT SETTLE_MS KEYS | flood COUNT GAP_US KEYS\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "the X server has no XTEST\n");
        return 1;
    }
    try {
        if (measure)
            Measure(display, argv[2], std::atoi(argv[3]), std::atoi(argv[4]), KeyCodes(display, argv[5]));
        else
            Flood(display, std::atoi(argv[2]), std::atoi(argv[3]), KeyCodes(display, argv[4]));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        XCloseDisplay(display);
        return 1;
    }
    XCloseDisplay(display);
    return 0;
}
