/*
 * Builds small pictures and file images for the viewer tests. Label rows map to colours through
 * LabelColor both ways: LabelledPicture paints one pixel per letter and Labels reads them back, so
 * an output image can be compared letter by letter. WithFrameSize rewrites the size fields of a
 * JPEG's frame header, and EncodeBmp writes an uncompressed bitmap file byte by byte from a 24-bit
 * copy.
 */
#include "TestPictures.h"

#include <QtEndian>
#include <cstdio>

namespace {

const char kLabels[] = "abcdefghijkl";

// Offset of the first frame header (SOF0 baseline or SOF2 progressive) found by walking the marker
// segments, so that bytes inside tables are never mistaken for a marker.
qsizetype FrameHeaderAt(const QByteArray& jpeg) {
    qsizetype at = 2; // after the start-of-image marker
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        const uchar marker = uchar(jpeg[at + 1]);
        if (marker == 0xC0 || marker == 0xC2) return at;
        // A segment's length counts its own two length bytes but not the two-byte marker, hence
        // the extra 2; the walk ends at a byte other than 0xFF or when fewer than four bytes
        // remain.
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    qFatal("no frame header in the JPEG");
}

} // namespace

QColor LabelColor(char label) {
    if (label == '.') return QColor(192, 192, 192);
    const int k = label - 'a';
    // k runs 0 to 11 for 'a' to 'l', giving twelve distinct colours, e.g. 'b' is (25, 230, 67);
    // none equals the silver background.
    return QColor(20 * k + 5, 250 - 20 * k, (k * 67) % 256);
}

QImage LabelledPicture(const TLabelRows& rows) {
    QImage image(int(rows[0].size()), int(rows.size()), QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixelColor(x, y, LabelColor(rows[y][x]));
    return image;
}

TLabelRows Labels(const QImage& image) {
    TLabelRows rows(image.height(), std::string(image.width(), '?'));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Setting the alpha byte lets pixels of any format match the opaque rgb() of the
            // palette; a colour matching no label keeps '?'.
            const QRgb pixel = image.pixel(x, y) | 0xFF000000u;
            for (char label : std::string(".") + kLabels)
                if (LabelColor(label).rgb() == pixel) rows[y][x] = label;
        }
    return rows;
}

QImage TwelveColours() { return LabelledPicture({"abcd", "efgh", "ijkl"}); }

QImage PhotoLikePicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar* p = image.scanLine(y);
        for (int x = 0; x < width; ++x, p += 3) {
            // max(..., 1) keeps a one-pixel-wide or -tall picture from dividing by zero; red ramps
            // 0 to 255 across and green down.
            p[0] = uchar((x * 255) / std::max(width - 1, 1));
            p[1] = uchar((y * 255) / std::max(height - 1, 1));
            p[2] = uchar(((x / 16 + y / 16) % 2) * 128 + (x * y) % 64);
        }
    }
    return image;
}

QByteArray WithFrameSize(const QByteArray& jpeg, int width, int height) {
    QByteArray patched = jpeg;
    const qsizetype frame = FrameHeaderAt(jpeg);
    // Marker, length, precision, then height and width.
    qToBigEndian(quint16(height), patched.data() + frame + 5);
    qToBigEndian(quint16(width), patched.data() + frame + 7);
    return patched;
}

QByteArray EncodeBmp(const QImage& picture, int bitCount, bool topDown) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    // An 8-bit bitmap gets a palette of the picture's own colours, in order of appearance.
    QList<QRgb> palette;
    if (bitCount == 8)
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                if (!palette.contains(rgb.pixel(x, y))) palette.append(rgb.pixel(x, y));
    // Rows are padded to a multiple of four bytes: 4 pixels at 24 bits give (96 + 31) / 32 * 4 =
    // 12 bytes, at 8 bits 4.
    const int stride = (rgb.width() * bitCount + 31) / 32 * 4;
    const int paletteBytes = int(palette.size()) * 4;
    const int offset = 14 + 40 + paletteBytes;
    QByteArray data(offset + stride * rgb.height(), '\0');
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, data.data() + at); };
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, data.data() + at); };
    data[0] = 'B';
    data[1] = 'M';
    put32(2, quint32(data.size()));
    put32(10, quint32(offset));
    put32(14, 40);
    put32(18, quint32(rgb.width()));
    put32(22, quint32(topDown ? -rgb.height() : rgb.height()));
    put16(26, 1);
    put16(28, quint16(bitCount));
    put32(46, quint32(palette.size()));
    // Entries are written little-endian from 0x00RRGGBB, so the bytes land as blue, green, red,
    // zero.
    for (int i = 0; i < palette.size(); ++i) put32(54 + 4 * i, palette[i] & 0xFFFFFFu);
    for (int y = 0; y < rgb.height(); ++y) {
        uchar* row = reinterpret_cast<uchar*>(data.data()) + offset + stride * (topDown ? y : rgb.height() - 1 - y);
        const uchar* in = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x, in += 3) {
            if (bitCount == 8) {
                row[x] = uchar(palette.indexOf(qRgb(in[0], in[1], in[2])));
            } else {
                uchar* p = row + x * (bitCount / 8);
                p[0] = in[2];
                p[1] = in[1];
                p[2] = in[0];
            }
        }
    }
    return data;
}
