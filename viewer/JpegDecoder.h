#pragma once
// Decodes a JPEG into a 24-bit picture with libjpeg-turbo.

#include "PictureLimits.h"

#include <QByteArray>
#include <QImage>

// The whole picture as QImage::Format_RGB888, or a null image when the data is not a complete, sound
// JPEG: corrupt, truncated (libjpeg would pad it with grey), of a colour space we cannot show as RGB,
// or larger than limit admits (refused from its header, before any pixel or coefficient memory is
// taken). A half-decoded picture is never returned; stray bytes between the segments of a picture
// that decoded whole are no damage.
QImage DecodeJpeg(const QByteArray& data, const TPictureLimit& limit = kPictureLimit);
