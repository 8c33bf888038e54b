#pragma once
// The largest picture the viewer accepts from a file or stream. A header that claims more is refused
// before anything is allocated: a few bytes must not be able to ask for gigabytes. The largest panel
// photograph is 1800 x 1200 (2.2 megapixels); the limits leave a wide margin above it.

#include <QtGlobal>

struct TPictureLimit {
    // Either side; also keeps every row's byte count within an int.
    int Side = 32768;
    // Width x height: 64 megapixels, 192 MiB as 24-bit pixels.
    qint64 Pixels = 64LL * 1024 * 1024;
    // libjpeg's own working memory. A progressive picture keeps all its DCT coefficients (2 bytes each,
    // up to 3 components) until the last scan: 6 bytes a pixel at most, plus tables and row buffers.
    long JpegMemory = long(6 * Pixels + 16 * 1024 * 1024);

    bool Admits(qint64 width, qint64 height) const {
        return width > 0 && height > 0 && width <= Side && height <= Side && width * height <= Pixels;
    }
};

inline constexpr TPictureLimit kPictureLimit{};
