/*
 * Counts the pixels whose largest difference in red, green, blue or alpha exceeds the tolerance,
 * walking over a's size.
 */
#include "PixelsApart.h"

#include <algorithm>
#include <cstdlib>

int PixelsApart(const QImage& a, const QImage& b, int tolerance) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int distance = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                           std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            // A difference equal to the tolerance does not count.
            count += distance > tolerance;
        }
    return count;
}
