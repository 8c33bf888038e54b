#pragma once
// What every picture the viewer's readers hand out must be: 24-bit and within the picture limit.

#include "FuzzSupport.h"
#include "PictureLimits.h"

#include <QImage>

inline void CheckPicture(const QImage& picture) {
    FUZZ_CHECK(picture.format() == QImage::Format_RGB888);
    FUZZ_CHECK(kPictureLimit.Admits(picture.width(), picture.height()));
}
