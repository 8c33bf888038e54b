// The picture readers: JPEG through libjpeg, and our own BMP reader.
#include "BmpReader.h"
#include "Exceptions.h"
#include "JpegDecoder.h"
#include "Resources.h"
#include "TestPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Largest red, green or blue difference over a's size; alpha is ignored.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// Byte offset of the first JPEG marker of that kind (0xFF, marker).
qsizetype MarkerAt(const QByteArray& jpeg, uchar marker) {
    // Gives -1 when absent; for 0xDA, the start of the first scan.
    return jpeg.indexOf(QByteArray("\xFF") + char(marker));
}

TEST(Jpeg, DecodesIntoA24BitPicture) {
    // Smooth, so that the encoder's losses stay small: red grows to the right, green downwards.
    QImage original(64, 48, QImage::Format_RGB888);
    // Red reaches 63 × 4 = 252 and green 47 × 5 = 235.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) original.setPixelColor(x, y, QColor(x * 4, y * 5, 100));
    const QImage decoded = DecodeJpeg(EncodeJpeg(original, 95));
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.format(), QImage::Format_RGB888);
    EXPECT_EQ(decoded.size(), original.size());
    // Up to 8 levels of the encoder's loss are allowed per channel.
    EXPECT_LE(LargestDifference(decoded, original), 8);
}

TEST(Jpeg, DecodesAGreyPictureAsRgb) {
    // Encoded from a one-channel picture, it still decodes to three channels.
    QImage grey = PhotoLikePicture(32, 16).convertToFormat(QImage::Format_Grayscale8);
    const QImage decoded = DecodeJpeg(EncodeJpeg(grey, 90));
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.format(), QImage::Format_RGB888);
}

const char* ScansName(JpegScans scans) { return scans == JpegScans::Baseline ? "baseline" : "progressive"; }

// "<case>_<scans>": the names of the tables below, each run on a baseline and a progressive file.
template <class Case>
std::string CaseAndScans(const testing::TestParamInfo<std::tuple<Case, JpegScans>>& info) {
    return std::string(std::get<0>(info.param).Name) + "_" + ScansName(std::get<1>(info.param));
}

struct DamageCase {
    const char* Name;
    // Makes a damaged copy of a sound file.
    QByteArray (*Damage)(const QByteArray& sound);
};

class DamagedJpeg : public testing::TestWithParam<std::tuple<DamageCase, JpegScans>> {};

TEST_P(DamagedJpeg, GivesNoPictureRatherThanAPartOfOne) {
    const auto& [damage, scans] = GetParam();
    const QByteArray sound = EncodeJpeg(PhotoLikePicture(64, 48), 90, scans);
    // The sound file decodes, so a null result below comes from the damage alone.
    ASSERT_FALSE(DecodeJpeg(sound).isNull());
    EXPECT_TRUE(DecodeJpeg(damage.Damage(sound)).isNull());
}

// Each damage is run on both a baseline and a progressive file.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedJpeg,
    testing::Combine(
        testing::Values(
            DamageCase{"empty", [](const QByteArray&) { return QByteArray(); }},
            DamageCase{"notAJpeg", [](const QByteArray&) { return QByteArray("BM this is no JPEG at all"); }},
            DamageCase{"headerOnly", [](const QByteArray& s) { return s.left(MarkerAt(s, 0xDA)); }},
            DamageCase{"truncatedHalfway", [](const QByteArray& s) { return s.left(s.size() / 2); }},
            DamageCase{"truncatedNearTheEnd", [](const QByteArray& s) { return s.left(s.size() - 8); }},
            DamageCase{"noEndMarker", [](const QByteArray& s) { return s.left(s.size() - 2); }},
            DamageCase{"markerInsideTheData",
                       [](const QByteArray& s) {
                           QByteArray d = s;
                           // Halfway between the first scan's start and the file's end, inside the
                           // coded data: with the scan at 600 in a 2000-byte file, at 1300.
                           const qsizetype middle = (MarkerAt(s, 0xDA) + s.size()) / 2;
                           d[middle] = char(0xFF);
                           d[middle + 1] = char(0xD3); // a restart marker where none belongs
                           return d;
                       }}),
        testing::Values(JpegScans::Baseline, JpegScans::Progressive)),
    CaseAndScans<DamageCase>);

struct StrayCase {
    const char* Name;
    qsizetype (*Where)(const QByteArray& sound);
};

class StrayBytes : public testing::TestWithParam<std::tuple<StrayCase, JpegScans>> {};

