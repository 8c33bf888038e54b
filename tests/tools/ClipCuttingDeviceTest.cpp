// Painting through the clip-cutting device must look like painting with the clip itself: each case
// paints with some clip on a raster image directly and through the device, and the two must agree but
// for the odd pixel on a cut edge.

#include "ClipCuttingDevice.h"
#include "support/PixelsApart.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Both paths paint on canvases of this size, and the test allows half its width, 48 pixels, to
// differ.
constexpr QSize CanvasSize{96, 96};

struct ClipCase {
    const char* name;
    std::function<void(QPainter&)> paint;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

QImage Canvas() {
    // Premultiplied and fully transparent, so any pixel a case leaves alone keeps alpha 0 and is
    // not counted by Painted.
    QImage canvas(CanvasSize, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

QImage PaintedDirectly(const ClipCase& c) {
    QImage canvas = Canvas();
    QPainter painter(&canvas);
    c.paint(painter);
    return canvas;
}

// The device takes the real canvas's painter; the case's painter paints on the device instead of
// on the image.
QImage PaintedThroughTheDevice(const ClipCase& c) {
    QImage canvas = Canvas();
    QPainter target(&canvas);
    ClipCuttingDevice device(target, CanvasSize);
    QPainter painter(&device);
    c.paint(painter);
    // Ended here rather than by its destructor, which would run only after the canvas has been
    // handed back.
    painter.end();
    return canvas;
}

int Painted(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

QPainterPath Circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

const ClipCase Cases[] = {
    ClipCase{"FilledAndOutlinedCircleInARectangle",
             [](QPainter& p) {
                 // The circle reaches beyond the rectangle on every side, so both its fill and its
                 // 6-pixel outline are cut.
                 p.setClipRect(QRectF(10, 10, 40, 70));
                 p.setPen(QPen(Qt::red, 6));
                 p.setBrush(Qt::blue);
                 p.drawEllipse(QPointF(48, 48), 36, 36);
             }},
    ClipCase{"ThickLinesInACircle",
             [](QPainter& p) {
                 p.setClipPath(Circle({48, 48}, 30));
                 p.setPen(QPen(Qt::darkGreen, 9, Qt::SolidLine, Qt::FlatCap));
                 // Both lines cross the whole canvas, so the circle cuts each at both ends.
                 p.drawLine(QPointF(0, 20), QPointF(96, 70));
                 p.drawLine(QPointF(48, 0), QPointF(48, 96));
             }},
    ClipCase{"RectangleInTwoIntersectedClips",
             [](QPainter& p) {
                 p.setClipRect(QRectF(0, 0, 60, 96));
                 // Once intersected, the clip is the part of the circle to the left of x = 60.
                 p.setClipPath(Circle({48, 48}, 40), Qt::IntersectClip);
                 p.fillRect(QRectF(0, 0, 96, 96), QColor(200, 120, 0));
             }},
    ClipCase{"GradientUnderATransform",
             [](QPainter& p) {
                 p.translate(20, 10);
                 p.scale(2, 2);
                 // The clip is set under the transform: centre (20, 20), radius 15 falls on the
                 // canvas at (60, 50), radius 30.
                 p.setClipPath(Circle({20, 20}, 15));
                 QLinearGradient shade(QPointF(0, 0), QPointF(40, 40));
                 shade.setColorAt(0, Qt::yellow);
                 shade.setColorAt(1, Qt::darkBlue);
                 p.setPen(Qt::NoPen);
                 p.setBrush(shade);
                 p.drawRect(QRectF(0, 0, 40, 30));
             }},
    ClipCase{"NothingClippedAfterRestore",
             [](QPainter& p) {
                 p.save();
                 p.setClipRect(QRectF(0, 0, 20, 20));
                 p.fillRect(QRectF(0, 0, 96, 96), Qt::red);
                 // Restore drops the clip, so only a red 20 x 20 corner stays and the rounded
                 // rectangle is drawn unclipped.
                 p.restore();
                 p.setPen(QPen(Qt::black, 4));
                 p.setBrush(Qt::green);
                 p.drawRoundedRect(QRectF(30, 30, 60, 50), 8, 8);
             }},
    ClipCase{"OuterClipBackAfterInnerRestore",
             [](QPainter& p) {
                 p.setClipRect(QRectF(0, 0, 50, 96));
                 p.save();
                 p.setClipRect(QRectF(0, 0, 96, 20), Qt::IntersectClip);
                 p.fillRect(QRectF(0, 0, 96, 96), Qt::red);
                 // Restore brings back the outer 50-wide clip, not an unclipped painter, so the
                 // blue band is cut at x = 50.
                 p.restore();
                 p.fillRect(QRectF(0, 40, 96, 40), Qt::blue);
             }},
    ClipCase{"TextCutInHalf",
             [](QPainter& p) {
                 p.setClipRect(QRectF(0, 0, 96, 50));
                 QFont font("DejaVu Sans");
                 font.setBold(true);
                 font.setPixelSize(60);
                 p.setFont(font);
                 p.setPen(Qt::black);
                 p.drawText(QRectF(0, 0, 96, 96), Qt::AlignCenter, "K");
             }},
};

class ClipCutting : public testing::TestWithParam<ClipCase> {};

TEST_P(ClipCutting, LooksLikeTheClippedPainting) {
    const QImage expected = PaintedDirectly(GetParam());
    const QImage cut = PaintedThroughTheDevice(GetParam());
    // A case that paints almost nothing would agree with any result.
    ASSERT_GT(Painted(expected), 200) << "the case paints too little to tell anything";
    // A cut edge may fall on the other side of a pixel's centre; a whole shape may not.
    EXPECT_LE(PixelsApart(expected, cut, 64), CanvasSize.width() / 2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ClipCutting, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
