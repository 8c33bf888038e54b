/*
 * Reads design pictures by name through the prefetch and builds the window icon from them.
 */
#include "DesignPictures.h"

#include "PicturePrefetch.h"

#include <QPixmap>

QImage DesignPicture(const QString& name) {
    return TPicturePrefetch::Picture(name);
}

QIcon DesignIcon() {
    QIcon icon;
    for (const char* size : {"16", "32", "48", "256"}) {
        const QImage picture = DesignPicture(QStringLiteral("ICON_") + QLatin1String(size));
        // Missing sizes are skipped; with none, the icon stays empty.
        if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}