// libjpeg warns of bytes between its segments, yet every pixel came from the file: the picture is whole.
TEST_P(StrayBytes, BetweenSegmentsLeaveThePictureWhole) {
    const auto& [stray, scans] = GetParam();
    const QByteArray sound = EncodeJpeg(PhotoLikePicture(64, 48), 90, scans);
    QByteArray strayed = sound;
    // Eight bytes, inserted at Where's offset in the sound file.
    strayed.insert(stray.Where(sound), QByteArray("\x00\x11junk\xFF\x00", 8));
    const QImage decoded = DecodeJpeg(strayed);
    ASSERT_FALSE(decoded.isNull());
    // The decoded picture has the very pixels the sound file gives.
    EXPECT_EQ(decoded, DecodeJpeg(sound));
}

// Stray bytes go either just before the end marker, that is before the last two bytes, or just
// before the first scan's marker.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrayBytes,
    testing::Combine(testing::Values(StrayCase{"beforeTheEndMarker", [](const QByteArray& s) { return s.size() - 2; }},
                                     StrayCase{"beforeTheFirstScan",
                                               [](const QByteArray& s) { return MarkerAt(s, 0xDA); }}),
                     testing::Values(JpegScans::Baseline, JpegScans::Progressive)),
    CaseAndScans<StrayCase>);

// A 64 x 48 picture against a limit of its own size give or take one pixel: the limit admits up to and
// including its value.
struct SizeLimitCase {
    const char* Name;
    TPictureLimit Limit;
    bool Decodes;
};

class JpegSizeLimit : public testing::TestWithParam<std::tuple<SizeLimitCase, JpegScans>> {};

TEST_P(JpegSizeLimit, AdmitsPicturesUpToIt) {
    const auto& [limit, scans] = GetParam();
    // Each case sets only one of the limit's fields; the picture has 64 × 48 = 3072 pixels.
    const QImage decoded = DecodeJpeg(EncodeJpeg(PhotoLikePicture(64, 48), 90, scans), limit.Limit);
    EXPECT_EQ(decoded.size(), limit.Decodes ? QSize(64, 48) : QSize(0, 0)); // 0 x 0: no picture
}

// A pixel limit of 3072 or 3073 admits the picture and 3071 refuses it; a side limit of 64 admits
// its 64-pixel width and 63 refuses it.
INSTANTIATE_TEST_SUITE_P(
    Cases, JpegSizeLimit,
    testing::Combine(testing::Values(SizeLimitCase{"pixelsAt", {.Pixels = 64 * 48}, true},
                                     SizeLimitCase{"pixelsJustUnder", {.Pixels = 64 * 48 + 1}, true},
                                     SizeLimitCase{"pixelsJustOver", {.Pixels = 64 * 48 - 1}, false},
                                     SizeLimitCase{"sideAt", {.Side = 64}, true},
                                     SizeLimitCase{"sideJustOver", {.Side = 63}, false}),
                     testing::Values(JpegScans::Baseline, JpegScans::Progressive)),
    CaseAndScans<SizeLimitCase>);

// libjpeg's own fence: a progressive file keeps all its coefficients (here 256 x 256 pixels, 4:2:0,
// 2 bytes each: 192 KiB) until its last scan; a baseline one needs a few rows.
TEST(Jpeg, LibjpegMemoryLimitStopsAProgressiveFileThatNeedsMore) {
    const QImage picture = PhotoLikePicture(256, 256);
    // 128 KiB is below the progressive file's (65536 + 2 × 16384) coefficients × 2 bytes = 196608
    // bytes.
    const TPictureLimit limit{.JpegMemory = 128 * 1024};
    EXPECT_FALSE(DecodeJpeg(EncodeJpeg(picture, 90, JpegScans::Baseline), limit).isNull());
    EXPECT_TRUE(DecodeJpeg(EncodeJpeg(picture, 90, JpegScans::Progressive), limit).isNull());
    // The same progressive file decodes under the default limit.
    EXPECT_FALSE(DecodeJpeg(EncodeJpeg(picture, 90, JpegScans::Progressive)).isNull());
}

// Tiny files whose frame claims a size the default limit refuses; none may get as far as allocating
// it (the viewer benchmark times them).
struct BombCase {
    const char* Name;
    // The size written into the frame header; the coded data stays that of a 64 x 48 picture.
    int Width, Height;
};

class JpegBomb : public testing::TestWithParam<std::tuple<BombCase, JpegScans>> {};

