/*
 * Encodes a QImage to JPEG bytes in memory with libjpeg, and bisects over quality so that the file
 * fits a byte limit. EncodeJpeg converts the picture to packed RGB, sets up the compressor, feeds
 * it one scanline at a time, then copies the library's buffer out. EncodeJpegWithin calls it
 * repeatedly.
 */
#include "JpegWriter.h"

#include <cstdio>
#include <jpeglib.h>

namespace panelgen {

QByteArray EncodeJpeg(const QImage& picture, int quality, JpegScans scans) {
    // Three bytes per pixel match input_components and JCS_RGB, so each Qt scanline can be handed
    // to libjpeg as it is.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors); // a failure here is a programming error: libjpeg exits
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults follow from the colour space set above and would overwrite quality and coding,
    // so this call must come between them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE; // smaller Huffman tables; a baseline file stays baseline
    if (scans == JpegScans::Progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // jpeg_mem_dest allocated the buffer with malloc, so it is copied out before free.
    QByteArray data(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return data;
}

SizedJpeg EncodeJpegWithin(const QImage& picture, qsizetype maxBytes) {
    // File size grows with quality, so a bisection finds the best quality that still fits.
    SizedJpeg best{EncodeJpeg(picture, 30), 30};
    // Quality 30 is kept even when it exceeds maxBytes. Bisecting 31..95 (65 values) takes at most
    // seven more encodes: 63 first, then 79 or 46.
    int low = 31;
    int high = 95;
    while (low <= high) {
        const int quality = (low + high) / 2;
        QByteArray data = EncodeJpeg(picture, quality);
        if (data.size() <= maxBytes) {
            best = {std::move(data), quality};
            low = quality + 1;
        } else {
            high = quality - 1;
        }
    }
    return best;
}

} // namespace panelgen
