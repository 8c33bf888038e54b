#include "JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
// jerror.h after jpeglib.h: it names libjpeg's message codes.
#include <jerror.h>

namespace {

// libjpeg's own error_exit ends the process and its warnings go to stderr. Ours jumps back to the
// decoder, and notes damage: libjpeg reports missing or corrupt data only as warnings and goes on
// with grey padding.
struct TJpegErrors {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
    bool Damaged = false;
};

extern "C" void JpegErrorExit(j_common_ptr info) {
    std::longjmp(reinterpret_cast<TJpegErrors*>(info->err)->Jump, 1);
}

// Warnings that leave every pixel decoded from the file's own data: bytes skipped between segments,
// and markers of other writers' conventions. The others mean data that is missing or corrupt.
bool IsHarmless(int messageCode) {
    switch (messageCode) {
    case JWRN_EXTRANEOUS_DATA:
    case JWRN_JFIF_MAJOR:
    case JWRN_ADOBE_XFORM:
    case JWRN_BOGUS_ICC: return true;
    default: return false;
    }
}

extern "C" void JpegEmitMessage(j_common_ptr info, int level) {
    if (level >= 0) return; // trace messages
    auto* errors = reinterpret_cast<TJpegErrors*>(info->err);
    if (!IsHarmless(errors->Manager.msg_code)) errors->Damaged = true;
}

// Called by libjpeg before each row it reads or decodes, also while a progressive file's scans are
// read in jpeg_start_decompress: damage ends the decode at once. A tiny file that claims a large
// frame runs dry in its first rows, and padding the rest would only cost time.
extern "C" void JpegStopWhenDamaged(j_common_ptr info) {
    auto* errors = reinterpret_cast<TJpegErrors*>(info->err);
    if (errors->Damaged) std::longjmp(errors->Jump, 1);
}

// Kept free of C++ objects with destructors: a longjmp out of libjpeg lands here, and everything it
// changes outside libjpeg's own state lives in the caller's frame (out).
bool DecodeInto(const unsigned char* data, unsigned long size, const TPictureLimit& limit, QImage& out) {
    jpeg_decompress_struct info;
    TJpegErrors errors;
    info.err = jpeg_std_error(&errors.Manager);
    errors.Manager.error_exit = JpegErrorExit;
    errors.Manager.emit_message = JpegEmitMessage;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = JpegStopWhenDamaged;
    if (setjmp(errors.Jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress;
    // Beyond this, libjpeg would want a backing store, which it does not have: an error, not an allocation.
    info.mem->max_memory_to_use = limit.JpegMemory;
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    // The frame's size is known from its header; a progressive file would ask for its coefficient
    // buffers and every scan in jpeg_start_decompress.
    if (!limit.Admits(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
    if (out.isNull() || info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    const bool sound = !errors.Damaged;
    jpeg_destroy_decompress(&info);
    return sound;
}

} // namespace

QImage DecodeJpeg(const QByteArray& data, const TPictureLimit& limit) {
    QImage picture;
    if (data.isEmpty()) return picture;
    if (!DecodeInto(reinterpret_cast<const unsigned char*>(data.constData()),
                    static_cast<unsigned long>(data.size()), limit, picture))
        return QImage();
    return picture;
}