TEST_P(JpegBomb, IsRefusedByTheDefaultLimit) {
    const auto& [bomb, scans] = GetParam();
    // Makes sure each case really is over the default limit.
    ASSERT_FALSE(kPictureLimit.Admits(bomb.Width, bomb.Height));
    const QByteArray jpeg = WithFrameSize(EncodeJpeg(PhotoLikePicture(64, 48), 90, scans), bomb.Width, bomb.Height);
    // The file stays tiny, so the size it claims comes from the header alone.
    EXPECT_LT(jpeg.size(), 4096);
    EXPECT_TRUE(DecodeJpeg(jpeg).isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JpegBomb,
    testing::Combine(testing::Values(BombCase{"gigapixel", 32768, 32768}, BombCase{"justOverPixels", 8192, 8193},
                                     BombCase{"justOverSide", 32769, 2}, BombCase{"largest", 65535, 65535}),
                     testing::Values(JpegScans::Baseline, JpegScans::Progressive)),
    CaseAndScans<BombCase>);

TEST(PictureLimit, AdmitsTheLargestPanelWithAWideMarginAndNoEmptyPicture) {
    // 1800 x 1200 and 8192 x 8192 are admitted, while the bomb cases show that 8192 x 8193 is not.
    EXPECT_TRUE(kPictureLimit.Admits(1800, 1200));
    EXPECT_TRUE(kPictureLimit.Admits(8192, 8192));
    // A zero or a negative side is refused.
    EXPECT_FALSE(kPictureLimit.Admits(0, 100));
    EXPECT_FALSE(kPictureLimit.Admits(100, -1));
}

TEST(Jpeg, DecodesEveryPanelPictureTheProgramCarries) {
    int panels = 0;
    for (const QFileInfo& file : QDir(QStringLiteral(":/kes")).entryInfoList(QDir::Files)) {
        const QByteArray data = LoadResource(file.fileName());
        // A JPEG begins with the start-of-image marker FF D8.
        if (!data.startsWith("\xFF\xD8")) continue; // not a JPEG
        ++panels;
        const QImage picture = DecodeJpeg(data);
        EXPECT_FALSE(picture.isNull()) << file.fileName().toStdString();
        // At least 100 pixels wide, so a stub picture would not pass.
        EXPECT_GE(picture.width(), 100) << file.fileName().toStdString();
    }
    // Fails if no JPEG was found, rather than passing having checked nothing.
    EXPECT_GT(panels, 0);
}

struct BmpCase {
    const char* Name;
    int BitCount;
    bool TopDown;
};

class BmpRoundTrip : public testing::TestWithParam<BmpCase> {};

TEST_P(BmpRoundTrip, ReadsEveryPixel) {
    // 5 pixels wide: rows need padding at 8 and 24 bits.
    const QImage original = LabelledPicture({"abcde", "fghij", "kl.ab"});
    // Whatever the depth, the reader gives 24-bit RGB.
    const QImage read = ReadBmp(EncodeBmp(original, GetParam().BitCount, GetParam().TopDown));
    EXPECT_EQ(read.format(), QImage::Format_RGB888);
    EXPECT_EQ(Labels(read), Labels(original));
}

INSTANTIATE_TEST_SUITE_P(Cases, BmpRoundTrip,
                         testing::Values(BmpCase{"bits24BottomUp", 24, false}, BmpCase{"bits24TopDown", 24, true},
                                         BmpCase{"bits32", 32, false}, BmpCase{"bits8Palette", 8, false}),
                         [](const auto& info) { return info.param.Name; });

// A one-row bitmap written by hand: bitCount bits per pixel, palette as 0xRRGGBB, then the row's bytes.
QByteArray OneRowBmp(int bitCount, int width, const QList<quint32>& palette, const QByteArray& row) {
    // A 14-byte file header, a 40-byte info header, then 4 bytes per palette entry: two colours
    // give 62, the pixel data's offset.
    const int offset = 14 + 40 + 4 * int(palette.size());
    QByteArray data(offset, '\0');
    data[0] = 'B';
    data[1] = 'M';
    // Little-endian fields: pixel offset at 10, info header size at 14, width at 18, height at 22
    // (positive, so bottom-up), one plane at 26, bits at 28, colours used at 46; the compression
    // field is left zero, meaning none.
    qToLittleEndian(quint32(offset), data.data() + 10);
    qToLittleEndian(quint32(40), data.data() + 14);
    qToLittleEndian(qint32(width), data.data() + 18);
    qToLittleEndian(qint32(1), data.data() + 22);
    qToLittleEndian(quint16(1), data.data() + 26);
    qToLittleEndian(quint16(bitCount), data.data() + 28);
    qToLittleEndian(quint32(palette.size()), data.data() + 46);
    // Each 0x00RRGGBB, stored little-endian, lies in the file as blue, green, red, 0.
    for (int i = 0; i < palette.size(); ++i) qToLittleEndian(palette[i], data.data() + 54 + 4 * i);
    QByteArray padded = row;
    // Rows are padded to a multiple of 4 bytes: 1 byte becomes 4, and 8 stays 8.
    padded.resize((row.size() + 3) / 4 * 4, '\0');
    return data + padded;
}

struct SmallBmpCase {
    const char* Name;
    QByteArray Data;
    std::vector<QRgb> Pixels;
};

class SmallBmp : public testing::TestWithParam<SmallBmpCase> {};

TEST_P(SmallBmp, ReadsPackedPixels) {
    const QImage read = ReadBmp(GetParam().Data);
    ASSERT_EQ(read.width(), int(GetParam().Pixels.size()));
    // Alpha is masked off before comparing with the expected 0xRRGGBB.
    for (int x = 0; x < read.width(); ++x) EXPECT_EQ(read.pixel(x, 0) & 0xFFFFFFu, GetParam().Pixels[x]) << x;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmallBmp,
    testing::Values(
        // 1 0 1 from the top bit down.
        SmallBmpCase{"bits1", OneRowBmp(1, 3, {0x102030, 0xA0B0C0}, QByteArray("\xA0", 1)),
                     {0xA0B0C0, 0x102030, 0xA0B0C0}},
        // 2 0 1, high nibble first.
        SmallBmpCase{"bits4", OneRowBmp(4, 3, {0x000000, 0x00FF00, 0x0000FF}, QByteArray("\x20\x10", 2)),
                     {0x0000FF, 0x000000, 0x00FF00}},
        // 5-5-5: full red, full green, full blue, black.
        SmallBmpCase{"bits16", OneRowBmp(16, 4, {}, QByteArray("\x00\x7C\xE0\x03\x1F\x00\x00\x00", 8)),
                     {0xFF0000, 0x00FF00, 0x0000FF, 0x000000}}),
    [](const auto& info) { return info.param.Name; });

struct BadBmpCase {
    const char* Name;
    QByteArray (*Damage)(const QByteArray& sound);
    const char* Reason;
};

class BadBmp : public testing::TestWithParam<BadBmpCase> {};

TEST_P(BadBmp, IsRefusedWithAReason) {
    // A sound 24-bit bottom-up file to damage; each case expects an EReadError with its reason
    // somewhere in the message.
    const QByteArray sound = EncodeBmp(TwelveColours(), 24, false);
    try {
        ReadBmp(GetParam().Damage(sound));
        FAIL() << "read without complaint";
    } catch (const EReadError& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String(GetParam().Reason))) << e.Message().toStdString();
    }
}

