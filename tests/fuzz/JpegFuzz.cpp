// A JPEG file from the fuzzer.
// Checked: a picture that decodes is 24-bit and within the limit, and a limit one pixel smaller than
// the picture refuses it (the limit holds whatever the file's header claims).
#include "JpegDecoder.h"
#include "PictureChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray jpeg(reinterpret_cast<const char*>(data), qsizetype(size));
    const QImage picture = DecodeJpeg(jpeg);
    if (picture.isNull()) return 0;
    CheckPicture(picture);
    const TPictureLimit tighter{.Pixels = qint64(picture.width()) * picture.height() - 1};
    FUZZ_CHECK(DecodeJpeg(jpeg, tighter).isNull());
    return 0;
}
