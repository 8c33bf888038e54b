// A bitmap file image from the fuzzer.
// Checked: only EReadError escapes; a picture that is read is 24-bit, within the limit, and as wide
// and as high as the file's header says (a negative height is a top-down bitmap).
#include "BmpReader.h"
#include "Exceptions.h"
#include "PictureChecks.h"

#include <QtEndian>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QImage picture;
    try {
        picture = ReadBmp(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const EReadError&) {
        return 0;
    }
    CheckPicture(picture);
    FUZZ_CHECK(size >= 26);
    FUZZ_CHECK(picture.width() == qFromLittleEndian<qint32>(data + 18));
    FUZZ_CHECK(picture.height() == std::llabs(qFromLittleEndian<qint32>(data + 22)));
    return 0;
}
