// The program's PNG pictures decoded by libpng are the pictures Qt's reader gives, texts included, and
// bytes that are no readable PNG picture give a null picture.
#include "PngPicture.h"
#include "Resources.h"

#include <QBuffer>
#include <QDirIterator>
#include <gtest/gtest.h>

namespace {

QByteArray Saved(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

QByteArray WithByteChanged(QByteArray bytes, qsizetype at) {
    bytes[at] = char(bytes[at] ^ 0x5a);
    return bytes;
}

// Every PNG picture the program carries, by its resource path; Qt's own resources are not the
// program's.
QStringList EmbeddedPictures() {
    QStringList names;
    for (QDirIterator it(QStringLiteral(":/"), QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        if (path.startsWith(QStringLiteral(":/qt-project.org"))) continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.peek(8) == QByteArray("\x89PNG\r\n\x1a\n", 8)) names << path;
    }
    return names;
}

} // namespace

TEST(PngPicture, EveryEmbeddedPictureDecodesAsQtsReaderDecodesIt) {
    const QStringList paths = EmbeddedPictures();
    // The icon, the window's pictures, the key caps, the splash and the cursors at least.
    ASSERT_GE(paths.size(), 20);
    for (const QString& path : paths) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
        const QByteArray png = file.readAll();
        const QImage ours = DecodePng(png);
        const QImage qts = QImage::fromData(png, "PNG");
        ASSERT_FALSE(ours.isNull()) << qPrintable(path);
        EXPECT_EQ(ours, qts.convertToFormat(ours.format())) << qPrintable(path);
        EXPECT_EQ(ours.hasAlphaChannel(), qts.hasAlphaChannel()) << qPrintable(path);
        for (const QString& key : qts.textKeys()) EXPECT_EQ(ours.text(key), qts.text(key)) << qPrintable(path);
    }
}

TEST(PngPicture, ResourcesAreFoundByName) {
    EXPECT_EQ(ResourcePicture(QStringLiteral("CLOSE")), DecodePng(LoadResource(QStringLiteral("CLOSE"))));
    EXPECT_FALSE(ResourcePicture(QStringLiteral("CLOSE")).isNull());
    EXPECT_TRUE(ResourcePicture(QStringLiteral("NO_SUCH_PICTURE")).isNull());
}

TEST(PngPicture, APictureWithoutAlphaIsOpaqueAndKeepsItsTexts) {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    picture.setPixelColor(2, 1, QColor(250, 5, 128));
    picture.setText(QStringLiteral("HotSpotX"), QStringLiteral("7"));
    picture.setText(QStringLiteral("Comment"), QStringLiteral("two words"));
    const QImage decoded = DecodePng(Saved(picture));
    EXPECT_EQ(decoded.format(), QImage::Format_RGB32);
    EXPECT_EQ(decoded, picture);
    EXPECT_EQ(decoded.text(QStringLiteral("HotSpotX")), QStringLiteral("7"));
    EXPECT_EQ(decoded.text(QStringLiteral("Comment")), QStringLiteral("two words"));
}

TEST(PngPicture, BytesThatAreNoReadablePictureGiveANullPicture) {
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(QColor(1, 2, 3, 4));
    const QByteArray png = Saved(picture);
    const qsizetype data = png.indexOf("IDAT") + 8;
    ASSERT_GT(data, 8);
    QByteArray huge = png;
    // The header's width, 0x7fffffff pixels: more than any picture may have.
    huge.replace(16, 4, QByteArray("\x7f\xff\xff\xff", 4));
    const struct {
        const char* Name;
        QByteArray Bytes;
    } cases[] = {
        {"nothing", {}},
        {"text", QByteArrayLiteral("not a picture at all")},
        {"the signature alone", png.left(8)},
        {"cut in the header", png.left(20)},
        {"cut in the pixels", png.left(data + 4)},
        {"pixels damaged", WithByteChanged(png, data + 2)},
        {"header damaged", WithByteChanged(png, 18)},
        {"an impossible size", huge},
    };
    for (const auto& c : cases) EXPECT_TRUE(DecodePng(c.Bytes).isNull()) << c.Name;
}
