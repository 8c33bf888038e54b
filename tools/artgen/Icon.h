#pragma once
// The window icon: the gunship over a round badge, a lit key cap beside it from 48 pixels up.

#include <QByteArray>
#include <QImage>

QImage MakeIcon(int size);

// The same icon as an SVG document for the desktop's scalable icon theme folder.
QByteArray MakeScalableIcon();
