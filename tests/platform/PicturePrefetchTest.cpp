// Pictures decoded ahead are the ones decoding in place would give, each handed out once.
#include "PicturePrefetch.h"
#include "Resources.h"

#include <gtest/gtest.h>

namespace {

QImage DecodedInPlace(const QString& name) { return QImage::fromData(LoadResource(name), "PNG"); }

} // namespace

TEST(PicturePrefetch, HandsOutEachPictureOnceAsDecodingItInPlaceWould) {
    const TPicturePrefetch prefetch({QStringLiteral("CLOSE"), QStringLiteral("SPLASH")});
    // Asked out of the order of decoding: the second waits for the first.
    const std::optional<QImage> splash = TPicturePrefetch::Take(QStringLiteral("SPLASH"));
    ASSERT_TRUE(splash.has_value());
    EXPECT_FALSE(splash->isNull());
    EXPECT_EQ(*splash, DecodedInPlace(QStringLiteral("SPLASH")));
    const std::optional<QImage> close = TPicturePrefetch::Take(QStringLiteral("CLOSE"));
    ASSERT_TRUE(close.has_value());
    EXPECT_EQ(*close, DecodedInPlace(QStringLiteral("CLOSE")));
    // Taken: whoever asks again decodes it in place.
    EXPECT_FALSE(TPicturePrefetch::Take(QStringLiteral("CLOSE")).has_value());
}

TEST(PicturePrefetch, PicturesNotAskedForAreNotThere) {
    EXPECT_FALSE(TPicturePrefetch::Take(QStringLiteral("CLOSE")).has_value());
    const TPicturePrefetch prefetch({QStringLiteral("CLOSE")});
    EXPECT_FALSE(TPicturePrefetch::Take(QStringLiteral("FORM_SIZE")).has_value());
}

TEST(PicturePrefetch, AMissingResourceIsANullPictureNotAnError) {
    const TPicturePrefetch prefetch({QStringLiteral("NO_SUCH_PICTURE"), QStringLiteral("")});
    for (const char* name : {"NO_SUCH_PICTURE", ""}) {
        const std::optional<QImage> picture = TPicturePrefetch::Take(QLatin1String(name));
        ASSERT_TRUE(picture.has_value()) << name;
        EXPECT_TRUE(picture->isNull()) << name;
    }
}

// Pictures never taken are not waited for by anyone but the prefetch's end.
TEST(PicturePrefetch, EndsWithPicturesNeverTaken) {
    { const TPicturePrefetch prefetch({QStringLiteral("SPLASH"), QStringLiteral("CLOSE")}); }
    EXPECT_FALSE(TPicturePrefetch::Take(QStringLiteral("SPLASH")).has_value());
}
