// A background panel whose picture is decoded when it is first needed.
#include "GradientBackground.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A 4×4 opaque red image, small enough that its exact place in the background can be checked pixel
// by pixel.
QImage RedSquare() {
    QImage square(4, 4, QImage::Format_ARGB32);
    square.fill(Qt::red);
    return square;
}

TEST(GradientBackground, DecodesItsPictureOnceWhenFirstPaintedAndCentresIt) {
    TGradientBackground background;
    background.resize(40, 20);
    background.SetColors(Qt::white, Qt::white);
    int decoded = 0;
    // The decoder counts its calls. The check right after SetPicture proves that setting a decoder
    // runs nothing.
    background.SetPicture([&decoded] {
        ++decoded;
        return RedSquare();
    });
    EXPECT_EQ(decoded, 0);

    const QImage first = background.grab().toImage();
    EXPECT_EQ(decoded, 1);
    // Centred on 40×20, the square spans x 18..21 and y 8..11, from (40−4)/2 = 18 and (20−4)/2 =
    // 8. One pixel past each corner is still the white gradient.
    EXPECT_EQ(first.pixelColor(18, 8), QColor(Qt::red));
    EXPECT_EQ(first.pixelColor(21, 11), QColor(Qt::red));
    EXPECT_EQ(first.pixelColor(17, 8), QColor(Qt::white));
    EXPECT_EQ(first.pixelColor(22, 11), QColor(Qt::white));

    background.resize(60, 20); // composed anew, from the picture already decoded
    // (60−4)/2 = 28 is the new left edge, and the count staying at 1 shows the decoded picture was
    // reused.
    EXPECT_EQ(background.grab().toImage().pixelColor(28, 8), QColor(Qt::red));
    EXPECT_EQ(background.Picture().size(), QSize(4, 4));
    EXPECT_EQ(decoded, 1);
}

TEST(GradientBackground, APictureGivenDirectlyReplacesOneNotYetDecoded) {
    TGradientBackground background;
    int decoded = 0;
    background.SetPicture([&decoded] {
        ++decoded;
        return QImage(8, 8, QImage::Format_ARGB32);
    });
    // A ready image drops the pending decoder without calling it, so the 8×8 image never appears.
    background.SetPicture(RedSquare());
    EXPECT_EQ(background.Picture().size(), QSize(4, 4));
    EXPECT_EQ(decoded, 0);
}

} // namespace
