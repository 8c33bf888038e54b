// A picture stream from the fuzzer loaded into a viewer that shows a picture already; the first byte
// says whether the stream holds a JPEG or a bitmap.
// Checked: the load reports success; a JPEG load raises nothing and a bitmap load only EReadError;
// the viewer then shows either the previous picture or the one the reader gives for these bytes,
// its working picture is a copy of it, it is 24-bit and within the limit, and the load is over.
#include "AL_ZoomImg.h"
#include "BmpReader.h"
#include "Exceptions.h"
#include "JpegDecoder.h"
#include "PictureChecks.h"
#include "TestPictures.h"

#include <QApplication>
#include <QBuffer>

namespace {

// Made once and kept to the end of the process, as the program keeps its viewer.
struct TViewerHost {
    int Argc = 1;
    char Name[22] = "load_from_stream_fuzz";
    char* Argv[2] = {Name, nullptr};
    bool OffScreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application{Argc, Argv};
    TALZoomImage Viewer;
};

TALZoomImage& Viewer() {
    static TViewerHost* host = new TViewerHost;
    return host->Viewer;
}

QImage Previous() {
    QImage picture(3, 2, QImage::Format_RGB888);
    picture.fill(QColor(10, 200, 30));
    return picture;
}

bool Load(TALZoomImage& viewer, const QByteArray& bytes, bool isJpeg) {
    QBuffer stream;
    stream.setData(bytes);
    stream.open(QIODevice::ReadOnly);
    return viewer.LoadFromStream(&stream, isJpeg);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    TALZoomImage& viewer = Viewer();
    FUZZ_CHECK(Load(viewer, EncodeBmp(Previous(), 24, true), false));
    FUZZ_CHECK(viewer.Picture() == Previous());

    const bool isJpeg = data[0] & 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QImage expected;
    bool raised = false;
    if (isJpeg) {
        expected = DecodeJpeg(bytes);
        FUZZ_CHECK(Load(viewer, bytes, true));
    } else {
        try {
            expected = ReadBmp(bytes);
        } catch (const EReadError&) {
        }
        try {
            FUZZ_CHECK(Load(viewer, bytes, false));
        } catch (const EReadError&) {
            raised = true;
        }
        FUZZ_CHECK(raised == expected.isNull());
    }
    FUZZ_CHECK(viewer.Picture() == (expected.isNull() ? Previous() : expected));
    FUZZ_CHECK(viewer.WorkingPicture() == viewer.Picture());
    CheckPicture(viewer.Picture());
    FUZZ_CHECK(!viewer.Busy());
    return 0;
}
