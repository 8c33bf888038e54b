#pragma once
// Comparing pictures that two renderers drew from one design: their antialiased edges may differ by
// a little, a misplaced or missing shape by a lot.

#include <QImage>

// How many pixels of two pictures of one size differ by more than tolerance (0..255) in red, green,
// blue or alpha.
int PixelsApart(const QImage& a, const QImage& b, int tolerance);
