// Starts a program and reports how long it took from exec to its first window being mapped.
//   kes_startmap PROGRAM [ARGS...]
// Prints "<milliseconds> <pid>"; the program is left running for the caller to end. Any window
// mapped on the display counts, so nothing else should be starting at the same time.
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    // A window manager maps its frame as a child of the root: the first map is seen here either way.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // The caller reads this tool's one line: the program's own output goes elsewhere.
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    constexpr auto Limit = std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() - started < Limit) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify) continue;
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            std::printf("%.1f %d\n", ms, int(child));
            XCloseDisplay(display);
            return 0;
        }
        pollfd wait = {ConnectionNumber(display), POLLIN, 0};
        poll(&wait, 1, 100);
    }
    std::fprintf(stderr, "no window mapped within %lld s\n", static_cast<long long>(Limit.count()));
    std::printf("timeout %d\n", int(child));
    XCloseDisplay(display);
    return 1;
}
