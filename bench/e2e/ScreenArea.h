#pragma once
// A rectangle of the screen read through shared memory, so that polling it every fraction of a
// millisecond costs the X server a copy and no socket transfer of the pixels.

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <vector>

class TScreenArea {
public:
    // Throws std::runtime_error when the rectangle leaves the screen or shared memory is refused.
    TScreenArea(Display* display, int x, int y, int width, int height);
    ~TScreenArea();
    TScreenArea(const TScreenArea&) = delete;
    TScreenArea& operator=(const TScreenArea&) = delete;

    // The area as it is now.
    std::vector<unsigned char> Capture();
    // Whether the area differs from an earlier capture.
    bool DiffersFrom(const std::vector<unsigned char>& earlier);

private:
    void Read();

    Display* FDisplay;
    int FX, FY;
    XImage* FImage = nullptr;
    XShmSegmentInfo FSegment{};
    size_t FBytes = 0;
};
