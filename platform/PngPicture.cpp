#include "PngPicture.h"

#include "Resources.h"

#include <QSysInfo>

#include <png.h>

namespace {

// Frees libpng's hold on the picture however decoding ends.
class TPngReading {
public:
    TPngReading() { FImage.version = PNG_IMAGE_VERSION; }
    ~TPngReading() { png_image_free(&FImage); }
    TPngReading(const TPngReading&) = delete;
    TPngReading& operator=(const TPngReading&) = delete;
    png_image& Image() { return FImage; }

private:
    png_image FImage{};
};

// The bytes of a PNG file are a signature and then chunks: length, type, data, check sum.
constexpr qsizetype SignatureSize = 8;
constexpr qsizetype ChunkFraming = 12;

quint32 BigEndian32(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

// The plain text chunks ("tEXt": a keyword, a zero byte and the text, both Latin-1) become the
// picture's texts, as Qt's reader gives them.
void ReadTexts(const QByteArray& png, QImage& picture) {
    for (qsizetype at = SignatureSize; png.size() - at >= ChunkFraming;) {
        const quint32 length = BigEndian32(png.constData() + at);
        if (length > quint32(png.size() - at - ChunkFraming)) return;
        const QByteArray type = png.mid(at + 4, 4);
        if (type == "IEND") return;
        if (type == "tEXt") {
            const QByteArray data = png.mid(at + 8, qsizetype(length));
            const qsizetype end = data.indexOf('\0');
            if (end > 0) picture.setText(QString::fromLatin1(data.left(end)), QString::fromLatin1(data.mid(end + 1)));
        }
        at += ChunkFraming + qsizetype(length);
    }
}

} // namespace

QImage DecodePng(const QByteArray& png) {
    TPngReading reading;
    png_image& image = reading.Image();
    if (!png_image_begin_read_from_memory(&image, png.constData(), size_t(png.size()))) return {};
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // A 32-bit QImage pixel is 0xAARRGGBB in the machine's byte order; without alpha, A is 0xff.
    image.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage picture(int(image.width), int(image.height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (picture.isNull()) return {};
    if (!png_image_finish_read(&image, nullptr, picture.bits(), png_int_32(picture.bytesPerLine()), nullptr))
        return {};
    ReadTexts(png, picture);
    return picture;
}

QImage ResourcePicture(const QString& name) {
    if (!ResourceExists(name)) return {};
    return DecodePng(LoadResource(name));
}
