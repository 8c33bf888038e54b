// The desktop takes the icon at every size from the SVG drawing and the fixed sizes from the PNG
// pictures; both come from one piece of artwork and must not drift apart when only one is redrawn.

#include "Resources.h"
#include "support/PixelsApart.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

TEST(ScalableIcon, DrawsTheLargestIconPicture) {
    QSvgRenderer drawing(QStringLiteral(KES_SCALABLE_ICON_FILE));
    ASSERT_TRUE(drawing.isValid());
    const QImage picture =
        QImage::fromData(LoadResource("ICON_256"), "PNG").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(256, 256));

    QImage rendered(picture.size(), QImage::Format_ARGB32);
    rendered.fill(Qt::transparent);
    QPainter painter(&rendered);
    drawing.render(&painter);
    painter.end();

    // A moved, missing or uncut shape differs on far more pixels than the renderers' edges do.
    const int different = PixelsApart(picture, rendered, 64);
    EXPECT_LE(different, 160) << "of " << 256 * 256 << " pixels";
}

} // namespace
