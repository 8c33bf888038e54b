#include "ScreenArea.h"

#include <X11/Xutil.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>

TScreenArea::TScreenArea(Display* display, int x, int y, int width, int height)
    : FDisplay(display), FX(x), FY(y) {
    const int screen = DefaultScreen(display);
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > DisplayWidth(display, screen) ||
        y + height > DisplayHeight(display, screen))
        throw std::runtime_error("area " + std::to_string(width) + "x" + std::to_string(height) + "+" +
                                 std::to_string(x) + "+" + std::to_string(y) + " leaves the screen");
    if (!XShmQueryExtension(display)) throw std::runtime_error("the X server has no shared-memory images");
    FImage = XShmCreateImage(display, DefaultVisual(display, screen), unsigned(DefaultDepth(display, screen)),
                             ZPixmap, nullptr, &FSegment, unsigned(width), unsigned(height));
    if (!FImage) throw std::runtime_error("no shared-memory image");
    FBytes = size_t(FImage->bytes_per_line) * size_t(FImage->height);
    FSegment.shmid = shmget(IPC_PRIVATE, FBytes, IPC_CREAT | 0600);
    if (FSegment.shmid < 0) {
        XDestroyImage(FImage);
        throw std::runtime_error("no shared-memory segment");
    }
    FSegment.shmaddr = FImage->data = static_cast<char*>(shmat(FSegment.shmid, nullptr, 0));
    FSegment.readOnly = False;
    XShmAttach(display, &FSegment);
    XSync(display, False);
    // Marked for removal now: the segment goes with the last detach, however this process ends.
    shmctl(FSegment.shmid, IPC_RMID, nullptr);
}

TScreenArea::~TScreenArea() {
    XShmDetach(FDisplay, &FSegment);
    XSync(FDisplay, False);
    shmdt(FSegment.shmaddr);
    FImage->data = nullptr;
    XDestroyImage(FImage);
}

void TScreenArea::Read() { XShmGetImage(FDisplay, DefaultRootWindow(FDisplay), FImage, FX, FY, AllPlanes); }

std::vector<unsigned char> TScreenArea::Capture() {
    Read();
    const auto* data = reinterpret_cast<const unsigned char*>(FImage->data);
    return {data, data + FBytes};
}

bool TScreenArea::DiffersFrom(const std::vector<unsigned char>& earlier) {
    Read();
    return earlier.size() != FBytes || std::memcmp(earlier.data(), FImage->data, FBytes) != 0;
}
