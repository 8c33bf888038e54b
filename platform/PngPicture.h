#pragma once
// The program's own PNG pictures, decoded straight by libpng. Qt's image reader first looks through
// every image plugin installed on the system, whatever the format asked for, which costs the start
// more than decoding the pictures it needs.

#include <QByteArray>
#include <QImage>
#include <QString>

// The picture in a PNG file's bytes, 32 bits a pixel (with alpha when the file has it), with the
// file's plain texts as its texts; a null image when the bytes are not a PNG picture that can be read.
// Its pixels are the ones Qt's reader gives for pictures in the screen's own colours, as the program's
// are; a picture that names a gamma of its own is brought to the screen's, which Qt's reader leaves.
QImage DecodePng(const QByteArray& png);

// The embedded PNG picture of that name; a null image when there is none.
QImage ResourcePicture(const QString& name);