// A copy of s with a little-endian 32-bit value written at offset at.
QByteArray WithU32(const QByteArray& s, int at, quint32 value) {
    QByteArray d = s;
    qToLittleEndian(value, d.data() + at);
    return d;
}

// Offsets damaged below: 14 header size (12 is the shorter old header), 18 width, 22 height, 28
// bits per pixel, 30 compression.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadBmp,
    testing::Values(
        BadBmpCase{"noSignature", [](const QByteArray& s) { return QByteArray("XX") + s.mid(2); }, "signature"},
        BadBmpCase{"cutInTheHeader", [](const QByteArray& s) { return s.left(30); }, "header"},
        BadBmpCase{"cutInThePixels", [](const QByteArray& s) { return s.left(s.size() - 1); }, "ends early"},
        // Nothing of this size is there to read, and nothing of it is allocated either.
        BadBmpCase{"absurdWidth", [](const QByteArray& s) { return WithU32(s, 18, 100000); }, "out of range"},
        BadBmpCase{"absurdHeight", [](const QByteArray& s) { return WithU32(s, 22, quint32(-100000)); },
                   "out of range"},
        BadBmpCase{"zeroWidth", [](const QByteArray& s) { return WithU32(s, 18, 0); }, "out of range"},
        // 64 megapixels are admitted (and then missing); one row more is refused before looking further.
        BadBmpCase{"atThePixelLimit", [](const QByteArray& s) { return WithU32(WithU32(s, 18, 8192), 22, 8192); },
                   "ends early"},
        BadBmpCase{"overThePixelLimit",
                   [](const QByteArray& s) { return WithU32(WithU32(s, 18, 8192), 22, 8193); }, "out of range"},
        BadBmpCase{"compressed", [](const QByteArray& s) { return WithU32(s, 30, 1); }, "compression"},
        BadBmpCase{"twoBitsPerPixel",
                   [](const QByteArray& s) {
                       QByteArray d = s;
                       // Bits per pixel is a 16-bit field, so it is written as a quint16.
                       qToLittleEndian(quint16(2), d.data() + 28);
                       return d;
                   },
                   "bits per pixel"},
        BadBmpCase{"oldHeader", [](const QByteArray& s) { return WithU32(s, 14, 12); }, "header"}),
    [](const auto& info) { return info.param.Name; });

} // namespace
